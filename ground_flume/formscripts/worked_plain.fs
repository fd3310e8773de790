# The plain-concrete road through its real form: required thicknesses and
# the moments of every load.
click Form1.Option1
type Form1.Text1 "flume P"
click Form1.Check1
click Form1.Command2
expect-open Form2
expect-closed Form3
expect-no-message
expect Form2.Label18 "φ"
expect Form2.Text1 " "
expect Form2.Text8 ""
include "parts/plain_flume.fs"
click Form2.Option2
click Form2.Command2
expect-no-message
expect Form2.Text8 "30.85"
expect Form2.Text9 "9.25"
expect Form2.Text10 "0.81"
expect Form2.Text11 "2"
expect Form2.Text12 "0"
expect Form2.Text13 "42.91"
expect Form2.Text14 "37.41"
expect Form2.Text15 "25.56"
expect Form2.Text16 "47.59"
expect Form2.Text17 "44.44"
# Water inside: its moment is shown negative (11 x 8 / 6).
type Form2.Text5 "2"
click Form2.Command2
expect Form2.Text12 "-14.67"
expect Form2.Text13 "28.24"
# The reference flume with C15: the wall needs 10.53 cm and the floor
# 15.21 cm, both shown as 20; the floor moments are those of the computed
# 10.53 cm wall, not of 20 cm.
type Form2.Text1 "2"
type Form2.Text2 "1.5"
type Form2.Text3 "1.5"
type Form2.Text4 "0.5"
type Form2.Text5 "1.5"
type Form2.Text6 "30"
type Form2.Text7 "1.65"
click Form2.Option1
click Form2.Command2
expect-no-message
expect Form2.Text8 "3.17"
expect Form2.Text9 "0.95"
expect Form2.Text10 "0.08"
expect Form2.Text11 "0.25"
expect Form2.Text12 "-6.19"
expect Form2.Text13 "-1.74"
expect Form2.Text14 "-2.06"
expect Form2.Text15 "-3.62"
expect Form2.Text16 "20"
expect Form2.Text17 "20"
# Large moments: thicknesses above 75 cm are evaluated again with the
# coefficient of their own height (wall 83.03 -> 84.83, floor -> 77.18).
type Form2.Text1 "6"
type Form2.Text2 "3"
type Form2.Text3 "4.5"
type Form2.Text4 "0"
type Form2.Text5 "0"
type Form2.Text6 "20"
type Form2.Text7 "1.65"
click Form2.Option4
click Form2.Command2
expect-no-message
expect Form2.Text13 "169.78"
expect Form2.Text14 "145.21"
expect Form2.Text15 "95.29"
expect Form2.Text16 "84.83"
expect Form2.Text17 "77.18"
# The sketch.
click Form2.Command4
expect-open Form5
# Reopening the project restores the seven boxes of the last press.
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "6"
expect Form2.Text2 "3"
expect Form2.Text3 "4.5"
expect Form2.Text4 "0"
expect Form2.Text5 "0"
expect Form2.Text6 "20"
expect Form2.Text7 "1.65"
expect Form2.Text8 ""
# The grade chosen before closing is still in force.
click Form2.Command2
expect-no-message
expect Form2.Text16 "84.83"
click Form2.Command1
expect-no-message
# The crack form shown before any reinforced compute shows nothing, also
# not the plain road's thicknesses and moments.
click Form1.Option1
click Form1.Check2
click Form1.Command2
click Form3.Command4
expect-no-message
expect Form4.Text1 " "
expect Form4.Text2 " "
expect Form4.Text5 " "
expect Form4.Text6 " "
click Form2.Command3
expect-ended
