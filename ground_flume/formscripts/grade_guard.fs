# Without a grade of its own form a compute press saves the boxes and
# returns silently; the crack form then has nothing to show or check.
click Form1.Option1
click Form1.Check1
click Form1.Command2
click Form2.Option3
click Form1.Check2
click Form1.Command2
include "parts/reinforced_flume.fs"
click Form3.Command2
expect-no-message
expect Form3.Text10 ""
expect Form3.Text11 ""
# The crack form before any reinforced compute: no thickness, no moment,
# and a compute asked for first.
click Form3.Command4
expect Form4.Text1 " "
expect Form4.Text2 " "
expect Form4.Text6 " "
type Form4.Text3 "1.2"
type Form4.Text4 "6"
type Form4.Text7 "1.2"
type Form4.Text8 "6"
click Form4.Command2
expect-message "请先完成前面的计算"
expect Form4.Text9 ""
# The reinforced grade, a compute, and the crack form works.
click Form3.Option3
click Form3.Command2
expect-no-message
expect Form3.Text10 "42.91"
close Form4
click Form3.Command4
type Form4.Text3 "1.2"
type Form4.Text4 "6"
type Form4.Text7 "1.2"
type Form4.Text8 "6"
click Form4.Command2
expect-no-message
expect Form4.Text9 "173.3"
# The file written by the guarded press, under the bare stem.
close Form3
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form3.Text8 "40"
