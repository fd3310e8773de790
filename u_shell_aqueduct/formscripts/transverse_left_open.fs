# Case A's transverse results left open while case B is computed: the
# compute closes them, and the transverse button then shows B's forces,
# never A's (5.413 and -22.841 were case A's).
click Form1.Option1
click Form1.Command2
include "parts/case_a.fs"
click Form2.Option3
click Form2.Command1
click Form5.Command4
expect-no-message
expect Form3.Text2(0) "5.413"
expect Form3.Text1(7) "-22.841"
include "parts/case_b.fs"
click Form2.Command1
expect-no-message
expect-closed Form3
click Form5.Command4
expect-no-message
expect Form3.Text2(0) "3.98"
expect Form3.Text1(7) "-23.188"
