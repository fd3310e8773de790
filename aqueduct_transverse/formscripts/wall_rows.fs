# The worked wall crack rows on the trough without cross-bars, through the
# forms: with no walkway and the water up to the wall top, the wall-bottom
# moment is 10*H^3/6, so H = 12^(1/3) m gives Mk = 20 kN.m and
# H = 60^(1/3) m gives 100 kN.m (case 2 the same, h = H). C25.
include "parts/no_walkway.fs"
type Form2.Text1 "2.2894285"
type Form2.Text2 "3"
type Form2.Text3 "2.2894285"
type Form2.Text4 "0.3"
type Form2.Text5 "0.35"
click Form2.Command1
expect-no-message
expect Form2.Text6 "20"
click Form2.Command5
type Form6.Text2 "1.6"
type Form6.Text3 "5"
type Form6.Text16 "1.6"
type Form6.Text17 "5"
click Form6.Command2
expect-no-message
expect Form6.Text4 "20"
expect Form6.Text13 "91.5"
expect Form6.Text14 "0.747"
expect Form6.Text15 "1.513"
expect Form6.Text22 "0.105"
# A wall of 0.8 m (plasticity coefficient below its cap).
close Form6
type Form2.Text1 "3.9148676"
type Form2.Text3 "3.9148676"
type Form2.Text4 "0.8"
click Form2.Command1
expect-no-message
expect Form2.Text6 "100"
click Form2.Command5
type Form6.Text2 "2.2"
type Form6.Text3 "8"
type Form6.Text16 "2.2"
type Form6.Text17 "8"
click Form6.Command2
expect-no-message
expect Form6.Text4 "100"
expect Form6.Text13 "50.4"
expect Form6.Text14 "0.518"
expect Form6.Text15 "1.513"
expect Form6.Text22 "0.063"
