# A good run to the slab results, the pages closed, then piers of the
# negative width of both side walls (the webs have no width to share the
# shear): ostrelform6 reports the fault and keeps no strip result,
# and no later page shows the earlier run's: the moment
# tables and the slab results open empty and the slab's crack check asks
# for a compute first. The wall's results, which the new inputs gave, stay.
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
expect ostrelform6.Text1(1) "7688.5"
expect ostrelform6.Text2(1) ""
click ostrelform6.Command1
expect ostrelform8.Text1(0) " "
click ostrelform8.Command1
expect-no-message
expect Form2.Text1 ""
expect Form2.Text2 ""
expect Form2.Text4 ""
expect Form2.Text5 ""
expect Form2.Text9 ""
expect Form2.Text16 ""
include "parts/w1_slab_bars.fs"
click Form2.Command2
expect-message "请先完成前面的计算"
expect Form2.Text17 ""
expect Form2.Text20 ""
click Form2.Command3
expect Form1.Text24 "12.75"
# Piers of their own width again, computed through: the slab results are
# back.
close Form1
close Form2
close ostrelform8
close ostrelform6
type ostrelform4.Text6 "1"
click ostrelform4.Command3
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
