# The bars chosen for the floor end of the worked braced trough: diameter (cm) and number per metre.
type Form11.Text2 "1.4"
type Form11.Text3 "5"
type Form11.Text16 "1.2"
type Form11.Text17 "5"
