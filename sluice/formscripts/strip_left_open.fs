# The stability page left open while the engineer runs the sluice again.
# Its load step computes the strip and the slab design, so each run shows
# it afresh: the page and those after it show that run's values, or, after
# a run that faults, nothing of the run before.
#
# W1 to the stability page, which stays open.
include "parts/w1_basic.fs"
click ostrelform4.Command3
include "parts/w1_blocks.fs"
click ostrelform5.Command3
expect-no-message
expect ostrelform6.Text1(1) "7688.5"
expect ostrelform6.Text2(2) "28.6"
# The slab's first block 100 kN heavier: G 7788.5, and every strip and slab
# value as a run of its own with that block gives them.
include "parts/w1_heavier_block_run.fs"
# Every page left open, piers of the negative width of both side walls
# and the block as in W1: the strip faults. The stability shows this run's; no page shows the strip, the
# moments or the slab design of the run before, and the slab's crack check
# asks for a compute first.
type ostrelform4.Text6 "-1.8"
click ostrelform4.Command3
expect-no-message
include "parts/w1_blocks.fs"
click ostrelform5.Command3
expect-message "计算中出现运算错误"
expect ostrelform6.Text1(1) "7688.5"
expect ostrelform6.Text2(2) ""
click ostrelform6.Command1
expect ostrelform8.Text1(2) " "
click ostrelform8.Command1
expect Form2.Text4 ""
expect Form2.Text16 ""
include "parts/w1_slab_bars.fs"
click Form2.Command2
expect-message "请先完成前面的计算"
expect Form2.Text17 ""
# Piers of their own width and the heavier block again, the pages still
# open: the chain is not stuck on the faulted run.
type ostrelform4.Text6 "1"
include "parts/w1_heavier_block_run.fs"
# A slab of no width faults in the stability itself: no page of the run
# before stays open.
type ostrelform4.Text2 "0"
click ostrelform4.Command3
expect-no-message
include "parts/w1_blocks.fs"
click ostrelform5.Command3
expect-message
expect-open ostrelform5
expect-closed ostrelform6
expect-closed ostrelform8
expect-closed Form2
