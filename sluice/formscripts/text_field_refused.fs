# A press that saves its data file and then refuses ho or phi, kept as
# typed, ends the results of the inputs before, as a guard stop does: every
# page left open that showed them (the block loads, the stability, the
# moments, the slab's and the wall's pages) is closed, so none checks or
# shows the wall before, until a compute succeeds. The file keeps the texts
# as typed (see the .check.cmake).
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
expect-closed ostrelform6
expect-closed ostrelform8
expect-closed Form2
expect-closed Form1
# A good compute through the chain again, then phi not a number: the same.
type ostrelform4.Text11 "0"
click ostrelform4.Command3
include "parts/small_chain_to_wall.fs"
expect-no-message
expect Form1.Text23 "9.6"
type ostrelform4.Text7 "x"
click ostrelform4.Command3
expect-message "φ（Text7） 的内容“x”不是有效数值"
expect-closed Form2
expect-closed Form1
