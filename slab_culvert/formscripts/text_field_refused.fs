# A press that saves its data file and then refuses a box kept as text ends
# the results of the inputs before, as a guard stop does: Form2's results
# empty, an open crack check of them closed; opened again it is empty and
# checks only what is typed into it, until a compute succeeds. The file keeps the texts as typed (see the .check.cmake).
click Form1.Option1
type Form1.Text1 "tf"
click Form1.Command2
include "parts/reinforced_culvert.fs"
click Form2.Option2
click Form2.Option6
click Form2.Command2
expect-no-message
expect Form2.Text23 "40.88"
type Form2.Text1 "3"
type Form2.Text9 "1.2x"
click Form2.Command2
expect-message "输入框 砼承载力安全系数 K（Text9） 的内容“1.2x”不是有效数值"
expect Form2.Text23 ""
expect Form2.Text16 ""
click Form2.Command3
expect Form4.Text1 " "
include "parts/reinforced_bars.fs"
click Form4.Command2
expect-message "截面厚度 d2 (cm)（Text1）"
expect Form4.Text13 ""
close Form4
# A good compute: the check works on the culvert as typed.
type Form2.Text9 "1.2"
click Form2.Command2
expect-no-message
expect Form2.Text1 "3"
click Form2.Command3
include "parts/reinforced_bars.fs"
click Form4.Command2
expect-no-message
expect Form4.Text13 "435.6"
# phi not a number, with the check left open: the check keeps its boxes and
# checks them as they stand, and opened afresh shows nothing.
type Form2.Text20 "abc"
click Form2.Command2
expect-message "土的内摩擦角 φ（Text20） 的内容“abc”不是有效数值"
expect Form2.Text23 ""
expect-open Form4
click Form4.Command2
expect-no-message
expect Form4.Text13 "435.6"
close Form4
click Form2.Command3
expect Form4.Text1 " "
close Form4
