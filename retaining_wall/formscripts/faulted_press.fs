# A press whose computation faults keeps none of its results: the worked
# wall, then B typed as 0. No result of the earlier press stays beside the
# new inputs, and the crack form opens without thicknesses or moments: its
# check reads only what is typed in it (the constants of the good press
# before stay). A good press
# brings them back (D1 in cm beside its moment), so its check is the worked
# one, not one of metres read as centimetres.
click Form1.Option1
type Form1.Text1 "P"
click Form1.Command2
include "parts/worked_wall.fs"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
expect Form2.Text20 "1.18"
type Form2.Text9 "0"
click Form2.Command2
expect-message
expect Form2.Text20 ""
expect Form2.Text21 ""
expect Form2.Text22 ""
expect Form2.Text23 ""
expect Form2.Text24 ""
expect Form2.Text25 ""
expect Form2.Text26 ""
expect Form2.Text27 ""
expect Form2.Text28 ""
expect Form2.Text29 ""
expect Form2.Text30 ""
expect Form2.Text31 ""
click Form2.Command3
expect Form4.Text1 " "
expect Form4.Text2 " "
expect Form4.Text5 " "
expect Form4.Text6 " "
expect Form4.Text9 " "
expect Form4.Text10 " "
type Form4.Text1 "50"
type Form4.Text2 "95.2"
type Form4.Text3 "1.6"
type Form4.Text4 "6"
click Form4.Command2
expect-message "截面厚度 D2 (cm)（Text5）"
expect Form4.Text13 ""
expect Form4.Text22 ""
# The data file, written before the computation, keeps the typed inputs.
close Form4
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text9 "0"
expect Form2.Text20 ""
# A good press again: the crack form shows its values and checks them.
type Form2.Text9 "4.0"
click Form2.Command2
expect-no-message
click Form2.Command3
expect Form4.Text1 "50"
expect Form4.Text2 "95.2"
expect Form4.Text9 "50"
expect Form4.Text10 "-35.7"
include "parts/worked_bars.fs"
click Form4.Command2
expect-no-message
expect Form4.Text13 "201.6"
expect Form4.Text15 "0.231"
# A crack check that faults (a stem no thicker than its cover) empties its
# result boxes too.
type Form4.Text1 "5"
click Form4.Command2
expect-message "除数为零"
expect Form4.Text13 ""
expect Form4.Text22 ""
