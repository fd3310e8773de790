# Worked case 1 as a plain lining: the plain series without rock resistance,
# Form3 and Form4 for cases 1 to 3, Form3 and Form10 for case 4, then back
# to the notes form. The loads that do not weigh the lining (q, e) show as
# for the reinforced lining; the allowables are those of C25.
include "parts/w1_inputs.fs"
click Form2.Option5
click Form2.Command2
expect-no-message

# Case 1
expect-open Form3
expect-closed Form4
expect Form3.Text16 "1"
expect Form3.Text20 "1"
expect Form3.Text17 "1"
expect Form3.Text18 "1"
expect Form3.Label41 "·"
expect Form3.Text1(1) "0"
expect Form3.Text1(3) "0"
expect Form3.Text2(1) "-24.32"
expect Form3.Text2(3) "-0.14"
expect Form3.Text3(1) "-90.75"
expect Form3.Text3(3) "-2.17"
expect Form3.Text4(1) "-181.5"
expect Form3.Text4(3) "-10.38"
expect Form3.Text5(1) "-272.25"
expect Form3.Text5(3) "-30.25"
expect Form3.Text6(1) "-338.68"
expect Form3.Text6(3) "-66.47"
expect Form3.Text7(1) "-363"
expect Form3.Text7(3) "-121"
expect Form3.Text8(1) "-363"
expect Form3.Text8(3) "-196"
expect Form3.Text9(1) "-363"
expect Form3.Text9(3) "-289"
expect Form3.Text10(1) "-363"
expect Form3.Text10(3) "-400"
expect Form3.Text15(1) "-363"
expect Form3.Text15(3) "-529"
click Form3.Command1
expect-closed Form3
expect-open Form4
expect Form4.Text22 "1"
expect Form4.Text12 "1"
expect Form4.Text13 "1"
expect Form4.Text14 "2"
expect Form4.Text1(1) "0"
expect Form4.Text2(1) "17.68"
expect Form4.Text3(1) "66"
expect Form4.Text4(1) "132"
expect Form4.Text5(1) "198"
expect Form4.Text6(1) "246.32"
expect Form4.Text7(1) "264"
expect Form4.Text8(1) "264"
expect Form4.Text9(1) "264"
expect Form4.Text10(1) "264"
expect Form4.Text15(1) "264"
expect Form4.Text7(0) "0"
expect Form4.Text7(3) "0"
expect Form4.Text8(0) "0"
expect Form4.Text8(3) "0"
expect Form4.Text9(0) "0"
expect Form4.Text9(3) "0"
expect Form4.Text10(0) "0"
expect Form4.Text10(3) "0"
expect Form4.Text15(0) "0"
expect Form4.Text15(3) "0"
expect Form4.Text19 "635"
expect Form4.Text21 "9153.85"
expect Form4.Label56 "·"
click Form4.Command1
expect-closed Form4

# Case 2
expect-open Form3
expect-closed Form4
expect Form3.Text16 "2"
expect Form3.Text20 "2"
expect Form3.Text17 "2"
expect Form3.Text18 "2"
expect Form3.Label41 "·"
expect Form3.Text1(1) "0"
expect Form3.Text1(3) "0"
expect Form3.Text2(1) "-24.32"
expect Form3.Text2(3) "-0.14"
expect Form3.Text3(1) "-90.75"
expect Form3.Text3(3) "-2.17"
expect Form3.Text4(1) "-181.5"
expect Form3.Text4(3) "-10.38"
expect Form3.Text5(1) "-272.25"
expect Form3.Text5(3) "-30.25"
expect Form3.Text6(1) "-338.68"
expect Form3.Text6(3) "-66.47"
expect Form3.Text7(1) "-363"
expect Form3.Text7(3) "-121"
expect Form3.Text8(1) "-363"
expect Form3.Text8(3) "-196"
expect Form3.Text9(1) "-363"
expect Form3.Text9(3) "-289"
expect Form3.Text10(1) "-363"
expect Form3.Text10(3) "-400"
expect Form3.Text15(1) "-363"
expect Form3.Text15(3) "-529"
click Form3.Command1
expect-closed Form3
expect-open Form4
expect Form4.Text22 "2"
expect Form4.Text12 "2"
expect Form4.Text13 "2"
expect Form4.Text14 "3"
expect Form4.Text1(1) "0"
expect Form4.Text2(1) "17.68"
expect Form4.Text3(1) "66"
expect Form4.Text4(1) "132"
expect Form4.Text5(1) "198"
expect Form4.Text6(1) "246.32"
expect Form4.Text7(1) "264"
expect Form4.Text8(1) "264"
expect Form4.Text9(1) "264"
expect Form4.Text10(1) "264"
expect Form4.Text15(1) "264"
expect Form4.Text7(0) "0"
expect Form4.Text7(3) "0"
expect Form4.Text8(0) "0"
expect Form4.Text8(3) "0"
expect Form4.Text9(0) "0"
expect Form4.Text9(3) "0"
expect Form4.Text10(0) "0"
expect Form4.Text10(3) "0"
expect Form4.Text15(0) "0"
expect Form4.Text15(3) "0"
expect Form4.Text19 "635"
expect Form4.Text21 "9153.85"
expect Form4.Label56 "·"
click Form4.Command1
expect-closed Form4

# Case 3
expect-open Form3
expect-closed Form4
expect Form3.Text16 "3"
expect Form3.Text20 "3"
expect Form3.Text17 "3"
expect Form3.Text18 "3"
expect Form3.Label41 "·"
expect Form3.Text1(1) "0"
expect Form3.Text1(3) "0"
expect Form3.Text2(1) "-24.32"
expect Form3.Text2(3) "-0.14"
expect Form3.Text3(1) "-90.75"
expect Form3.Text3(3) "-2.17"
expect Form3.Text4(1) "-181.5"
expect Form3.Text4(3) "-10.38"
expect Form3.Text5(1) "-272.25"
expect Form3.Text5(3) "-30.25"
expect Form3.Text6(1) "-338.68"
expect Form3.Text6(3) "-66.47"
expect Form3.Text7(1) "-363"
expect Form3.Text7(3) "-121"
expect Form3.Text8(1) "-363"
expect Form3.Text8(3) "-196"
expect Form3.Text9(1) "-363"
expect Form3.Text9(3) "-289"
expect Form3.Text10(1) "-363"
expect Form3.Text10(3) "-400"
expect Form3.Text15(1) "-363"
expect Form3.Text15(3) "-529"
click Form3.Command1
expect-closed Form3
expect-open Form4
expect Form4.Text22 "3"
expect Form4.Text12 "3"
expect Form4.Text13 "3"
expect Form4.Text14 "4"
expect Form4.Text1(1) "0"
expect Form4.Text2(1) "17.68"
expect Form4.Text3(1) "66"
expect Form4.Text4(1) "132"
expect Form4.Text5(1) "198"
expect Form4.Text6(1) "246.32"
expect Form4.Text7(1) "264"
expect Form4.Text8(1) "264"
expect Form4.Text9(1) "264"
expect Form4.Text10(1) "264"
expect Form4.Text15(1) "264"
expect Form4.Text7(0) "0"
expect Form4.Text7(3) "0"
expect Form4.Text8(0) "0"
expect Form4.Text8(3) "0"
expect Form4.Text9(0) "0"
expect Form4.Text9(3) "0"
expect Form4.Text10(0) "0"
expect Form4.Text10(3) "0"
expect Form4.Text15(0) "0"
expect Form4.Text15(3) "0"
expect Form4.Text19 "635"
expect Form4.Text21 "9153.85"
expect Form4.Label56 "·"
click Form4.Command1
expect-closed Form4

# Case 4
expect-open Form3
expect-closed Form4
expect Form3.Text16 "4"
expect Form3.Text20 "4"
expect Form3.Text17 "4"
expect Form3.Text18 "4"
expect Form3.Label41 "·"
expect Form3.Text1(1) "0"
expect Form3.Text1(3) "0"
expect Form3.Text2(1) "-24.32"
expect Form3.Text2(3) "-0.14"
expect Form3.Text3(1) "-90.75"
expect Form3.Text3(3) "-2.17"
expect Form3.Text4(1) "-181.5"
expect Form3.Text4(3) "-10.38"
expect Form3.Text5(1) "-272.25"
expect Form3.Text5(3) "-30.25"
expect Form3.Text6(1) "-338.68"
expect Form3.Text6(3) "-66.47"
expect Form3.Text7(1) "-363"
expect Form3.Text7(3) "-121"
expect Form3.Text8(1) "-363"
expect Form3.Text8(3) "-196"
expect Form3.Text9(1) "-363"
expect Form3.Text9(3) "-289"
expect Form3.Text10(1) "-363"
expect Form3.Text10(3) "-400"
expect Form3.Text15(1) "-363"
expect Form3.Text15(3) "-529"
click Form3.Command1
expect-closed Form3
expect-open Form10
expect Form10.Text1(1) "0"
expect Form10.Text2(1) "17.68"
expect Form10.Text3(1) "66"
expect Form10.Text4(1) "132"
expect Form10.Text5(1) "198"
expect Form10.Text6(1) "246.32"
expect Form10.Text7(1) "264"
expect Form10.Text8(1) "264"
expect Form10.Text9(1) "264"
expect Form10.Text10(1) "264"
expect Form10.Text15(1) "264"
expect Form10.Text7(0) "0"
expect Form10.Text7(3) "0"
expect Form10.Text8(0) "0"
expect Form10.Text8(3) "0"
expect Form10.Text9(0) "0"
expect Form10.Text9(3) "0"
expect Form10.Text10(0) "0"
expect Form10.Text10(3) "0"
expect Form10.Text15(0) "0"
expect Form10.Text15(3) "0"
expect Form10.Text19 "635"
expect Form10.Text21 "9153.85"
expect Form10.Label56 "·"

# Back to the notes form: the page closes, the other forms stay.
click Form10.Command1
expect-closed Form10
expect-open Form1
expect-open Form2
expect-no-message

# A new calculation starts again at case 1.
click Form2.Command2
expect Form3.Text16 "1"
click Form3.Command1
expect Form4.Text14 "2"
click Form4.Command1
click Form3.Command1
click Form4.Command1
click Form3.Command1
click Form4.Command1
click Form3.Command1
expect-open Form10

# The notes form closed by the engineer opens afresh; the end button ends.
close Form1
close Form2
expect-open Form10
click Form10.Command1
expect-open Form1
expect-closed Form10
expect Form1.Text1 " "
click Form1.Command2
click Form2.Command2
expect-message
