# Failures give a message and the program goes on; nothing of the failed
# press is kept.
click Form1.Option1
type Form1.Text1 "trough F"
click Form1.Command2
# The dispatch opens nothing before a section option was clicked.
click Form2.Command5
expect-closed Form3
expect-closed Form5
expect-no-message
# The results form before any compute shows no design, and its crack check
# asks for a compute first, with a grade chosen or not.
click Form2.Option4
click Form2.Command5
expect-open Form3
expect Form3.Text23 ""
expect Form3.Text24 ""
expect Form3.Text25 ""
type Form3.Text2 "2.5"
type Form3.Text3 "10"
type Form3.Text16 "2.5"
type Form3.Text17 "10"
click Form3.Command2
expect-message "请先完成前面的计算"
expect Form3.Text13 ""
expect Form3.Text22 ""
click Form2.Option1
click Form3.Command2
expect-message "请先完成前面的计算"
expect Form3.Text13 ""
# A span of 0 divides the cross-bar load even without cross-bars.
type Form2.Text1 "2"
type Form2.Text2 "2"
type Form2.Text3 "1.5"
type Form2.Text4 "0.25"
type Form2.Text5 "0.25"
type Form2.Text6 "0.15"
type Form2.Text27 "0"
type Form2.Text28 "0"
type Form2.Text29 "0"
type Form2.Text7 "0"
type Form2.Text9 "0"
type Form2.Text10 "0"
type Form2.Text12 "0"
type Form2.Text13 "5"
type Form2.Text14 "0.2"
type Form2.Text8 "1.35"
type Form2.Text11 "1.15"
click Form2.Command1
expect-message
expect Form2.Text15 ""
expect Form2.Text17 ""
# Walls of no width leave the steel search without a section.
type Form2.Text12 "10"
type Form2.Text4 "0"
type Form2.Text6 "0"
click Form2.Command1
expect-message
expect Form2.Text15 ""
# A span whose moments pass the 4-byte range.
type Form2.Text4 "0.25"
type Form2.Text6 "0.15"
type Form2.Text12 "1e30"
click Form2.Command1
expect-message
expect Form2.Text15 ""
# Now a good press; the check works.
type Form2.Text12 "10"
click Form2.Command1
expect-no-message
expect Form2.Text15 "957.8"
click Form3.Command2
expect-no-message
expect Form3.Text14 "0.827"
# The form was open, empty, from before the good press; its check shows the
# design it checked beside it.
expect Form3.Text24 "18.58"
close Form3
click Form2.Command5
expect Form3.Text24 "18.58"
# Boxes that are not numbers: a message naming the box, no file written.
type Form2.Text12 "abc"
click Form2.Command1
expect-message
type Form2.Text12 "1,5"
click Form2.Command1
expect-message
type Form2.Text12 ""
click Form2.Command1
expect-message
type Form2.Text12 "   "
click Form2.Command1
expect-message
type Form2.Text12 "1e39"
click Form2.Command1
expect-message
expect Form2.Text15 "957.8"
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text12 "10"
# The project read in again: the results were of the press before it, the
# crack check that showed them closed, and opened again it asks for a
# compute first.
expect-closed Form3
click Form2.Command5
click Form3.Command2
expect-message "没有当前的计算成果"
click Form2.Command1
expect-no-message
# Bar boxes: empty, not a number, or no bars at all.
close Form3
click Form2.Command5
click Form3.Command2
expect-message
expect Form3.Text13 ""
type Form3.Text2 "2.5"
type Form3.Text3 "ten"
click Form3.Command2
expect-message
type Form3.Text3 "10"
type Form3.Text16 "2.5"
type Form3.Text17 "0"
click Form3.Command2
expect-message
expect Form3.Text13 ""
type Form3.Text17 "10"
type Form3.Text16 "0"
click Form3.Command2
expect-message
expect Form3.Text13 ""
type Form3.Text16 "2.5"
click Form3.Command2
expect-no-message
expect Form3.Text13 "101.9"
click Form3.Command3
expect-ended
