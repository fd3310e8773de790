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
# A pipe: opening it never waits for a writer, and a compute press does
# not replace it (the check sees it is still a pipe).
type Form1.Text1 "Pipe"
click Form1.Command2
expect-message
expect Form2.Text1 " "
type Form2.Text1 "4.5"
type Form2.Text2 "0.3"
type Form2.Text3 "0.5"
type Form2.Text4 "2.5"
type Form2.Text5 "0.5"
type Form2.Text6 "0.3"
type Form2.Text7 "1.0"
type Form2.Text8 "0.5"
type Form2.Text9 "4.0"
type Form2.Text10 "5.0"
type Form2.Text11 "2.0"
type Form2.Text12 "18"
type Form2.Text13 "20"
type Form2.Text14 "10"
type Form2.Text15 "30"
type Form2.Text16 "0.4"
type Form2.Text17 "1.2"
click Form2.Option3
click Form2.Option5
click Form2.Command2
expect-message
expect Form2.Text20 ""
close Form2
# A record saved with a byte-order mark reads as without it.
type Form1.Text1 "Bom"
click Form1.Command2
expect-no-message
expect Form2.Text1 "4.5"
expect Form2.Text2 "0.3"
expect Form2.Text17 "1.2"
