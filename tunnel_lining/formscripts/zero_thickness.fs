# A lining of no thickness has no stiffness to divide by: the message says
# division by zero, for the reinforced and for the plain lining (whose steel
# is designed too, though not shown), and no results page opens.
include "parts/w1_inputs.fs"
type Form2.Text4 "0"
click Form2.Command2
expect-message "除数为零"
expect-closed Form5
click Form2.Option5
click Form2.Command2
expect-message "除数为零"
expect-closed Form3
