# The longitudinal hand calculation with C25: I 0.608, S 0.343, the limit
# 1.513; the lower table is the check water depth, the upper the design one.
click Form1.Option1
click Form1.Command2
include "parts/case_beam.fs"
click Form2.Option2
click Form2.Command1
expect-no-message
expect Form5.Text22 "0.608"
expect Form5.Text18 "0.343"
expect Form5.Text24 "1.775"
expect Form5.Text28 "1.087"
expect Form5.Text29 "1.513"
expect Form5.Text1 "0.608"
expect Form5.Text9 "0.343"
expect Form5.Text3 "1.649"
expect Form5.Text7 "1.009"
expect Form5.Text8 "1.513"
# The project name was never typed: the file is "tavolen.dat" itself.
