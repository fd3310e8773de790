# A count is a whole number its table holds: the openings 1 to 5 of the
# moment tables, the blocks of a kind 1 to 7. Any other is refused by the
# press of the basic data, naming the box and its text; nothing is computed
# and no page after it opens. The opening-count rule itself never fails.
include "parts/w1_basic.fs"
type ostrelform4.Text4 "0"
expect ostrelform4.Text5 "1"
click ostrelform4.Command3
expect-message "输入框 闸孔数（Text4） 的内容“0”不是有效数值（应为 1 至 5 的整数），请改正后再计算。"
expect-closed ostrelform5
type ostrelform4.Text4 "-1"
click ostrelform4.Command3
expect-message "闸孔数（Text4） 的内容“-1”不是有效数值（应为 1 至 5 的整数）"
expect-closed ostrelform5
type ostrelform4.Text4 "0.5"
click ostrelform4.Command3
expect-message "闸孔数（Text4） 的内容“0.5”不是有效数值（应为 1 至 5 的整数）"
expect-closed ostrelform5
type ostrelform4.Text4 "5.5"
click ostrelform4.Command3
expect-message "闸孔数（Text4） 的内容“5.5”不是有效数值（应为 1 至 5 的整数）"
expect-closed ostrelform5
type ostrelform4.Text4 "6"
click ostrelform4.Command3
expect-message "闸孔数（Text4） 的内容“6”不是有效数值（应为 1 至 5 的整数）"
expect-closed ostrelform5
type ostrelform4.Text4 "2"
type ostrelform4.Text35 "0"
click ostrelform4.Command3
expect-message "输入框 闸墙的分块及上部结构荷载数之和 N（Text35） 的内容“0”不是有效数值（应为 1 至 7 的整数），请改正后再计算。"
expect-closed ostrelform5
type ostrelform4.Text35 "-1"
click ostrelform4.Command3
expect-message "闸墙的分块及上部结构荷载数之和 N（Text35） 的内容“-1”不是有效数值（应为 1 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text35 "3"
type ostrelform4.Text37 "0"
click ostrelform4.Command3
expect-message "底板的分块数 N（Text37） 的内容“0”不是有效数值（应为 1 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text37 "-1"
click ostrelform4.Command3
expect-message "底板的分块数 N（Text37） 的内容“-1”不是有效数值（应为 1 至 7 的整数）"
expect-closed ostrelform5
# The piers have blocks where there are piers.
type ostrelform4.Text37 "2"
type ostrelform4.Text34 "0"
click ostrelform4.Command3
expect-message "闸墩的分块及上部结构菏载数之和 N（Text34） 的内容“0”不是有效数值（应为 1 至 7 的整数）"
expect-closed ostrelform5
# The counts as the tables hold them compute, and the block tables count
# them.
type ostrelform4.Text34 "3"
click ostrelform4.Command3
expect-no-message
expect-open ostrelform5
expect ostrelform5.Label2(3) "3"
expect ostrelform5.Label1(3) "3"
expect ostrelform5.Label3(2) "2"
expect ostrelform5.Label3(3) " "
