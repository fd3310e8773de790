# A 244-byte project name with the 11-byte stem makes a 255-byte file name,
# the longest a folder holds: it can be saved and opened again.
click Form1.Option2
type Form1.Text1 "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"
click Form1.Command2
expect-no-message
expect Form2.Text1 "9"
type Form2.Text1 "4.5"
click Form2.Command2
expect-no-message
close Form2
click Form1.Command2
expect-no-message
expect Form2.Text1 "4.5"
expect Form2.Text17 "1.2"
# One byte more is refused by the file system, with a message that says so,
# on saving and on opening.
type Form1.Text1 "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"
click Form2.Command2
expect-message "文件名太长"
close Form2
click Form1.Command2
expect-message "无法读取：文件名太长"
