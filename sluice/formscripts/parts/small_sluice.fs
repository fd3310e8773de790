# A small sluice of two openings with one pier (L1 4 m, L2 6 m, B 8 m),
# grade C20, for the block-file and stability examples; the block counts
# are typed by the script that includes it.
click ostrelform1.Command3
click Form3.Option1
type Form3.Text1 "p"
click Form3.Command3
type ostrelform4.Text4 "2"
type ostrelform4.Text1 "3"
type ostrelform4.Text2 "8"
type ostrelform4.Text3 "0.8"
type ostrelform4.Text6 "0.8"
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
type ostrelform4.Text11 "1"
type ostrelform4.Text10 "1.2"
type ostrelform4.Text7 "30"
click ostrelform4.Option2
