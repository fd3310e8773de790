# Screenshots of every pravik form, after the worked cases of both routes.
click Form1.Option1
type Form1.Text1 "示例"
click Form1.Check1
snapshot Form1 "pravik-Form1.png"
click Form1.Command2
type Form2.Text1 "3"
type Form2.Text2 "2"
type Form2.Text3 "3"
type Form2.Text4 "1"
type Form2.Text5 "0"
type Form2.Text6 "25"
type Form2.Text7 "1.65"
click Form2.Option2
click Form2.Command2
snapshot Form2 "pravik-Form2.png"
click Form1.Check2
click Form1.Command2
type Form3.Text1 "3"
type Form3.Text2 "3"
type Form3.Text3 "3"
type Form3.Text4 "1"
type Form3.Text5 "0"
type Form3.Text6 "25"
type Form3.Text7 "1.35"
type Form3.Text8 "40"
type Form3.Text9 "40"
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
