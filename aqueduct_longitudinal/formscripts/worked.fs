# The worked trough: H 2, B 2, h 1.5, t1 0.25, t2 0.25, t3 0.15, no walkway,
# no cross-bars, haunch 0.2, span 10, a 5 cm, C20, Kbas 1.35, Kacc 1.15.
click Form1.Option1
type Form1.Text1 "span 1"
click Form1.Command2
expect-no-message
expect Form2.Text1 " "
include "parts/worked_trough.fs"
click Form2.Option1
click Form2.Option4
click Form2.Command1
expect-no-message
expect Form2.Text15 "957.8"
expect Form2.Text16 "832.8"
expect Form2.Text17 "1030.7"
expect Form2.Text19 "893.2"
# Inverted T: the upper table shows the design of both cases.
click Form2.Command5
expect-open Form3
expect-closed Form5
expect Form3.Text23 "1030.7"
expect Form3.Text24 "18.58"
expect Form3.Text25 "0.21"
expect Form3.Text7 "893.2"
expect Form3.Text6 "18.91"
expect Form3.Text5 "0.21"
expect Form3.Text2 ""
expect Form3.Text4 ""
type Form3.Text2 "2.5"
type Form3.Text3 "10"
type Form3.Text16 "2.5"
type Form3.Text17 "10"
click Form3.Command2
expect-no-message
expect Form3.Text4 "957.8"
expect Form3.Text13 "101.9"
expect Form3.Text14 "0.827"
expect Form3.Text15 "1.309"
expect Form3.Text22 "0.135"
expect Form3.Text18 "832.8"
expect Form3.Text11 "1.309"
# The typed bars do not replace the designed steel.
expect Form3.Text24 "18.58"
close Form3
click Form2.Command5
expect Form3.Text24 "18.58"
expect Form3.Text6 "18.91"
expect Form3.Text2 ""
# Rectangle: the same moments and bars, a narrower section.
click Form2.Option5
click Form2.Command5
expect-open Form3
expect-open Form5
expect Form5.Text24 "18.58"
type Form5.Text2 "2.5"
type Form5.Text3 "10"
type Form5.Text16 "2.5"
type Form5.Text17 "10"
click Form5.Command2
expect-no-message
expect Form5.Text13 "101.9"
expect Form5.Text14 "1.898"
expect Form5.Text15 "1.309"
expect Form5.Text22 "0.088"
# The sketch, then printing both results forms.
click Form2.Command4
expect-open Form4
click Form5.Command1
click Form2.Command2
expect-no-message
click Form5.Command3
expect-ended
