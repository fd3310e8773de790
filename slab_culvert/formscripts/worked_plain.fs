# Plain road with the worked culvert: plain walls and floor, reinforced slab.
click Form1.Option1
click Form1.Command3
expect Form6.Label20 "φ"
include "parts/plain_culvert.fs"
click Form6.Option2
click Form6.Option6
click Form6.Command2
expect-no-message
# Design moments and safety factors (allowable 2.0; the engineer compares).
expect Form6.Text26 "-14.12"
expect Form6.Text27 "3.54"
expect Form6.Text28 "7.45"
expect Form6.Text29 "6.71"
expect Form6.Text11 "-14.12"
expect Form6.Text12 "5.53"
expect Form6.Text13 "41.18"
expect Form6.Text14 "1.9"
click Form6.Command1
expect-no-message
click Form6.Command4
expect-open Form3

# The cover slab's design and its crack check.
click Form6.Command3
expect Form7.Text1 "30"
expect Form7.Text23 "40.88"
expect Form7.Text24 "6.55"
expect Form7.Text25 "0.25"
expect Form7.Text2 ""
type Form7.Text3 "1.2"
type Form7.Text4 "6"
click Form7.Command2
expect-no-message
expect Form7.Text13 "211.6"
expect Form7.Text14 "1.219"
expect Form7.Text15 "0.204"
expect Form7.Text22 "1.309"
expect Form7.Text2 "32.47801"
click Form7.Command1
expect-no-message

# The plain road wrote its own file: reopening reads quendal2.dat, and the
# reinforced road's file does not exist.
close Form6
click Form1.Option2
click Form1.Command3
expect-no-message
expect Form6.Text4 "0.3"
expect Form6.Text9 "1.2"
expect Form6.Text20 "30"
click Form1.Command2
expect-message
expect Form2.Text1 " "

# Walls thicker than 0.75 m get a plasticity coefficient below 1.705:
# 1.66625 x 1100 x 0.8² / 6 / 14.12447 = 13.84.
type Form6.Text5 "0.8"
click Form6.Command2
expect Form6.Text26 "-14.12"
expect Form6.Text27 "13.84"
# Form7 closed when the basic data were loaded afresh; opened again.
click Form6.Command3
click Form7.Command3
expect-ended
