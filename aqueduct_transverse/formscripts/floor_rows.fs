# The worked floor crack rows through the forms, on the mid-span of the
# trough without cross-bars: t2 = 0.4 m, C25, no walkway, water up to the
# wall top (H = h = 10^(1/2) m, so the floor tension is 50 kN); the width B
# sets the mid-span moment to 20 kN.m, then to 5 kN.m (e0 = 100 mm: the
# tension between the steel layers, taken by its magnitude on this form).
include "parts/no_walkway.fs"
type Form2.Text1 "3.1622777"
type Form2.Text3 "3.1622777"
type Form2.Text4 "0.3"
type Form2.Text5 "0.4"
type Form2.Text2 "2.5649493"
include "parts/mid_span_rows.fs"
expect Form2.Text17 "20"
expect Form8.Text4 "20"
expect Form8.Text13 "88.8"
expect Form8.Text14 "0.544"
expect Form8.Text15 "1.513"
expect Form8.Text22 "0.117"
close Form8
close Form7
close Form6
type Form2.Text2 "3.030311"
include "parts/mid_span_rows.fs"
expect Form2.Text17 "5"
expect Form8.Text4 "5"
expect Form8.Text13 "57.6"
expect Form8.Text14 "0.228"
expect Form8.Text15 "1.513"
expect Form8.Text22 "0.076"
close Form8
close Form7
close Form6
