# Choosing another project on the notes form and continuing loads the basic
# data afresh for it: an existing project's boxes from its file, a new
# project's starting boxes, and the pages of the project before closed, so
# that the next press never writes one project's inputs into another's file.
# Continuing with the same project only brings the form to the front.
click Form1.Option1
type Form1.Text1 "wall A"
click Form1.Command2
include "parts/worked_wall.fs"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
expect Form2.Text23 "114.3"
click Form2.Command3
expect Form4.Text2 "95.2"
# The same project: the boxes as typed, the check page still open.
type Form2.Text1 "4.6"
click Form1.Command2
expect Form2.Text1 "4.6"
expect Form2.Text23 "114.3"
expect-open Form4
# The existing project B (its file written before the program started).
click Form1.Option2
type Form1.Text1 "wall B"
click Form1.Command2
expect-no-message
expect-closed Form4
expect Form2.Text1 "5"
expect Form2.Text4 "3.2"
expect Form2.Text10 "5.5"
expect Form2.Text23 ""
# The grade and waterstop chosen before stay in force: B computes from its own inputs.
click Form2.Command2
expect-no-message
# Back to A: its file, as its last press wrote it.
type Form1.Text1 "wall A"
click Form1.Command2
expect Form2.Text1 "4.5"
expect Form2.Text23 ""
# A new project C: the starting boxes.
click Form1.Option1
type Form1.Text1 "wall C"
click Form1.Command2
expect-no-message
expect Form2.Text1 " "
expect Form2.Text13 ""
