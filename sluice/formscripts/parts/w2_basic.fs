# Case W2: the notes page, the basic data typed on ostrelform4 and the grade.
click ostrelform1.Command3
expect-open Form3
click Form3.Option1
type Form3.Text1 "w2"
click Form3.Command3
expect-open ostrelform4
expect ostrelform4.Label11 "γ"
type ostrelform4.Text4 "4"
expect ostrelform4.Text5 "3"
type ostrelform4.Text1 "6"
type ostrelform4.Text2 "28.2"
type ostrelform4.Text3 "1.5"
type ostrelform4.Text5 "3"
type ostrelform4.Text6 "0.8"
type ostrelform4.Text8 "18.5"
type ostrelform4.Text9 "0.9"
type ostrelform4.Text15 "6.5"
type ostrelform4.Text20 "0.5"
type ostrelform4.Text13 "9"
type ostrelform4.Text14 "9"
type ostrelform4.Text16 "5"
type ostrelform4.Text17 "5"
type ostrelform4.Text18 "25"
type ostrelform4.Text19 "8"
type ostrelform4.Text35 "3"
type ostrelform4.Text11 "2.5"
type ostrelform4.Text34 "4"
type ostrelform4.Text37 "3"
type ostrelform4.Text10 "1.25"
type ostrelform4.Text7 "32"
click ostrelform4.Option2
