# A bar has a size and a row has bars: a diameter or a number of bars of 0
# or less is refused by its box's name, and the results of the last check
# stay as they were; a fraction of a bar per metre is a spacing.
click Form1.Option1
type Form1.Text1 "bars"
click Form1.Command2
include "parts/worked_wall.fs"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
click Form2.Command3
include "parts/worked_bars.fs"
click Form4.Command2
expect-no-message
expect Form4.Text13 "201.6"
type Form4.Text4 "-6"
click Form4.Command2
expect-message "输入框 墙底截面 受拉钢筋根数（Text4） 的内容“-6”不是有效数值（应为大于 0 的数），请改正后再计算。"
expect Form4.Text13 "201.6"
expect Form4.Text15 "0.231"
type Form4.Text4 "0"
click Form4.Command2
expect-message "墙底截面 受拉钢筋根数（Text4） 的内容“0”不是有效数值（应为大于 0 的数）"
expect Form4.Text13 "201.6"
type Form4.Text4 "6"
type Form4.Text11 "-1.6"
click Form4.Command2
expect-message "前趾根部截面 受拉钢筋直径（Text11） 的内容“-1.6”不是有效数值（应为大于 0 的数）"
expect Form4.Text19 "75.6"
type Form4.Text11 "0"
click Form4.Command2
expect-message "前趾根部截面 受拉钢筋直径（Text11） 的内容“0”"
type Form4.Text11 "1.6"
type Form4.Text4 "6.7"
click Form4.Command2
expect-no-message
expect Form4.Text13 "180.5"
