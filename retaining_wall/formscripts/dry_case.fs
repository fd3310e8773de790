# The worked wall with 0.3 m of groundwater, below the 0.5 m heel root:
# computed as dry fill.
click Form1.Option1
click Form1.Command2
include "parts/worked_wall.fs"
type Form2.Text11 "0.3"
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
# Read in again, the boxes are the inputs; the results were of the press
# before: the crack check opens empty, and checks only what is typed in it.
click Form2.Command3
expect Form4.Text2 " "
click Form4.Command2
expect-message "截面厚度 D1 (cm)（Text1）"
close Form4
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form4.Text2 "91.1"
expect Form4.Text6 "62.5"
expect Form4.Text10 "-34.2"
