# A calculation that faults keeps nothing, and the pages of the one before
# show nothing of it from then on: a page open before the fault keeps what
# it showed, but its crack check asks for a calculation, and every page
# opened after it is empty, until a calculation succeeds.
include "parts/w1_inputs.fs"
click Form2.Command2
click Form5.Command1
click Form6.Command1
type Form7.Text2 "1.6"
type Form7.Text3 "5"
type Form7.Text16 "1.6"
type Form7.Text17 "5"
click Form7.Command2
expect-no-message
expect Form7.Text13 "121.2"
type Form2.Text4 "0"
click Form2.Command2
expect-message "本次计算成果未保留"
expect Form7.Text23 "85.22"
click Form7.Command2
expect-message "没有当前的计算成果"
expect Form7.Text13 ""
expect Form7.Text22 ""
click Form7.Command3
expect-no-message
expect Form5.Text16 ""
expect Form5.Text11 ""
expect Form5.Text1(0) ""
click Form5.Command1
expect-no-message
expect Form6.Text1(0) ""
click Form6.Command1
expect Form7.Text23 ""
expect Form7.Text29 ""
click Form7.Command2
expect-message "没有当前的计算成果"
# A good calculation shows its results again.
type Form2.Text4 "0.5"
click Form2.Command2
expect-no-message
expect-closed Form7
expect Form5.Text11 "432.81"
