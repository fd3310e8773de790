# Every print button prints its form; those of Form9 and Form10 too, with
# the results shown.
click Form1.Command1
click Form1.Option1
type Form1.Text1 "P"
click Form1.Command2
include "parts/case_a.fs"
click Form2.Command3
click Form2.Command5
click Form4.Command1
click Form2.Option3
click Form2.Command1
click Form5.Command1
click Form5.Command4
click Form3.Command1
click Form3.Command2
click Form6.Command1
click Form6.Command2
click Form7.Command1
click Form7.Command2
click Form8.Command1
click Form8.Command2
click Form9.Command1
click Form9.Command2
click Form10.Command1
expect-no-message
expect-open Form10
