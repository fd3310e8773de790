# The widest form, the retaining wall's crack check (1440 px), printed after
# a worked computation: it must come out on a landscape page with its
# captions and box texts as text.
click Form1.Option1
click Form1.Command2
type Form2.Text1 "4.5"
type Form2.Text2 "0.3"
type Form2.Text3 "0.5"
type Form2.Text4 "2.5"
type Form2.Text5 "0.5"
type Form2.Text6 "0.3"
type Form2.Text7 "1.0"
type Form2.Text8 "0.5"
type Form2.Text9 "4.0"
type Form2.Text10 "5.0"
type Form2.Text11 "2.0"
type Form2.Text12 "18"
type Form2.Text13 "20"
type Form2.Text14 "10"
type Form2.Text15 "30"
type Form2.Text16 "0.4"
type Form2.Text17 "1.2"
click Form2.Option3
click Form2.Option5
click Form2.Command2
click Form2.Command3
type Form4.Text3 "1.6"
type Form4.Text4 "6"
type Form4.Text7 "1.6"
type Form4.Text8 "6"
type Form4.Text11 "1.6"
type Form4.Text12 "6"
click Form4.Command2
expect Form4.Text22 "1.513"
click Form4.Command1
