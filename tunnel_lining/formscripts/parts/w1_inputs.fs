# Worked case 1: reinforced lining, no rock resistance, C25, project "W1".
click Form1.Option1
type Form1.Text1 "W1"
click Form1.Command2
type Form2.Text1 "5"
type Form2.Text2 "5.5"
type Form2.Text3 "2.5"
type Form2.Text4 "0.5"
type Form2.Text5 "96"
type Form2.Text7 "32"
type Form2.Text6 "0"
type Form2.Text8 "0"
click Form2.Option2
click Form2.Option6
