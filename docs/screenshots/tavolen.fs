# Screenshots of every tavolen form, after worked case A.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "tavolen-Form1.png"
click Form1.Command2
include "../../u_shell_aqueduct/formscripts/parts/case_a.fs"
click Form2.Option3
snapshot Form2 "tavolen-Form2.png"
click Form2.Command5
snapshot Form4 "tavolen-Form4.png"
click Form2.Command1
snapshot Form5 "tavolen-Form5.png"
click Form5.Command4
snapshot Form3 "tavolen-Form3.png"
click Form3.Command2
snapshot Form6 "tavolen-Form6.png"
click Form6.Command2
snapshot Form7 "tavolen-Form7.png"
click Form7.Command2
snapshot Form8 "tavolen-Form8.png"
click Form8.Command2
snapshot Form9 "tavolen-Form9.png"
click Form9.Command2
snapshot Form10 "tavolen-Form10.png"
