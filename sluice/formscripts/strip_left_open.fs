# The stability page left open while the engineer runs the sluice again.
# Its load step computes the strip and the slab design, so each run shows
# it afresh: the page and those after it show that run's values, or, after
# a run that faults, none of them stays open.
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
# and the block as in W1: the strip faults, and with it the block press
# that the stability page computes it for. No page shows the stability,
# the strip, the moments or the slab design of this run or the run before:
# none stays open, and the block loads stay open to be pressed again.
type ostrelform4.Text6 "-1.8"
click ostrelform4.Command3
expect-no-message
include "parts/w1_blocks.fs"
click ostrelform5.Command3
expect-message "计算中出现运算错误"
expect-open ostrelform5
expect-closed ostrelform6
expect-closed ostrelform8
expect-closed Form2
# Piers of their own width and the heavier block again: the chain is not
# stuck on the faulted run.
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
