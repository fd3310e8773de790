# Screenshots of every pravik form, after the worked cases of both roads.
click Form1.Option1
type Form1.Text1 "示例"
click Form1.Check1
snapshot Form1 "pravik-Form1.png"
click Form1.Command2
include "../../ground_flume/formscripts/parts/plain_flume.fs"
click Form2.Option2
click Form2.Command2
snapshot Form2 "pravik-Form2.png"
click Form1.Check2
click Form1.Command2
include "../../ground_flume/formscripts/parts/reinforced_flume.fs"
click Form3.Option3
click Form3.Command2
snapshot Form3 "pravik-Form3.png"
click Form3.Command4
type Form4.Text3 "1.2"
type Form4.Text4 "6"
type Form4.Text7 "1.2"
type Form4.Text8 "6"
click Form4.Command2
snapshot Form4 "pravik-Form4.png"
click Form3.Command5
snapshot Form5 "pravik-Form5.png"
