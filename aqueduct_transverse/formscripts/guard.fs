# The compute button writes the record first; with no grade, or a K that
# reads 0, it then stops silently and every result keeps its text; a K that
# is not a number is named in a message after the file was written.
click Form1.Option1
type Form1.Text1 "demo"
click Form1.Command2
include "parts/trough_a.fs"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
expect Form2.Text36 " "
click Form2.Option2
type Form2.Text11 "0"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
type Form2.Text11 "0.0"
type Form2.Text8 "0"
click Form2.Command1
expect-no-message
expect Form2.Text6 " "
type Form2.Text8 "1,2"
click Form2.Command1
expect-message
expect Form2.Text6 " "
type Form2.Text8 "1.2"
type Form2.Text11 "1.15"
click Form2.Command1
expect-no-message
expect Form2.Text6 "27.802"
# A K that is not a number after a good press keeps that press's results.
type Form2.Text11 "abc"
click Form2.Command1
expect-message
expect Form2.Text6 "27.802"
expect Form2.Text36 "12.375"
# The same on the braced road; its bar forces start empty and stay so.
click Form1.Command3
include "parts/trough_b.fs"
type Form3.Text8 "0"
click Form3.Command1
expect-no-message
expect Form3.Text6 " "
expect Form3.Text39 ""
type Form3.Text8 "x"
click Form3.Command1
expect-message
expect Form3.Text39 ""
