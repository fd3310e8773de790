# The U-shell's dimension sketch printed: its labels and symbols must read
# back from the page as the picture shows them.
click Form1.Option1
type Form1.Text1 "P"
click Form1.Command2
click Form2.Command5
click Form4.Command1
