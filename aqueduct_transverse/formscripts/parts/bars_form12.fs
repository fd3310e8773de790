# The bars chosen for the floor mid-span of the worked braced trough: diameter (cm) and number per metre.
type Form12.Text2 "1.4"
type Form12.Text3 "6"
type Form12.Text16 "1.4"
type Form12.Text17 "6"
