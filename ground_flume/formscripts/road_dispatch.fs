# The road button opens the basic-data form of the road last clicked.
click Form1.Option1
# No road yet: nothing opens, nothing is said.
click Form1.Command2
expect-no-message
expect-closed Form2
expect-closed Form3
# Both boxes ticked, then the plain box cleared: the last click was on the
# plain box, so the plain road it is, although its box shows cleared.
click Form1.Check1
click Form1.Check2
click Form1.Check1
click Form1.Command2
expect-open Form2
expect-closed Form3
expect-no-message
# Switching roads opens the other form; the first stays open as it was.
type Form2.Text1 "2.5"
click Form1.Check2
click Form1.Command2
expect-open Form3
expect-open Form2
expect Form2.Text1 "2.5"
# Showing an open form brings it forward without loading it again.
type Form3.Text1 "4"
click Form1.Command2
expect Form3.Text1 "4"
click Form1.Check1
click Form1.Command2
expect Form2.Text1 "2.5"
# The reinforced box was ticked by its first click and cleared by its
# second; a third click ticks it and a fourth clears it again: the cleared
# box still selects its road.
click Form1.Check2
click Form1.Check2
close Form3
click Form1.Command2
expect-open Form3
expect Form3.Text1 " "
expect-no-message
