# Continuing with another project on one road closes every form of the
# project before on both: no press writes one project's boxes into the
# other's file. A name typed without continuing changes nothing open.
# Project A computed on the reinforced road, its check page open.
click Form1.Option1
type Form1.Text1 "flume A"
click Form1.Check2
click Form1.Command2
include "parts/reinforced_flume.fs"
click Form3.Option3
click Form3.Command2
expect-no-message
click Form3.Command4
expect-open Form4
expect Form4.Text1 "40"
# The existing project B chosen and named, not continued with.
click Form1.Option2
type Form1.Text1 "flume B"
expect Form3.Text1 "3"
expect Form4.Text1 "40"
# Continued on the plain road: B's boxes from its file, A's forms closed.
click Form1.Check1
click Form1.Command2
expect-no-message
expect Form2.Text1 "3.5"
expect-closed Form3
expect-closed Form4
click Form2.Option2
click Form2.Command2
expect-no-message
# The reinforced road: B's boxes, which its press writes back.
click Form1.Check2
click Form1.Command2
expect-no-message
expect Form3.Text1 "3.5"
expect-open Form2
click Form3.Option3
click Form3.Command2
expect-no-message
# A new name typed without continuing: a press writes the boxes as they
# stand under it, whose they are from then on. Continuing with it on that
# road brings the form to the front as it is, and closes B's on the other.
click Form1.Option1
type Form1.Text1 "flume C"
expect-open Form3
click Form2.Command2
expect-no-message
click Form1.Check1
click Form1.Command2
expect-no-message
expect Form2.Text1 "3.5"
expect-closed Form3
