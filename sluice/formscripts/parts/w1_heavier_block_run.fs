# W1's basic data computed again (ostrelform4 open, its boxes as W1's save
# the changes a script typed), its blocks with the slab's first block 100 kN
# heavier, through the stability, the moment tables and the slab check: G
# 7788.5, and every strip and slab value as a run of its own with that block
# gives them.
click ostrelform4.Command3
expect-no-message
include "w1_blocks.fs"
type ostrelform5.Text5(1) "1856.8"
click ostrelform5.Command3
expect-no-message
expect ostrelform6.Text1(1) "7788.5"
expect ostrelform6.Text1(3) "-949.6"
expect ostrelform6.Text1(13) "1.8"
expect ostrelform6.Text2(2) "29.4"
click ostrelform6.Command1
expect ostrelform8.Text1(2) "105.5"
click ostrelform8.Command1
expect Form2.Text4 "237.63"
expect Form2.Text16 "198.02"
include "w1_slab_bars.fs"
click Form2.Command2
expect-no-message
expect Form2.Text17 "145"
expect Form2.Text20 "0.161"
