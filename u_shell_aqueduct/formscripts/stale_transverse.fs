# The transverse analysis belongs to the inputs it was computed from. After
# the basic data are computed anew, the force pages left open close, the
# pages reached from them show nothing of the earlier analysis, and the
# shell design asks for the transverse analysis first; once pressed, they
# show the new one.
click Form1.Option1
click Form1.Command2
include "parts/case_a.fs"
click Form2.Option3
click Form2.Command1
click Form5.Command4
expect-no-message
expect Form3.Text13(7) "-58.438"
type Form2.Text6 "2.5"
click Form2.Command1
expect-no-message
# Form5, open, shows this compute's beam, not the one before (2811.1,
# 4557.9): the check water depth is now the design one.
expect Form5.Text23 "2655.45"
expect Form5.Text2 "2655.45"
expect Form5.Text27 "4302.2"
# Form3, whose analysis was of the inputs before, is closed; the pages
# after it open empty.
expect-closed Form3
click Form5.Command4
expect-no-message
expect Form3.Text13(7) "-53.49"
# With the check water depth now equal to the design one, the check-depth
# page shows the design-depth numbers of the new analysis (as Form8 of the
# worked case does).
click Form3.Command2
expect Form6.Text13(7) "-58.46"
