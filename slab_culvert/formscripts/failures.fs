# Bad input gives a message naming the box or file; silent guards; zero
# divisors are reported and the program goes on.
click Form1.Option1
# The plain road's slab check before any compute of Form6: no design shown,
# and a compute asked for first.
click Form1.Command3
click Form6.Command3
expect Form7.Text1 ""
type Form7.Text3 "1.2"
type Form7.Text4 "6"
click Form7.Command2
expect-message "请先完成前面的计算"
expect Form7.Text13 ""
close Form7
close Form6
click Form1.Command2
# Blank boxes: the first number box is reported.
click Form2.Command2
expect-message
type Form2.Text1 "2"
type Form2.Text2 "2"
type Form2.Text3 "0.5"
type Form2.Text4 "0.3"
type Form2.Text5 "0.4"
type Form2.Text6 "1"
type Form2.Text7 "abc"
type Form2.Text8 "1.2"
type Form2.Text9 "1.2"
type Form2.Text20 "30"
click Form2.Command2
expect-message
type Form2.Text7 "18"

# No grade, no vehicle choice: the file is written, nothing shown.
click Form2.Command2
expect-no-message
expect Form2.Text16 ""
click Form2.Option6
click Form2.Command2
expect-no-message
expect Form2.Text16 ""
# Before any compute that passed the guard, the crack form shows no
# thickness and no moment (the thicknesses in metres are no section's).
click Form2.Command3
expect Form4.Text1 " "
expect Form4.Text2 " "
expect Form4.Text9 " "
close Form4
click Form2.Option3
click Form2.Option2
click Form2.Command2
expect-no-message
expect Form2.Text16 "61.82"

# Zero divisors: gamma = 0 (also without the vehicle), H = 0, phi = 90.
type Form2.Text7 "0"
click Form2.Command2
expect-message
click Form2.Option5
click Form2.Command2
expect-message
click Form2.Option6
type Form2.Text7 "18"
type Form2.Text2 "0"
click Form2.Command2
expect-message
type Form2.Text2 "2"
type Form2.Text20 "90"
click Form2.Command2
expect-message
expect Form2.Text16 ""
type Form2.Text20 "30"
click Form2.Command2
expect-no-message

# The floor check works out its own section constants: it runs before any
# slab and wall check.
click Form2.Command3
click Form4.Command3
type Form5.Text7 "1.2"
type Form5.Text8 "5"
type Form5.Text11 "1.4"
type Form5.Text12 "6"
click Form5.Command2
expect-no-message
expect Form5.Text19 "95.3"
expect Form5.Text22 "1.309"

# Crack checks: no bars, bars that are not numbers, a 4 cm section, a
# thickness that is not a number.
type Form4.Text3 "1.2"
type Form4.Text4 "0"
type Form4.Text7 "1.2"
type Form4.Text8 "5"
type Form4.Text11 "1.0"
type Form4.Text12 "5"
click Form4.Command2
expect-message
expect Form4.Text13 ""
type Form4.Text4 "six"
click Form4.Command2
expect-message
type Form4.Text4 "6"
type Form4.Text1 "4"
click Form4.Command2
expect-message
type Form4.Text1 "30cm"
click Form4.Command2
expect-message
type Form4.Text1 "30"
click Form4.Command2
expect-no-message
expect Form4.Text13 "211.6"

# An existing project without quendal2.dat: reported when Form6 opens, which
# then shows its starting boxes.
click Form1.Option2
click Form1.Command3
expect-message
expect-open Form6
expect Form6.Text1 " "
