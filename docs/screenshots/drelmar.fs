# Screenshots of every drelmar form, after the worked case.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "drelmar-Form1.png"
click Form1.Command2
include "../../retaining_wall/formscripts/parts/worked_wall.fs"
click Form2.Option3
click Form2.Option5
click Form2.Command2
snapshot Form2 "drelmar-Form2.png"
click Form2.Command4
snapshot Form3 "drelmar-Form3.png"
click Form2.Command3
include "../../retaining_wall/formscripts/parts/worked_bars.fs"
click Form4.Command2
snapshot Form4 "drelmar-Form4.png"
