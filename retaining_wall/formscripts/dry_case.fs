# The worked wall with 0.3 m of groundwater, below the 0.5 m heel root:
# computed as dry fill.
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
type Form2.Text11 "0.3"
type Form2.Text12 "18"
type Form2.Text13 "20"
type Form2.Text14 "10"
type Form2.Text15 "30"
type Form2.Text16 "0.4"
type Form2.Text17 "1.2"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
expect Form2.Text20 "1.62"
expect Form2.Text21 "81.8"
expect Form2.Text22 "70.12"
expect Form2.Text23 "109.35"
expect Form2.Text24 "10.01"
expect Form2.Text26 "77.2"
expect Form2.Text27 "7"
expect Form2.Text29 "-39"
expect Form2.Text30 "6.75"
# the box and the file keep the typed depth
expect Form2.Text11 "0.3"
close Form2
click Form1.Option2
click Form1.Command2
expect Form2.Text11 "0.3"
click Form2.Command3
expect Form4.Text2 "91.1"
expect Form4.Text6 "62.5"
expect Form4.Text10 "-34.2"
