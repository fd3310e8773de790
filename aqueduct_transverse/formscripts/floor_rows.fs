# The worked floor crack rows through the forms, on the mid-span of the
# trough without cross-bars: t2 = 0.4 m, C25, no walkway, water up to the
# wall top (H = h = 10^(1/2) m, so the floor tension is 50 kN); the width B
# sets the mid-span moment to 20 kN.m, then to 5 kN.m (e0 = 100 mm: the
# tension between the steel layers, taken by its magnitude on this form).
click Form1.Option1
type Form1.Text1 "rows"
click Form1.Command2
type Form2.Text1 "3.1622777"
type Form2.Text3 "3.1622777"
type Form2.Text4 "0.3"
type Form2.Text5 "0.4"
type Form2.Text27 "0"
type Form2.Text28 "0"
type Form2.Text29 "0"
type Form2.Text8 "1.2"
type Form2.Text11 "1.15"
click Form2.Option2
type Form2.Text2 "2.5649493"
click Form2.Command1
expect-no-message
expect Form2.Text17 "20"
expect Form2.Text32 "50"
click Form2.Command5
click Form6.Command3
click Form7.Command3
type Form8.Text2 "1.6"
type Form8.Text16 "1.6"
type Form8.Text28 "1.6"
type Form8.Text3 "5"
type Form8.Text17 "5"
type Form8.Text29 "5"
click Form8.Command2
expect-no-message
expect Form8.Text4 "20"
expect Form8.Text21 "50"
expect Form8.Text13 "88.8"
expect Form8.Text14 "0.544"
expect Form8.Text15 "1.513"
expect Form8.Text22 "0.117"
close Form8
close Form7
close Form6
type Form2.Text2 "3.030311"
click Form2.Command1
expect-no-message
expect Form2.Text17 "5"
expect Form2.Text32 "50"
click Form2.Command5
click Form6.Command3
click Form7.Command3
type Form8.Text2 "1.6"
type Form8.Text16 "1.6"
type Form8.Text28 "1.6"
type Form8.Text3 "5"
type Form8.Text17 "5"
type Form8.Text29 "5"
click Form8.Command2
expect-no-message
expect Form8.Text4 "5"
expect Form8.Text21 "50"
expect Form8.Text13 "57.6"
expect Form8.Text14 "0.228"
expect Form8.Text15 "1.513"
expect Form8.Text22 "0.076"
close Form8
close Form7
close Form6
