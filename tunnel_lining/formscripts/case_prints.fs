# The case-2 page of every kind printed, in each of the four series: each
# print must read back the case it shows, once, where a caption holds a case
# box (case_prints.check.cmake reads them).
include "parts/w1_inputs.fs"
click Form2.Option5
click Form2.Command2
click Form3.Command1
click Form4.Command1
expect Form3.Text16 "2"
click Form3.Command2
click Form3.Command1
click Form4.Command2

click Form2.Option6
click Form2.Command2
click Form5.Command1
click Form6.Command1
click Form7.Command3
expect Form5.Text16 "2"
click Form5.Command2
click Form5.Command1
click Form6.Command2
click Form6.Command1
click Form7.Command1
expect-no-message

include "parts/w2_inputs.fs"
click Form2.Command2
click Form11.Command1
click Form12.Command1
expect Form11.Text16 "2"
click Form11.Command2
click Form11.Command1
click Form12.Command2

click Form2.Option6
click Form2.Command2
click Form14.Command1
click Form15.Command1
click Form16.Command3
expect Form14.Text16 "2"
click Form14.Command2
click Form14.Command1
click Form15.Command2
click Form15.Command1
click Form16.Command1
expect-no-message
