# The bars chosen for the floor end of the worked open trough: diameter (cm) and number per metre.
type Form7.Text2 "1.2"
type Form7.Text3 "8"
type Form7.Text16 "1.2"
type Form7.Text17 "8"
