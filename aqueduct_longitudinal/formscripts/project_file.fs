# The project file "zembrol.dat": written at every compute press before the
# guard, read back by an existing project, never read by a new one.
# An existing project without a file: a message, the boxes stay blank.
click Form1.Option2
type Form1.Text1 "trough A"
click Form1.Command2
expect-message
expect-open Form2
expect Form2.Text1 " "
close Form2
# New project: nothing is read. A press with everything but the section
# shape writes the file and shows nothing.
click Form1.Option1
click Form1.Command2
expect-no-message
type Form2.Text1 "2"
type Form2.Text2 "2"
type Form2.Text3 "1.5"
type Form2.Text4 "0.25"
type Form2.Text5 "0.25"
type Form2.Text6 "0.15"
type Form2.Text27 "0.8"
type Form2.Text28 "0.12"
type Form2.Text29 "2.5"
type Form2.Text7 "5"
type Form2.Text9 "0.2"
type Form2.Text10 "0.3"
type Form2.Text12 "10"
type Form2.Text13 "5"
type Form2.Text14 "0.2"
type Form2.Text8 "1.35"
type Form2.Text11 "1.15"
click Form2.Option2
click Form2.Command1
expect-no-message
expect Form2.Text15 ""
expect Form2.Text17 ""
# Without a section option the results forms cannot be reached either.
click Form2.Command5
expect-closed Form3
expect-closed Form5
# Reopening the project restores every box, t4 and Lc each in its own box
# although the file holds them the other way round.
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "2"
expect Form2.Text2 "2"
expect Form2.Text3 "1.5"
expect Form2.Text4 "0.25"
expect Form2.Text5 "0.25"
expect Form2.Text6 "0.15"
expect Form2.Text27 "0.8"
expect Form2.Text28 "0.12"
expect Form2.Text29 "2.5"
expect Form2.Text7 "5"
expect Form2.Text9 "0.2"
expect Form2.Text10 "0.3"
expect Form2.Text12 "10"
expect Form2.Text13 "5"
expect Form2.Text14 "0.2"
expect Form2.Text8 "1.35"
expect Form2.Text11 "1.15"
# A form shown again draws no option as chosen, but the grade chosen before
# stays in force: choosing the section alone now passes the guard. The
# walkways (2 x 0.8 x 0.12), the crowd and five cross-bars add to the loads.
click Form2.Option5
click Form2.Command1
expect-no-message
expect Form2.Text15 "1095.9"
expect Form2.Text16 "970.9"
expect Form2.Text17 "1178.7"
expect Form2.Text19 "1041.2"
click Form2.Command5
expect-open Form5
expect-closed Form3
expect Form5.Text23 "1178.7"
# A safety factor of 0 stops the press after the file was written: the
# boxes keep the last results.
type Form2.Text11 "0"
click Form2.Command1
expect-no-message
expect Form2.Text17 "1178.7"
close Form2
click Form1.Command2
expect Form2.Text11 "0"
# No project name: the file is the bare stem.
type Form1.Text1 ""
close Form2
click Form1.Command2
expect-message
click Form1.Option1
close Form2
click Form1.Command2
expect-no-message
include "parts/worked_trough.fs"
type Form2.Text1 "3"
click Form2.Command1
expect-no-message
close Form2
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "3"
