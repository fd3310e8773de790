# Screenshots of every lustrane form, after the worked troughs on both roads.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "lustrane-Form1.png"
click Form1.Command2
include "../../aqueduct_transverse/formscripts/parts/trough_a.fs"
click Form2.Option2
click Form2.Command1
snapshot Form2 "lustrane-Form2.png"
click Form2.Command4
snapshot Form5 "lustrane-Form5.png"
click Form2.Command5
type Form6.Text2 "1.2"
type Form6.Text3 "5"
type Form6.Text16 "1"
type Form6.Text17 "5"
click Form6.Command2
snapshot Form6 "lustrane-Form6.png"
click Form6.Command3
type Form7.Text2 "1.2"
type Form7.Text3 "8"
type Form7.Text16 "1.2"
type Form7.Text17 "8"
click Form7.Command2
snapshot Form7 "lustrane-Form7.png"
click Form7.Command3
type Form8.Text2 "1"
type Form8.Text3 "5"
type Form8.Text16 "1"
type Form8.Text17 "5"
type Form8.Text28 "1"
type Form8.Text29 "5"
click Form8.Command2
snapshot Form8 "lustrane-Form8.png"
click Form1.Command3
include "../../aqueduct_transverse/formscripts/parts/trough_b.fs"
click Form3.Option1
click Form3.Command1
snapshot Form3 "lustrane-Form3.png"
click Form3.Command5
type Form9.Text2 "1.4"
type Form9.Text3 "6"
type Form9.Text16 "1.2"
type Form9.Text17 "6"
click Form9.Command2
snapshot Form9 "lustrane-Form9.png"
click Form9.Command3
type Form10.Text2 "1"
type Form10.Text3 "5"
type Form10.Text16 "1"
type Form10.Text17 "5"
click Form10.Command2
snapshot Form10 "lustrane-Form10.png"
click Form10.Command3
type Form11.Text2 "1.4"
type Form11.Text3 "5"
type Form11.Text16 "1.2"
type Form11.Text17 "5"
click Form11.Command2
snapshot Form11 "lustrane-Form11.png"
click Form11.Command3
type Form12.Text2 "1.4"
type Form12.Text3 "6"
type Form12.Text16 "1.4"
type Form12.Text17 "6"
click Form12.Command2
snapshot Form12 "lustrane-Form12.png"
