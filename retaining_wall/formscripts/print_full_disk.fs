# A print that cannot be written whole (its file is on a full disk: the
# setup links the first print's file to /dev/full) says so; the next one
# comes out.
click Form1.Option2
type Form1.Text1 "W"
click Form1.Command2
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-no-message
expect Form2.Text20 "1.18"
click Form2.Command1
expect-message
click Form2.Command1
expect-no-message
