# The bars chosen for the wall bottom of the worked open trough: diameter (cm) and number per metre.
type Form6.Text2 "1.2"
type Form6.Text3 "5"
type Form6.Text16 "1"
type Form6.Text17 "5"
