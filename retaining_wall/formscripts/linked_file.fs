# A data file that is a link to a record in another folder: read through
# the link, and a compute press writes through it (the check sees the link
# kept and the new record in its target).
click Form1.Option2
type Form1.Text1 "P"
click Form1.Command2
expect-no-message
expect Form2.Text1 "4.5"
type Form2.Text1 "5"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
close Form2
click Form1.Command2
expect Form2.Text1 "5"
