# Screenshots of every pemdrak form: worked case 1 through the reinforced
# series and, as a plain lining, the plain series; worked case 2 through the
# plain series with rock resistance and, reinforced, the last series.
include "../../tunnel_lining/formscripts/parts/w1_inputs.fs"
snapshot Form1 "pemdrak-Form1.png"
click Form2.Command4
snapshot Form9 "pemdrak-Form9.png"
click Form2.Command2
snapshot Form2 "pemdrak-Form2.png"
snapshot Form5 "pemdrak-Form5.png"
click Form5.Command1
snapshot Form6 "pemdrak-Form6.png"
click Form6.Command1
type Form7.Text2 "1.6"
type Form7.Text3 "5"
type Form7.Text16 "1.6"
type Form7.Text17 "5"
click Form7.Command2
snapshot Form7 "pemdrak-Form7.png"
click Form7.Command3
click Form5.Command1
click Form6.Command1
click Form7.Command3
click Form5.Command1
click Form6.Command1
click Form7.Command3
click Form5.Command1
click Form6.Command1
type Form8.Text2 "1.6"
type Form8.Text3 "8"
type Form8.Text16 "1.6"
type Form8.Text17 "5"
click Form8.Command2
snapshot Form8 "pemdrak-Form8.png"
# The same lining in plain concrete.
click Form2.Option5
click Form2.Command2
snapshot Form3 "pemdrak-Form3.png"
click Form3.Command1
snapshot Form4 "pemdrak-Form4.png"
click Form4.Command1
click Form3.Command1
click Form4.Command1
click Form3.Command1
click Form4.Command1
click Form3.Command1
snapshot Form10 "pemdrak-Form10.png"
# Worked case 2, plain, then reinforced.
include "../../tunnel_lining/formscripts/parts/w2_inputs.fs"
click Form2.Command2
snapshot Form11 "pemdrak-Form11.png"
click Form11.Command1
snapshot Form12 "pemdrak-Form12.png"
click Form12.Command1
click Form11.Command1
click Form12.Command1
click Form11.Command1
click Form12.Command1
click Form11.Command1
snapshot Form13 "pemdrak-Form13.png"
click Form2.Option6
click Form2.Command2
snapshot Form14 "pemdrak-Form14.png"
click Form14.Command1
snapshot Form15 "pemdrak-Form15.png"
click Form15.Command1
type Form16.Text2 "1.4"
type Form16.Text3 "5"
type Form16.Text16 "1.4"
type Form16.Text17 "5"
click Form16.Command2
snapshot Form16 "pemdrak-Form16.png"
click Form16.Command3
click Form14.Command1
click Form15.Command1
click Form16.Command3
click Form14.Command1
click Form15.Command1
click Form16.Command3
click Form14.Command1
click Form15.Command1
snapshot Form17 "pemdrak-Form17.png"
