# A message is checked by what it holds: the file the load could not read.
click Form1.Option2
type Form1.Text1 "nothing here"
click Form1.Command2
expect-message "nothing heredrelmar.dat"
# Each message is taken once; one that was not shown is reported with what was.
click Form1.Command2
expect-message "no such words"
close Form2
click Form1.Command2
expect-message "no such words"
