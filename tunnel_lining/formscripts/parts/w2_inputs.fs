# Worked case 2: plain lining with rock resistance and friction, C30,
# project "W2".
click Form1.Option1
type Form1.Text1 "W2"
click Form1.Command2
type Form2.Text1 "4"
type Form2.Text2 "4.5"
type Form2.Text3 "2"
type Form2.Text4 "0.4"
type Form2.Text5 "80"
type Form2.Text7 "0"
type Form2.Text6 "1000000"
type Form2.Text8 "0.4"
click Form2.Option3
click Form2.Option5
