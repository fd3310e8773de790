# A new project's compute press writes the data file even without a grade;
# reopening the project as existing restores all 17 boxes.
expect-open Form1
expect Form1.Text1 " "
click Form1.Option1
type Form1.Text1 "wall A"
click Form1.Command2
expect-open Form2
expect-no-message
expect Form2.Label18 "φ"
expect Form2.Text1 " "
expect Form2.Text13 ""
type Form2.Text1 "5"
type Form2.Text2 ".3"
type Form2.Text3 "0.5"
type Form2.Text4 "3.2"
type Form2.Text5 "0.5"
type Form2.Text6 "0.3"
type Form2.Text7 "1"
type Form2.Text8 "0.5"
type Form2.Text9 "4.7"
type Form2.Text10 " 5.5 "
type Form2.Text11 "2"
type Form2.Text12 "18"
type Form2.Text13 "20"
type Form2.Text14 "10"
type Form2.Text15 "30"
type Form2.Text16 "0.4"
type Form2.Text17 "+1.2"
click Form2.Command2
expect-no-message
# no grade: nothing is shown
expect Form2.Text20 ""
close Form2
expect-closed Form2
expect-open Form1
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form2.Text1 "5"
expect Form2.Text2 "0.3"
expect Form2.Text3 "0.5"
expect Form2.Text4 "3.2"
expect Form2.Text5 "0.5"
expect Form2.Text6 "0.3"
expect Form2.Text7 "1"
expect Form2.Text8 "0.5"
expect Form2.Text9 "4.7"
expect Form2.Text10 "5.5"
expect Form2.Text11 "2"
expect Form2.Text12 "18"
expect Form2.Text13 "20"
expect Form2.Text14 "10"
expect Form2.Text15 "30"
expect Form2.Text16 "0.4"
expect Form2.Text17 "1.2"
# Form4 shown before any compute that passed the guard: no thickness and no
# moment (the thicknesses in m as read are no section's), and its check
# asks for a compute first.
click Form2.Command3
expect-open Form4
expect Form4.Text1 " "
expect Form4.Text2 " "
expect Form4.Text5 " "
expect Form4.Text6 " "
expect Form4.Text9 " "
expect Form4.Text10 " "
expect Form4.Text3 ""
click Form4.Command2
expect-message "请先完成前面的计算"
# Showing an open form only brings it forward.
type Form4.Text1 "7"
click Form2.Command3
expect Form4.Text1 "7"
# A different project name is a different file: a new project never reads.
# Continuing with it closes the check page of the project before, though
# its basic data were closed first; shown again, it is the new project's.
type Form1.Text1 "wall B"
click Form1.Option1
close Form2
expect-open Form4
click Form1.Command2
expect-no-message
expect Form2.Text1 " "
expect-closed Form4
click Form2.Command3
expect Form4.Text1 " "
click Form4.Command3
expect-ended
