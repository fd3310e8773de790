# Screenshots of every morrick form, after the first worked culvert.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "morrick-Form1.png"
click Form1.Command2
include "../../box_culvert/formscripts/parts/w1.fs"
click Form2.Command2
snapshot Form2 "morrick-Form2.png"
click Form2.Command4
snapshot Form6 "morrick-Form6.png"
click Form2.Command3
include "../../box_culvert/formscripts/parts/w1_top_bars.fs"
click Form3.Command2
snapshot Form3 "morrick-Form3.png"
click Form3.Command3
type Form4.Text2 "1.2"
type Form4.Text3 "6"
type Form4.Text16 "1.2"
type Form4.Text17 "5"
click Form4.Command2
snapshot Form4 "morrick-Form4.png"
click Form4.Command3
type Form5.Text2 "1.2"
type Form5.Text3 "5"
type Form5.Text16 "1.4"
type Form5.Text17 "5"
click Form5.Command2
snapshot Form5 "morrick-Form5.png"
