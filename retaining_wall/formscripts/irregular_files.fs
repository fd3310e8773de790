# Data files that hold no record (the setup made them): each is reported at
# once, naming the file, and the form opens with its starting boxes.
click Form1.Option2
# More than any record can hold: 2 MB of commas.
type Form1.Text1 "Big"
click Form1.Command2
expect-message
expect-open Form2
expect Form2.Text1 " "
close Form2
# A link to an endless device.
type Form1.Text1 "Zero"
click Form1.Command2
expect-message
expect Form2.Text1 " "
close Form2
# A folder.
type Form1.Text1 "Folder"
click Form1.Command2
expect-message
expect Form2.Text1 " "
close Form2
# A pipe: opening it never waits for a writer.
type Form1.Text1 "Pipe"
click Form1.Command2
expect-message
expect Form2.Text1 " "
close Form2
# A link that leads back to itself says so.
type Form1.Text1 "Loop"
click Form1.Command2
expect-message "无法读取：链接循环"
expect Form2.Text1 " "
close Form2
# A record saved with a byte-order mark reads as without it.
type Form1.Text1 "Bom"
click Form1.Command2
expect-no-message
expect Form2.Text1 "4.5"
expect Form2.Text2 "0.3"
expect Form2.Text17 "1.2"
# A compute press under the pipe's name does not replace the pipe (the
# check sees it is still one) and shows no result.
type Form1.Text1 "Pipe"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-message
expect Form2.Text20 ""
# A compute press under the looping link's name says so and leaves the link
# (the check sees it).
type Form1.Text1 "Loop"
click Form2.Command2
expect-message "无法写入：链接循环"
expect Form2.Text20 ""
