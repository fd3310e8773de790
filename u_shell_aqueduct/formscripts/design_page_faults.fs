# A section design page whose design faults as it loads is not shown: the
# message, and the page whose button showed it stays as it was; every press
# of that button designs afresh and faults again. A safety factor far too
# large for the design computes through the basic data and the transverse
# analysis: that of the check water depth faults Form9's design, that of the
# design water depth Form10's.
click Form1.Option1
type Form1.Text1 "溢出"
click Form1.Command2
expect-no-message
include "parts/case_a.fs"
type Form2.Text30 "1e30"
click Form2.Option3
click Form2.Command1
expect-no-message
expect Form5.Text27 "4.340833E+33"
click Form5.Command4
click Form3.Command2
click Form6.Command2
click Form7.Command2
expect-no-message
expect Form8.Text13(7) "-58.46"
click Form8.Command2
expect-message "数值溢出"
expect-closed Form9
expect-open Form8
expect Form8.Text13(7) "-58.46"
click Form8.Command2
expect-message "数值溢出"
expect-closed Form9
# Form10 after a Form9 that designs.
type Form2.Text30 "1.05"
type Form2.Text18 "1e30"
click Form2.Command1
expect-no-message
expect-closed Form8
click Form5.Command4
click Form3.Command2
click Form6.Command2
click Form7.Command2
click Form8.Command2
expect-no-message
expect Form9.Text7 "588"
click Form9.Command2
expect-message "数值溢出"
expect-closed Form10
expect Form9.Text7 "588"
# Closed and shown again, Form9 designs afresh; Form10 still faults.
close Form9
click Form8.Command2
expect-no-message
expect Form9.Text7 "588"
click Form9.Command2
expect-message "数值溢出"
expect-closed Form10
expect-open Form9
