# A results page left open while the basic data compute anew is shown afresh
# by that compute: the new design, no check of the design before, the bars
# as typed; its check then checks the new design.
click Form1.Option1
type Form1.Text1 "w1"
click Form1.Command2
include "parts/w1.fs"
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form3.Text23 "23.84"
include "parts/w1_top_bars.fs"
click Form3.Command2
expect-no-message
# A wider culvert, Form3 left open.
type Form2.Text1 "2.5"
click Form2.Command2
expect-no-message
expect Form2.Text30 "36.14"
expect Form3.Text23 "36.14"
expect Form3.Text10 ""
expect Form3.Text4 ""
expect Form3.Text2 "1.2"
click Form2.Command3
expect Form3.Text23 "36.14"
click Form3.Command2
expect-no-message
expect Form3.Text23 "36.14"
expect Form3.Text4 "30.79"
