# A count is a whole number its table holds: the openings 1 to 5 of the
# moment tables, the blocks of a kind 0 (none) to 7. Any other is refused by the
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
type ostrelform4.Text35 "-1"
click ostrelform4.Command3
expect-message "输入框 闸墙的分块及上部结构荷载数之和 N（Text35） 的内容“-1”不是有效数值（应为 0 至 7 的整数），请改正后再计算。"
expect-closed ostrelform5
type ostrelform4.Text35 "0.5"
click ostrelform4.Command3
expect-message "闸墙的分块及上部结构荷载数之和 N（Text35） 的内容“0.5”不是有效数值（应为 0 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text35 "8"
click ostrelform4.Command3
expect-message "闸墙的分块及上部结构荷载数之和 N（Text35） 的内容“8”不是有效数值（应为 0 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text35 "3"
type ostrelform4.Text37 "-1"
click ostrelform4.Command3
expect-message "底板的分块数 N（Text37） 的内容“-1”不是有效数值（应为 0 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text37 "7.5"
click ostrelform4.Command3
expect-message "底板的分块数 N（Text37） 的内容“7.5”不是有效数值（应为 0 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text37 "2"
type ostrelform4.Text34 "-2"
click ostrelform4.Command3
expect-message "闸墩的分块及上部结构菏载数之和 N（Text34） 的内容“-2”不是有效数值（应为 0 至 7 的整数）"
expect-closed ostrelform5
type ostrelform4.Text34 "9"
click ostrelform4.Command3
expect-message "闸墩的分块及上部结构菏载数之和 N（Text34） 的内容“9”不是有效数值（应为 0 至 7 的整数）"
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
include "parts/w1_blocks.fs"
# Fewer blocks, ostrelform5 left open: loaded again, it shows only the
# blocks the counts hold, those beyond blank and unnumbered as a fresh load
# shows them, and the press takes the counted ones.
type ostrelform4.Text34 "2"
type ostrelform4.Text37 "1"
click ostrelform4.Command3
expect-no-message
expect-open ostrelform5
expect ostrelform5.Label2(2) "2"
expect ostrelform5.Text3(2) "133.5"
expect ostrelform5.Label2(3) " "
expect ostrelform5.Text3(3) " "
expect ostrelform5.Text4(3) " "
expect ostrelform5.Label3(1) "1"
expect ostrelform5.Label3(2) " "
expect ostrelform5.Text5(2) " "
expect ostrelform5.Text6(2) " "
expect ostrelform5.Label1(3) "3"
expect ostrelform5.Text1(3) "111.7"
expect ostrelform5.Label15 "闸墩(单个)分块自重力及上部荷载标准值基本资料表"
# No blocks of a kind is a count, whether or not there are piers: the
# piers' table loses its title and every number, the walls' every number.
type ostrelform4.Text34 "0"
type ostrelform4.Text35 "0"
click ostrelform4.Command3
expect-no-message
expect-open ostrelform5
expect ostrelform5.Label15 ""
expect ostrelform5.Label2(1) " "
expect ostrelform5.Text3(1) " "
expect ostrelform5.Text4(1) " "
expect ostrelform5.Label1(1) " "
expect ostrelform5.Text1(1) " "
expect ostrelform5.Label3(1) "1"
expect ostrelform5.Text5(1) "1756.8"
click ostrelform5.Command3
expect-no-message
expect-open ostrelform6
expect ostrelform6.Text1(1) "1756.8"
