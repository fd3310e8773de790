# A bar box that is not a number is named by its section and quantity, as
# on every crack form, the crown's boxes first.
include "parts/w1_inputs.fs"
click Form2.Command2
click Form5.Command1
click Form6.Command1
click Form7.Command2
expect-message "输入框 内缘最大弯矩截面 受拉钢筋直径（Text2） 的内容“”"
type Form7.Text2 "1.6"
click Form7.Command2
expect-message "内缘最大弯矩截面 受拉钢筋根数（Text3）"
type Form7.Text3 "5"
type Form7.Text16 "1,6"
click Form7.Command2
expect-message "外缘最大弯矩截面 受拉钢筋直径（Text16） 的内容“1,6”"
type Form7.Text16 "1.6"
type Form7.Text17 " "
click Form7.Command2
expect-message "外缘最大弯矩截面 受拉钢筋根数（Text17）"
type Form7.Text17 "5"
click Form7.Command2
expect-no-message
expect Form7.Text13 "121.2"
