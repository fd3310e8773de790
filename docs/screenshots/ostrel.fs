# Screenshots of every ostrel form, after the worked run W1.
snapshot ostrelform1 "ostrel-ostrelform1.png"
include "../../sluice/formscripts/parts/w1_basic.fs"
snapshot Form3 "ostrel-Form3.png"
snapshot ostrelform4 "ostrel-ostrelform4.png"
click ostrelform4.Command2
snapshot ostrelForm31 "ostrel-ostrelForm31.png"
click ostrelform4.Command3
include "../../sluice/formscripts/parts/w1_blocks.fs"
snapshot ostrelform5 "ostrel-ostrelform5.png"
click ostrelform5.Command3
snapshot ostrelform6 "ostrel-ostrelform6.png"
click ostrelform6.Command1
snapshot ostrelform8 "ostrel-ostrelform8.png"
click ostrelform8.Command3
snapshot ostrelform3 "ostrel-ostrelform3.png"
click ostrelform8.Command1
include "../../sluice/formscripts/parts/w1_slab_bars.fs"
click Form2.Command2
snapshot Form2 "ostrel-Form2.png"
click Form2.Command3
type Form1.Text2 "1.4"
type Form1.Text3 "12"
click Form1.Command2
snapshot Form1 "ostrel-Form1.png"
