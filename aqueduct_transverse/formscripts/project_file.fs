# Reopening saved projects: a and t4 go to their own boxes although the
# record holds t4 first; S and d likewise; the K texts come back as typed.
# A project without files is named in a message and its forms open blank.
click Form1.Option2
type Form1.Text1 "none"
click Form1.Command2
expect-message
expect Form2.Text1 " "
expect Form2.Text8 " "
click Form1.Command3
expect-message
expect Form3.Text1 " "
close Form2
close Form3
type Form1.Text1 "demo"
click Form1.Command2
expect-no-message
expect Form2.Text1 "2.5"
expect Form2.Text2 "3"
expect Form2.Text3 "2"
expect Form2.Text4 "0.3"
expect Form2.Text5 "0.35"
expect Form2.Text27 "0.8"
expect Form2.Text28 "0.12"
expect Form2.Text29 "2.5"
expect Form2.Text8 "1.20"
expect Form2.Text11 "1.150"
expect Form2.Text6 " "
# The grade is not stored: chosen again, the saved trough computes as typed.
click Form2.Option2
click Form2.Command1
expect-no-message
expect Form2.Text6 "27.802"
expect Form2.Text21 "-24.726"
click Form1.Command3
expect-no-message
expect Form3.Text1 "3.4"
expect Form3.Text4 "0.3"
expect Form3.Text5 "0.25"
expect Form3.Text27 "0.3"
expect Form3.Text28 "0.2"
expect Form3.Text29 "2.4"
expect Form3.Text8 "1.2 "
expect Form3.Text11 "1.05"
