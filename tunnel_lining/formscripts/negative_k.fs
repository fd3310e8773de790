# A negative rock resistance coefficient is refused with a message after the
# data file is written: nothing is computed, no results file is written and
# no page opens.
include "parts/w1_inputs.fs"
type Form2.Text6 "-1"
click Form2.Command2
expect-message
expect-closed Form5
expect-closed Form3
expect-closed Form11
expect-closed Form14
# Plain concrete: the same.
click Form2.Option5
click Form2.Command2
expect-message
expect-closed Form3
