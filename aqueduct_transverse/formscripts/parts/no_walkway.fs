# A new project "rows" on the open trough with no walkway (a = t4 = q = 0),
# so that the wall-bottom moment is the water's alone; C25, the worked K.
click Form1.Option1
type Form1.Text1 "rows"
click Form1.Command2
type Form2.Text27 "0"
type Form2.Text28 "0"
type Form2.Text29 "0"
type Form2.Text8 "1.2"
type Form2.Text11 "1.15"
click Form2.Option2
