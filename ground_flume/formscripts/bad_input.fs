# Bad input is reported in a message; nothing is saved or computed by that
# press, and the program goes on.
# Nothing chosen on the notes form: the form reads the (missing) bare-stem
# file, says so and opens with its starting boxes.
click Form1.Check1
click Form1.Command2
expect-message
expect-open Form2
expect Form2.Text1 " "
expect Form2.Label18 "φ"
close Form2
click Form1.Option1
click Form1.Command2
expect-no-message
click Form2.Option2
# A blank box (the starting text) is not a number.
click Form2.Command2
expect-message
expect Form2.Text8 ""
type Form2.Text1 "3"
type Form2.Text2 "2"
type Form2.Text3 "3"
type Form2.Text4 "1"
type Form2.Text5 "0"
type Form2.Text6 "25"
type Form2.Text7 "1,65"
click Form2.Command2
expect-message
expect Form2.Text8 ""
# No file was written by these presses.
click Form1.Option2
close Form2
click Form1.Command2
expect-message
expect Form2.Text1 " "
close Form2
click Form1.Option1
click Form1.Command2
include "parts/plain_flume.fs"
click Form2.Option2
click Form2.Command2
expect-no-message
expect Form2.Text16 "47.59"
# No wall height: the batter divides by zero. Reported; no result of the
# previous press stays beside the new inputs.
type Form2.Text1 "0"
click Form2.Command2
expect-message
expect Form2.Text16 ""
# The file of that press was written before the computation.
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "0"
# The reinforced road's file does not exist although the plain one does.
click Form1.Check2
click Form1.Command2
expect-message
expect-open Form3
expect Form3.Text1 " "
# The crack form's bar boxes start with one blank: not a number.
click Form3.Option3
include "parts/reinforced_flume.fs"
click Form3.Command2
expect-no-message
click Form3.Command4
click Form4.Command2
expect-message
expect Form4.Text9 ""
# No bars: the steel stress divides by zero.
type Form4.Text3 "1.2"
type Form4.Text4 "0"
type Form4.Text7 "1.2"
type Form4.Text8 "6"
click Form4.Command2
expect-message
expect Form4.Text9 ""
type Form4.Text4 "6"
type Form4.Text6 "abc"
click Form4.Command2
expect-message
expect Form4.Text9 ""
type Form4.Text6 "31.5"
click Form4.Command2
expect-no-message
expect Form4.Text9 "173.3"
click Form4.Command3
expect-ended
