# An existing project fills the eight boxes from its data file, e into
# Text7 and k into Text6; its results follow once a grade and a material
# are chosen. A project without a data file is named in a message and the
# boxes keep their starting texts.
click Form1.Option2
type Form1.Text1 "W2"
click Form1.Command2
expect-no-message
expect Form2.Text1 "4"
expect Form2.Text2 "4.5"
expect Form2.Text3 "2"
expect Form2.Text4 "0.4"
expect Form2.Text5 "80"
expect Form2.Text7 "0"
expect Form2.Text6 "1000000"
expect Form2.Text8 "0.4"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
expect Form11.Text11 "224.4"
expect Form11.Text13 "50.36"
# Printing a page keeps it open.
click Form11.Command2
expect-no-message
expect-open Form11
close Form11
close Form2
type Form1.Text1 "nothing"
click Form1.Command2
expect-message
expect Form2.Text1 "  "
expect Form2.Text6 " 0"
