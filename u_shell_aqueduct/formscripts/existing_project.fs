# An existing project: Form2 opens with the boxes of its record (fields 18
# and 19 are L and L0, in Text20 and Text19); the grade is not stored and is
# chosen again. A short record is reported and the boxes keep their start.
click Form1.Option2
type Form1.Text1 "Q"
click Form1.Command2
expect-no-message
expect Form2.Text1 "2"
expect Form2.Text2 "0.15"
expect Form2.Text6 "2.8"
expect Form2.Text15 "3"
expect Form2.Text20 "15.5"
expect Form2.Text19 "14.9"
expect Form2.Text21 "14.1"
expect Form2.Text30 "1.1"
expect Form2.Text18 "1.25"
# No grade yet: the file is written again and nothing is shown.
click Form2.Command1
expect-no-message
expect-closed Form5
click Form2.Option4
click Form2.Command1
expect-no-message
expect Form5.Text22 "1.997"
expect Form5.Text29 "2.032"
close Form2
type Form1.Text1 "Short"
click Form1.Command2
expect-message
expect Form2.Text1 " "
expect Form2.Text2 ""
