# A 244-byte project name with the 11-byte stem makes a 255-byte file name,
# the longest a folder holds: it can be saved and opened again.
click Form1.Option1
type Form1.Text1 "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"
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
click Form2.Command2
expect-no-message
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "4.5"
expect Form2.Text17 "1.2"
# One byte more is refused by the file system, with a message.
type Form1.Text1 "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"
click Form2.Command2
expect-message
