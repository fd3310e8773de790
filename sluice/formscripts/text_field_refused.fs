# A press that saves its data file and then refuses ho or phi, kept as
# typed, ends the results of the inputs before, as a guard stop does: the
# block loads ask for a compute first, and the wall's page, left open or
# opened afresh, neither checks nor shows the wall before, until a compute
# succeeds. The file keeps the texts as typed (see the .check.cmake).
include "parts/small_sluice.fs"
type ostrelform4.Text15 "2"
type ostrelform4.Text34 "1"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
type ostrelform4.Text11 "0"
click ostrelform4.Command3
include "parts/small_chain_to_wall.fs"
expect-no-message
expect Form1.Text23 "9.6"
type ostrelform4.Text11 "abc"
click ostrelform4.Command3
expect-message "ho（Text11） 的内容“abc”不是有效数值"
expect-closed ostrelform5
type Form1.Text2 "1.4"
type Form1.Text3 "12"
click Form1.Command2
expect-message "没有当前的计算成果"
expect Form1.Text13 ""
close Form1
click Form2.Command3
expect Form1.Text23 ""
close Form1
# A good compute through the chain again, then phi not a number: the same.
type ostrelform4.Text11 "0"
click ostrelform4.Command3
include "parts/small_chain_to_wall.fs"
expect-no-message
expect Form1.Text23 "9.6"
type ostrelform4.Text7 "x"
click ostrelform4.Command3
expect-message "φ（Text7） 的内容“x”不是有效数值"
type Form1.Text2 "1.4"
type Form1.Text3 "12"
click Form1.Command2
expect-message "没有当前的计算成果"
expect Form1.Text13 ""
close Form1
click Form2.Command3
expect Form1.Text23 ""
