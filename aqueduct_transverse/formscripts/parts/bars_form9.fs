# The bars chosen for the wall bottom of the worked braced trough: diameter (cm) and number per metre.
type Form9.Text2 "1.4"
type Form9.Text3 "6"
type Form9.Text16 "1.2"
type Form9.Text17 "6"
