# What goes wrong goes on: a first run without a choice finds no data file;
# a new project's boxes are not numbers; a zero cross-bar spacing is an
# arithmetic fault that shows nothing; an open Form5 keeps what it showed.
click Form1.Command2
expect-message
expect Form2.Text1 " "
close Form2
click Form1.Option1
click Form1.Command2
expect-no-message
click Form2.Command1
expect-message
expect-closed Form5
include "parts/case_a.fs"
click Form2.Option3
type Form2.Text15 "0"
click Form2.Command1
expect-message
expect-closed Form5
type Form2.Text15 "4"
click Form2.Command1
expect-no-message
expect Form5.Text23 "2811.1"
# A new computation shows its own numbers on the open Form5, never those of
# the computation before.
type Form2.Text6 "2.5"
click Form2.Command1
expect-no-message
expect Form5.Text23 "2655.45"
# Closed and computed again, it shows the new numbers: both depths alike.
close Form5
click Form2.Command1
expect Form5.Text23 "2655.45"
expect Form5.Text2 "2655.45"
