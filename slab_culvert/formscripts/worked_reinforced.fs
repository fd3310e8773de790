# Reinforced road with the worked culvert: B = H = 2 m, d1 = 0.5, d2 = 0.3,
# d3 = 0.4 m, 1 m of fill at 18 kN/m3, Ks 1.2, K "1.2", phi "30", C20, vehicle.
# The notes form carries the program's name as its title.
expect Form1.Label1 "Quendal"
click Form1.Option1
type Form1.Text1 "例题"
click Form1.Command2
expect-no-message
expect Form2.Label20 "φ"
expect Form2.Text1 " "
include "parts/reinforced_culvert.fs"
click Form2.Option2
click Form2.Option6
click Form2.Command2
expect-no-message
# Design loads q2, q3, q4, q1.
expect Form2.Text16 "61.82"
expect Form2.Text17 "20.57"
expect Form2.Text18 "34.97"
expect Form2.Text19 "76.82"
# Cover slab, wall bottom, wall span, floor end, floor mid-span: M, As, rho.
expect Form2.Text23 "40.88"
expect Form2.Text24 "6.55"
expect Form2.Text25 "0.25"
expect Form2.Text26 "-14.12"
expect Form2.Text27 "5.4"
expect Form2.Text28 "0.05"
expect Form2.Text12 "7.45"
expect Form2.Text11 "5.4"
expect Form2.Text10 "0.05"
expect Form2.Text29 "-14.12"
expect Form2.Text30 "6.9"
expect Form2.Text31 "0.05"
expect Form2.Text15 "41.18"
expect Form2.Text14 "6.9"
expect Form2.Text13 "0.08"
click Form2.Command4
expect-open Form3
click Form2.Command1
expect-no-message

# Crack checks of the slab and walls: thicknesses in cm, moments as shown.
click Form2.Command3
expect Form4.Text1 "30"
expect Form4.Text2 "32.48"
expect Form4.Text5 "40"
expect Form4.Text6 "-10.44"
expect Form4.Text9 "40"
expect Form4.Text10 "5.46"
expect Form4.Text3 ""
include "parts/reinforced_bars.fs"
click Form4.Command2
expect-no-message
expect Form4.Text13 "211.6"
expect Form4.Text14 "1.219"
expect Form4.Text15 "0.204"
expect Form4.Text16 "58.9"
expect Form4.Text17 "0.223"
expect Form4.Text18 "0.057"
expect Form4.Text19 "44.4"
expect Form4.Text20 "0.118"
expect Form4.Text21 "0.041"
expect Form4.Text22 "1.309"
# Only the wall-span thickness counts for both wall rows.
type Form4.Text5 "55"
click Form4.Command2
expect Form4.Text16 "58.9"
expect Form4.Text19 "44.4"
type Form4.Text5 "40"
click Form4.Command1
expect-no-message

# The floor.
click Form4.Command3
expect Form5.Text5 "50"
expect Form5.Text6 "-10.44"
expect Form5.Text9 "50"
expect Form5.Text10 "35.21"
type Form5.Text7 "1.2"
type Form5.Text8 "5"
type Form5.Text11 "1.4"
type Form5.Text12 "6"
click Form5.Command2
expect-no-message
expect Form5.Text16 "46.1"
expect Form5.Text17 "0.143"
expect Form5.Text18 "0.045"
expect Form5.Text19 "95.3"
expect Form5.Text20 "0.475"
expect Form5.Text21 "0.096"
expect Form5.Text22 "1.309"
click Form5.Command1
expect-no-message

# An open crack form keeps what it showed; reopened, it shows the new compute.
type Form2.Text4 "0.35"
click Form2.Command2
expect Form2.Text23 "43.58"
expect Form4.Text1 "30"
close Form4
click Form2.Command3
expect Form4.Text1 "35"
click Form5.Command3
expect-ended
