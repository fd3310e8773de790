# Case W1: the notes page, the basic data typed on ostrelform4 and the grade.
click ostrelform1.Command3
expect-open Form3
click Form3.Option1
type Form3.Text1 "w1"
click Form3.Command3
expect-open ostrelform4
expect ostrelform4.Label11 "γ"
type ostrelform4.Text4 "2"
expect ostrelform4.Text5 "1"
type ostrelform4.Text1 "4"
type ostrelform4.Text2 "10.8"
type ostrelform4.Text3 "0.9"
type ostrelform4.Text5 "1"
type ostrelform4.Text6 "1"
type ostrelform4.Text8 "20"
type ostrelform4.Text9 "0.9"
type ostrelform4.Text15 "5"
type ostrelform4.Text20 "0.35"
type ostrelform4.Text13 "6"
type ostrelform4.Text14 "8"
type ostrelform4.Text16 "4.5"
type ostrelform4.Text17 "4.1"
type ostrelform4.Text18 "20"
type ostrelform4.Text19 "18"
type ostrelform4.Text35 "3"
type ostrelform4.Text11 "3"
type ostrelform4.Text34 "3"
type ostrelform4.Text37 "2"
type ostrelform4.Text10 "1.2"
type ostrelform4.Text7 "26"
click ostrelform4.Option3
