# A compute that does not finish closes the pages whose results it ends: a
# press its guard stops, one that faults, and the basic data loaded afresh.
# The pressing form keeps its boxes on a guard stop; a page opened again
# opens empty and its check asks for a compute first.
click Form1.Option1
type Form1.Text1 "w1"
click Form1.Command2
include "parts/w1.fs"
click Form2.Command2
expect-no-message
expect Form2.Text23 "33.62"
click Form2.Command3
expect Form3.Text23 "23.84"
click Form3.Command3
expect-open Form4
click Form4.Command3
expect-open Form5
# A wider culvert with K 0: the guard stops.
type Form2.Text1 "2.5"
type Form2.Text9 "0"
click Form2.Command2
expect-no-message
expect-closed Form3
expect-closed Form4
expect-closed Form5
expect Form2.Text1 "2.5"
expect Form2.Text23 "33.62"
click Form2.Command3
expect Form3.Text23 ""
include "parts/w1_top_bars.fs"
click Form3.Command2
expect-message "没有当前的计算成果"
close Form3
# W1 again, then a side wall of no thickness: a fault.
type Form2.Text1 "2"
type Form2.Text9 "1.2"
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form3.Text23 "23.84"
type Form2.Text3 "0"
click Form2.Command2
expect-message "除数为零"
expect-closed Form3
expect Form2.Text23 ""
# W1 again, then the basic data closed and loaded afresh from its file.
type Form2.Text3 "0.3"
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form3.Text23 "23.84"
close Form2
expect-open Form3
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text3 "0.3"
expect-closed Form3
