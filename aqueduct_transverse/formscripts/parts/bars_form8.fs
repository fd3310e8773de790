# The bars chosen for the floor mid-span of the worked open trough (three depths): diameter (cm) and number per metre.
type Form8.Text2 "1"
type Form8.Text3 "5"
type Form8.Text16 "1"
type Form8.Text17 "5"
type Form8.Text28 "1"
type Form8.Text29 "5"
