# The basic data of a project kept in its file (see basic_data.check.cmake):
# without a grade the press writes the file and shows nothing; ho typed 1.50
# is kept as typed, the other boxes come back in their shortest form; on
# reading, the opening-count rule runs when Text4 is filled, and Text5,
# Text6 and Text34 still end with the file's values.
click ostrelform1.Command3
click Form3.Option1
type Form3.Text1 "p"
click Form3.Command3
type ostrelform4.Text4 "4"
expect ostrelform4.Text5 "3"
expect ostrelform4.Text6 " "
type ostrelform4.Text6 "0.80"
type ostrelform4.Text4 "6"
expect ostrelform4.Text5 "3"
type ostrelform4.Text4 "1"
expect ostrelform4.Text5 "0"
expect ostrelform4.Text6 "0"
expect ostrelform4.Text34 "0"
type ostrelform4.Text4 "3"
expect ostrelform4.Text5 "2"
type ostrelform4.Text5 "1"
type ostrelform4.Text6 "0.80"
type ostrelform4.Text1 "3"
type ostrelform4.Text2 "8"
type ostrelform4.Text3 "0.8"
type ostrelform4.Text8 "18"
type ostrelform4.Text9 "0.6"
type ostrelform4.Text15 "4"
type ostrelform4.Text20 "0.4"
type ostrelform4.Text13 "4"
type ostrelform4.Text14 "6"
type ostrelform4.Text16 "3"
type ostrelform4.Text17 "3"
type ostrelform4.Text18 "10"
type ostrelform4.Text19 "8"
type ostrelform4.Text11 "1.50"
type ostrelform4.Text34 "1"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
type ostrelform4.Text10 "1.2"
type ostrelform4.Text7 "30"
click ostrelform4.Command3
expect-no-message
expect-closed ostrelform5
close ostrelform4
click Form3.Option2
click Form3.Command3
expect-no-message
expect ostrelform4.Text4 "3"
expect ostrelform4.Text5 "1"
expect ostrelform4.Text6 "0.8"
expect ostrelform4.Text11 "1.50"
expect ostrelform4.Text34 "1"
expect ostrelform4.Text7 "30"
