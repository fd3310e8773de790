# A force page that is open shows what each press of the transverse button
# computes; the basic data computed anew close it, its analysis being of the
# inputs before, and the transverse button shows it with the new analysis.
# With the check water depth equal to the design one, the check-depth page
# shows the design-depth numbers.
click Form1.Option1
click Form1.Command2
include "parts/case_a.fs"
click Form2.Option3
click Form2.Command1
click Form5.Command4
expect Form3.Text13(7) "-58.438"
click Form5.Command4
expect-no-message
expect Form3.Text13(7) "-58.438"
type Form2.Text6 "2.5"
click Form2.Command1
expect-no-message
expect-closed Form3
click Form5.Command4
expect-no-message
expect Form3.Text13(7) "-53.49"
expect Form3.Text2(0) "5.413"
expect Form3.Text12(7) "2.968"
