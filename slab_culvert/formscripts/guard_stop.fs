# Inputs put in force without a computation kept: the results before were
# of other inputs. A press that its guard stops (K typed 0) commits the
# typed boxes; a basic-data form loaded afresh shows a new project's boxes
# or a data file read in. After each, the crack check opens empty and
# checks only the thicknesses and moments typed into it, never a new
# thickness against an old moment.
click Form1.Option1
type Form1.Text1 "gs"
click Form1.Command2
include "parts/reinforced_culvert.fs"
click Form2.Option2
click Form2.Option6
click Form2.Command2
expect-no-message
expect Form2.Text23 "40.88"
# The guard stops silently: no message, the boxes as they were.
type Form2.Text4 "0.6"
type Form2.Text9 "0"
click Form2.Command2
expect-no-message
expect Form2.Text23 "40.88"
click Form2.Command3
expect Form4.Text1 " "
include "parts/reinforced_bars.fs"
click Form4.Command2
expect-message "截面厚度 d2 (cm)（Text1）"
expect Form4.Text13 ""
close Form4
# A good press again: the check works on the new slab.
type Form2.Text9 "1.2"
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form4.Text1 "60"
include "parts/reinforced_bars.fs"
click Form4.Command2
expect-no-message
close Form4
# A new project's basic-data form: its boxes are not the inputs computed.
close Form2
type Form1.Text1 "other"
click Form1.Command2
expect Form2.Text4 " "
click Form2.Command3
expect Form4.Text1 " "
click Form4.Command2
expect-message "截面厚度 d2 (cm)（Text1）"
close Form4
close Form2
# A project without a data file: its message, then the same.
click Form1.Option2
click Form1.Command2
expect-message "不存在"
click Form2.Command3
click Form4.Command2
expect-message "截面厚度 d2 (cm)（Text1）"
close Form4
close Form2
# The computed project read in again: a compute first, then the check.
type Form1.Text1 "gs"
click Form1.Command2
expect-no-message
expect Form2.Text4 "0.6"
click Form2.Command3
click Form4.Command2
expect-message "截面厚度 d2 (cm)（Text1）"
close Form4
click Form2.Option2
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form4.Text1 "60"
