# The record: a compute with blank boxes stops at Text1 and writes nothing;
# a compute with K 0 writes the file and shows nothing; reopened as an
# existing project, Form2 shows the twelve values.
click Form1.Option1
type Form1.Text1 "pf"
click Form1.Command2
click Form2.Command2
expect-message
include "parts/w1.fs"
type Form2.Text9 "0"
click Form2.Command2
expect-no-message
expect Form2.Text10 ""
type Form2.Text9 "1.2"
click Form2.Command2
expect-no-message
expect Form2.Text10 "23.37"
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "2"
expect Form2.Text2 "2"
expect Form2.Text3 "0.3"
expect Form2.Text4 "0.3"
expect Form2.Text5 "0.3"
expect Form2.Text6 "2.2"
expect Form2.Text7 "18"
expect Form2.Text8 "1.2"
expect Form2.Text9 "1.2"
expect Form2.Text20 "30"
expect Form2.Text37 "0.15"
expect Form2.Text38 "0"
expect Form2.Text10 ""
# The choices made before stay in force: the next press computes.
click Form2.Command2
expect-no-message
expect Form2.Text10 "23.37"
# A project that has no file: a message naming it, the starting boxes.
close Form2
type Form1.Text1 "none"
click Form1.Command2
expect-message
expect Form2.Text1 " "
expect Form2.Text38 " 0"
