# Every calculation starts a fresh series at case 1, closing whatever page
# of an earlier one is still open, so that no page shows the values of the
# calculation before.
include "parts/w1_inputs.fs"
click Form2.Command2
expect Form5.Text16 "1"
click Form5.Command1
click Form6.Command1
click Form7.Command3
expect Form5.Text16 "2"
expect Form5.Text11 "429.12"
# The moments page of case 2 is open: it is loaded again, for case 1.
click Form2.Command2
expect-no-message
expect Form5.Text16 "1"
expect Form5.Text11 "432.81"
click Form5.Command1
expect Form6.Text22 "1"
# A page of another series is closed too: the plain lining opens Form3.
click Form2.Option5
click Form2.Command2
expect-closed Form6
expect-open Form3
expect Form3.Text16 "1"
# Pages closed by the engineer: the next calculation starts at case 1 too.
click Form3.Command1
click Form4.Command1
expect Form3.Text16 "2"
close Form3
expect-open Form2
click Form2.Option6
click Form2.Command2
expect Form5.Text16 "1"
