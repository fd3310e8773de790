# Screenshots of every quendal form, after the worked culvert on both roads.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "quendal-Form1.png"
click Form1.Command2
include "../../slab_culvert/formscripts/parts/reinforced_culvert.fs"
click Form2.Option2
click Form2.Option6
click Form2.Command2
snapshot Form2 "quendal-Form2.png"
click Form2.Command4
snapshot Form3 "quendal-Form3.png"
click Form2.Command3
include "../../slab_culvert/formscripts/parts/reinforced_bars.fs"
click Form4.Command2
snapshot Form4 "quendal-Form4.png"
click Form4.Command3
type Form5.Text7 "1.2"
type Form5.Text8 "5"
type Form5.Text11 "1.4"
type Form5.Text12 "6"
click Form5.Command2
snapshot Form5 "quendal-Form5.png"
click Form1.Command3
include "../../slab_culvert/formscripts/parts/plain_culvert.fs"
click Form6.Option2
click Form6.Option6
click Form6.Command2
snapshot Form6 "quendal-Form6.png"
click Form6.Command3
type Form7.Text3 "1.2"
type Form7.Text4 "6"
click Form7.Command2
snapshot Form7 "quendal-Form7.png"
