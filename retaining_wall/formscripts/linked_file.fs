# A data file that is a link to a record in another folder: read through
# the link, and a compute press writes through it (the check sees the link
# kept and the new record in its target).
click Form1.Option2
type Form1.Text1 "P"
click Form1.Command2
expect-no-message
expect Form2.Text1 "9"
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
expect-no-message
expect Form2.Text20 "1.18"
close Form2
click Form1.Command2
expect Form2.Text1 "4.5"
