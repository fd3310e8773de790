# The trough with cross-bars: a wall of no height, a frame of no span
# (t1 + B = 0), or wall and floor both of no thickness leave the moment
# distribution nothing to divide by. The message says division by zero, and
# the forces of the last good press are emptied from the form.
click Form1.Option1
type Form1.Text1 "demo"
click Form1.Command3
include "parts/trough_b.fs"
click Form3.Option1
click Form3.Command1
expect-no-message
expect Form3.Text6 "31.44"
type Form3.Text1 "0"
click Form3.Command1
expect-message "除数为零"
expect Form3.Text6 ""
type Form3.Text1 "3.4"
type Form3.Text4 "-3"
click Form3.Command1
expect-message "除数为零"
expect Form3.Text6 ""
type Form3.Text4 "0.3"
type Form3.Text5 "0"
type Form3.Text27 "0"
click Form3.Command1
expect-message "除数为零"
expect Form3.Text6 ""
# Either thickness alone is computed.
type Form3.Text27 "0.3"
click Form3.Command1
expect-no-message
