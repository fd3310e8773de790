# A calculation that faults keeps nothing, and the pages of the one before
# show nothing of it from then on: a page open before the fault is closed,
# until a calculation succeeds and opens the series afresh.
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
# Every page that showed the results that ended is closed, the one left
# open included: none leads on through blank pages.
expect-closed Form7
expect-closed Form5
expect-closed Form6
# A good calculation shows its results again.
type Form2.Text4 "0.5"
click Form2.Command2
expect-no-message
expect-closed Form7
expect Form5.Text11 "432.81"
