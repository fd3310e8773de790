# The pages show the results file the calculation wrote, however the
# project is renamed on the notes form meanwhile: another project's file
# (W1X) is not read, and a name without a file (W1Y) changes nothing. The
# next calculation writes under the name of its press.
include "parts/w1_inputs.fs"
click Form2.Command2
expect Form5.Text11 "432.81"
type Form1.Text1 "W1X"
click Form5.Command1
expect-no-message
expect Form6.Text1(0) "155.17"
expect Form6.Text2(8) "167"
type Form1.Text1 "W1Y"
click Form6.Command1
click Form7.Command3
expect-no-message
expect Form5.Text16 "2"
expect Form5.Text11 "429.12"
click Form2.Command2
expect-no-message
expect Form5.Text16 "1"
expect Form5.Text11 "432.81"
