# The open trough of Form2 computed, its floor mid-span form reached through
# the wall and floor-end forms, and checked with 5 bars of 1.6 cm per metre
# on every row.
click Form2.Command1
expect-no-message
expect Form2.Text32 "50"
click Form2.Command5
click Form6.Command3
click Form7.Command3
type Form8.Text2 "1.6"
type Form8.Text16 "1.6"
type Form8.Text28 "1.6"
type Form8.Text3 "5"
type Form8.Text17 "5"
type Form8.Text29 "5"
click Form8.Command2
expect-no-message
expect Form8.Text21 "50"
