# The safety factor K and the friction angle phi are kept exactly as typed,
# written between quotes and converted only where they are used.
click Form1.Option1
type Form1.Text1 "tf"
click Form1.Command2
type Form2.Text1 "2"
type Form2.Text2 "2"
type Form2.Text3 "0.5"
type Form2.Text4 "0.3"
type Form2.Text5 "0.4"
type Form2.Text6 "1"
type Form2.Text7 "18"
type Form2.Text8 "1.2"
type Form2.Text9 " 1.2"
type Form2.Text20 "30"
click Form2.Option2
click Form2.Option6
click Form2.Command2
expect-no-message
expect Form2.Text23 "40.88"
expect Form2.Text24 "6.55"

# Reopened, the boxes show the texts as typed, the leading blank included.
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text9 " 1.2"
expect Form2.Text20 "30"
expect Form2.Text4 "0.3"

# K "0": the file is written and nothing is computed, and phi "abc" is
# never converted.
type Form2.Text9 "0"
type Form2.Text20 "abc"
click Form2.Command2
expect-no-message
expect Form2.Text23 ""
close Form2
click Form1.Command2
expect Form2.Text9 "0"
expect Form2.Text20 "abc"

# With a usable K, phi "abc" fails where the earth pressure needs it.
type Form2.Text9 "1.2"
click Form2.Command2
expect-message
expect Form2.Text23 ""
type Form2.Text20 " 30 "
click Form2.Command2
expect-no-message
expect Form2.Text23 "40.88"

# K left as one blank: the file is written, then the guard reports it.
type Form2.Text9 " "
click Form2.Command2
expect-message
close Form2
click Form1.Command2
expect Form2.Text9 " "
expect Form2.Text20 " 30 "

# A text holding a double quote could not be read back as typed: refused
# with a message, and the file keeps what it held.
type Form2.Text9 "1.2\""
click Form2.Command2
expect-message
type Form2.Text9 "1.2"
type Form2.Text20 "3\"0"
click Form2.Command2
expect-message
close Form2
click Form1.Command2
expect Form2.Text9 " "
expect Form2.Text20 " 30 "
