# Failures never end the program. A box that is not a number: a message, no
# result. A trough without water divides by its floor tension: a message and
# no result kept, none shown on the results forms. A crack check before any
# good compute or with a bar box left empty: a message.
click Form1.Option1
type Form1.Text1 "demo"
click Form1.Command2
click Form2.Command5
type Form6.Text2 "1.2"
type Form6.Text3 "5"
type Form6.Text16 "1"
type Form6.Text17 "5"
click Form6.Command2
expect-message "请先完成前面的计算"
expect Form6.Text13 ""
expect Form6.Text22 ""
close Form6
include "parts/trough_a.fs"
click Form2.Option2
type Form2.Text29 "2.5 kN"
click Form2.Command1
expect-message
expect Form2.Text6 " "
type Form2.Text29 "2.5"
click Form2.Command1
expect-no-message
expect Form2.Text6 "27.802"
# No water at the design depth: the floor tension of case 6 is 0.
type Form2.Text3 "0"
click Form2.Command1
expect-message
expect Form2.Text6 ""
expect Form2.Text36 ""
# The results form shows nothing of the last good press beside the inputs
# that faulted, and checks nothing.
click Form2.Command5
expect Form6.Text23 ""
expect Form6.Text7 ""
type Form6.Text2 "1.2"
type Form6.Text3 "5"
type Form6.Text16 "1"
type Form6.Text17 "5"
click Form6.Command2
expect-message "请先完成前面的计算"
expect Form6.Text13 ""
close Form6
# A good press again: the design is shown and checked.
type Form2.Text3 "2"
click Form2.Command1
expect-no-message
click Form2.Command5
expect Form6.Text23 "30.534"
expect Form6.Text7 "16.555"
type Form6.Text17 ""
type Form6.Text2 "1.2"
type Form6.Text3 "5"
type Form6.Text16 "1"
click Form6.Command2
expect-message
expect Form6.Text13 ""
type Form6.Text17 "0"
click Form6.Command2
expect-message
expect Form6.Text13 ""
type Form6.Text17 "5"
click Form6.Command2
expect-no-message
expect Form6.Text13 "226"
expect Form6.Text9 "176.7"
# A zero count after a good check is refused by its box's name, and the
# good check's results stay.
type Form6.Text3 "0"
click Form6.Command2
expect-message "受拉钢筋根数（Text3） 的内容“0”不是有效数值（应为大于 0 的数）"
expect Form6.Text13 "226"
expect Form6.Text9 "176.7"
# Bars whose 4-byte area lies past the 4-byte range after a good check:
# refused by the diameter's box, as a bar of no area is, and the good
# check's results stay; so are bars too thin for a 4-byte area.
type Form6.Text3 "5"
type Form6.Text16 "1e30"
type Form6.Text17 "1e30"
click Form6.Command2
expect-message "输入框 设计水深 受拉钢筋直径（Text16） 的内容“1e30”不是有效数值（应为使钢筋面积大于 0 且为有限值的数），请改正后再计算。"
expect Form6.Text13 "226"
expect Form6.Text9 "176.7"
type Form6.Text16 "1e-23"
type Form6.Text17 "5"
click Form6.Command2
expect-message "设计水深 受拉钢筋直径（Text16） 的内容“1e-23”不是有效数值（应为使钢筋面积大于 0 且为有限值的数）"
expect Form6.Text13 "226"
type Form6.Text16 "1"
# A floor bar of 0 on the floor forms.
click Form6.Command3
type Form7.Text2 "0"
type Form7.Text3 "8"
type Form7.Text16 "1.2"
type Form7.Text17 "8"
click Form7.Command2
expect-message
expect Form7.Text13 ""
type Form7.Text2 "1.2"
click Form7.Command2
expect-no-message
expect Form7.Text13 "121.2"
