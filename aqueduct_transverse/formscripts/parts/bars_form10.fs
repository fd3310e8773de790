# The bars chosen for the wall half height of the worked braced trough: diameter (cm) and number per metre.
type Form10.Text2 "1"
type Form10.Text3 "5"
type Form10.Text16 "1"
type Form10.Text17 "5"
