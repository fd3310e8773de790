# A good run to the slab results, the pages closed, then piers of the
# negative width of both side walls (the webs have no width to share the
# shear): the strip analysis, which the stability page computes for the
# block press as it loads, faults. The press keeps nothing: no page of it
# opens, and the block loads stay open with their boxes, to be pressed
# again.
include "parts/w1_basic.fs"
click ostrelform4.Command3
include "parts/w1_blocks.fs"
click ostrelform5.Command3
click ostrelform6.Command1
click ostrelform8.Command1
expect-no-message
expect Form2.Text2 "12.75"
close Form2
close ostrelform8
close ostrelform6
type ostrelform4.Text6 "-1.8"
click ostrelform4.Command3
expect-no-message
include "parts/w1_blocks.fs"
click ostrelform5.Command3
expect-message "计算中出现运算错误"
expect-closed ostrelform6
expect-closed ostrelform8
expect-closed Form2
expect-open ostrelform5
expect ostrelform5.Text5(1) "1756.8"
expect ostrelform5.Text4(3) "-0.82"
click ostrelform5.Command3
expect-message "计算中出现运算错误"
expect-closed ostrelform6
expect-open ostrelform5
# Piers of their own width again, computed through: the slab results are
# back.
type ostrelform4.Text6 "1"
click ostrelform4.Command3
expect-no-message
include "parts/w1_blocks.fs"
click ostrelform5.Command3
click ostrelform6.Command1
click ostrelform8.Command1
expect-no-message
expect Form2.Text2 "12.75"
include "parts/w1_slab_bars.fs"
click Form2.Command2
expect-no-message
expect Form2.Text17 "139.2"
click Form2.Command3
expect Form1.Text24 "12.75"
