# The hand-worked wall (C25, K = 1.2, no waterstop) through the real forms:
# stability, section design, then the crack checks with typed bars.
click Form1.Option1
type Form1.Text1 "worked"
click Form1.Command2
include "parts/worked_wall.fs"
click Form2.Option3
# no waterstop choice yet: the file is written, nothing shown
click Form2.Command2
expect-no-message
expect Form2.Text20 ""
click Form2.Option5
click Form2.Command2
expect-no-message
expect Form2.Text20 "1.18"
expect Form2.Text21 "80.06"
expect Form2.Text22 "50.86"
expect Form2.Text23 "114.3"
expect Form2.Text24 "10.47"
expect Form2.Text25 "0.23"
expect Form2.Text26 "84.71"
expect Form2.Text27 "7.7"
expect Form2.Text28 "0.17"
expect Form2.Text29 "-40.83"
expect Form2.Text30 "6.75"
expect Form2.Text31 "0.08"
# A second press reads the boxes (in m) afresh and gives the same.
click Form2.Command2
expect Form2.Text23 "114.3"
expect Form2.Text30 "6.75"
click Form2.Command3
expect Form4.Text1 "50"
expect Form4.Text2 "95.2"
expect Form4.Text5 "50"
expect Form4.Text6 "68.8"
expect Form4.Text9 "50"
expect Form4.Text10 "-35.7"
expect Form4.Text3 ""
expect Form4.Text4 ""
include "parts/worked_bars.fs"
click Form4.Command2
expect-no-message
expect Form4.Text13 "201.6"
expect Form4.Text14 "1.28"
expect Form4.Text15 "0.231"
expect Form4.Text22 "1.513"
# Same section and bars: the heel and toe rows scale with their moments
# (68.8 and |-35.7| against 95.2).
expect Form4.Text16 "145.7"
expect Form4.Text17 "0.925"
expect Form4.Text18 "0.167"
expect Form4.Text19 "75.6"
expect Form4.Text20 "0.48"
expect Form4.Text21 "0.087"
# The toe row takes the magnitude of its moment: the same as a typed 35.7.
type Form4.Text10 "35.7"
click Form4.Command2
expect-no-message
type Form4.Text10 "-35.7"
click Form4.Command2
expect-no-message
# Printing both forms says nothing under the driver and changes nothing.
click Form4.Command1
click Form2.Command1
expect-no-message
expect Form2.Text20 "1.18"
click Form4.Command3
expect-ended
