# Failures give a message naming the box or file and the program goes on.
# Existing project whose file is missing: message, the form opens with its
# starting boxes.
click Form1.Option2
type Form1.Text1 "nothing here"
click Form1.Command2
expect-message
expect-open Form2
expect Form2.Text1 " "
expect Form2.Label18 "φ"
# Nothing chosen reads the file too (the bare stem here).
close Form2
type Form1.Text1 ""
click Form1.Option1
click Form1.Command2
expect-no-message
type Form2.Text1 "5"
type Form2.Text2 "0.3"
type Form2.Text3 "0.5"
type Form2.Text4 "3.2"
type Form2.Text5 "0.5"
type Form2.Text6 "0.3"
type Form2.Text7 "1"
type Form2.Text8 "0.5"
type Form2.Text9 "4.7"
type Form2.Text10 "5.5"
type Form2.Text11 "2"
type Form2.Text12 "18"
type Form2.Text13 "20"
type Form2.Text14 "10"
type Form2.Text15 "30"
type Form2.Text16 "0.4"
type Form2.Text17 "1.2"
click Form2.Command2
expect-no-message
# A bad box: message, no file written, the old file stays as it was.
type Form2.Text5 "abc"
click Form2.Command2
expect-message
type Form2.Text5 "1,5"
click Form2.Command2
expect-message
type Form2.Text5 "nan"
click Form2.Command2
expect-message
type Form2.Text5 "1e39"
click Form2.Command2
expect-message
type Form2.Text5 ""
click Form2.Command2
expect-message
type Form2.Text5 "   "
click Form2.Command2
expect-message
expect-open Form2
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text5 "0.5"
# A project name that would leave the working folder is refused, for
# reading and for writing.
type Form1.Text1 "../outside"
close Form2
click Form1.Command2
expect-message
click Form2.Command2
expect-message
type Form1.Text1 ".."
click Form2.Command2
expect-message
type Form1.Text1 "a\\b"
click Form2.Command2
expect-message
# Form4 before any grade: Ec = 0 divides by zero, reported.
click Form2.Command3
include "parts/worked_bars.fs"
type Form4.Text2 "x"
click Form4.Command2
expect-message
expect Form4.Text13 ""
# Printing under the driver writes a PDF and says nothing.
click Form4.Command1
expect-no-message
# Closing every window ends the program.
close Form4
close Form2
expect-open Form1
close Form1
expect-ended
