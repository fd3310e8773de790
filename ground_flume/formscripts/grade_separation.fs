# Each basic-data form keeps the grade of its own options: a grade chosen on
# one form does not pass the other's guard nor enter its computation.
click Form1.Option1
type Form1.Text1 "flume G"
click Form1.Check2
click Form1.Command2
click Form1.Check1
click Form1.Command2
expect-open Form2
expect-open Form3
# Grade only on the reinforced form: the plain compute saves its boxes and
# returns silently.
click Form3.Option2
include "parts/plain_flume.fs"
click Form2.Command2
expect-no-message
expect Form2.Text13 ""
expect Form2.Text16 ""
# Its own grade makes it compute, with ft = 110 N/cm2 of C20, not the
# reinforced form's 1.1 MPa.
click Form2.Option2
click Form2.Command2
expect-no-message
expect Form2.Text16 "47.59"
# The reinforced form designs with its own C20 (wall 5.67 cm2), not with
# the C30 clicked last on the plain form (5.62 cm2).
click Form2.Option4
include "parts/reinforced_flume.fs"
click Form3.Command2
expect-no-message
expect Form3.Text10 "42.91"
expect Form3.Text11 "5.67"
click Form3.Option3
click Form3.Command2
expect Form3.Text11 "5.64"
# The plain form, computed again, keeps its C30 (143 N/cm2): 41.74 cm.
click Form2.Command2
expect Form2.Text16 "41.74"
# The saved files: the plain press wrote pravik1.dat although it computed
# nothing the first time; reopening restores both forms.
close Form2
close Form3
click Form1.Option2
click Form1.Check1
click Form1.Command2
expect-no-message
expect Form2.Text1 "3"
expect Form2.Text7 "1.65"
click Form1.Check2
click Form1.Command2
expect-no-message
expect Form3.Text9 "40"
