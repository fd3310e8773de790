# Walls of no height (H = r'): the springing is the wall foot, and the
# lining computes; every page of the series opens without a message.
include "parts/w1_inputs.fs"
type Form2.Text2 "2.5"
click Form2.Command2
expect-no-message
expect-open Form5
expect Form5.Text16 "1"
click Form5.Command1
expect-no-message
click Form6.Command1
expect-no-message
expect-open Form7
