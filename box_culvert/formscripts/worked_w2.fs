# Worked case W2: vehicle on a shallow fill, no internal head, C20: the
# compression branch; the upper haunch governs the wall (|M3,k| 21.03 >
# |M4,k| 14.70; W1 covers the lower haunch). Every box the hand check gives,
# through Form2, Form3, Form4 and Form5; the data file is checked byte for
# byte by worked_w2.check.cmake.
click Form1.Option1
type Form1.Text1 "w2"
click Form1.Command2
expect-no-message
include "parts/w2.fs"
click Form2.Command2
expect-no-message
# The section forces, characteristic and design.
expect Form2.Text11 "27.42"
expect Form2.Text10 "35.24"
expect Form2.Text12 "5.47"
expect Form2.Text21 "5.23"
expect Form2.Text13 "63.93"
expect Form2.Text22 "77.17"
expect Form2.Text14 "36.21"
expect Form2.Text23 "48.76"
expect Form2.Text15 "31.67"
expect Form2.Text24 "41.25"
expect Form2.Text16 "-4.44"
expect Form2.Text29 "-6.72"
expect Form2.Text17 "43.95"
expect Form2.Text30 "54.64"
expect Form2.Text18 "31.25"
expect Form2.Text31 "43.41"
expect Form2.Text19 "-21.03"
expect Form2.Text32 "-26.53"
expect Form2.Text25 "-14.7"
expect Form2.Text33 "-18.06"
expect Form2.Text26 "-4"
expect Form2.Text34 "-3.38"
expect Form2.Text27 "104.4"
expect Form2.Text35 "128.47"
expect Form2.Text28 "86.44"
expect Form2.Text36 "109.61"

# Form3: the design of its two sections as loaded, then the crack checks.
click Form2.Command3
expect-open Form3
expect Form3.Text23 "54.64"
expect Form3.Text7 "-6.72"
expect Form3.Text19 "43.41"
expect Form3.Text20 "43.41"
expect Form3.Text24 "7.23"
expect Form3.Text6 "4.65"
expect Form3.Text1 "4.65"
expect Form3.Text27 "4.65"
expect Form3.Text25 "0.23"
expect Form3.Text5 "0.15"
expect Form3.Text8 "0.15"
expect Form3.Text28 "0.15"
type Form3.Text2 "1.6"
type Form3.Text3 "6"
type Form3.Text16 "1.2"
type Form3.Text17 "5"
click Form3.Command2
expect-no-message
expect Form3.Text4 "43.95"
expect Form3.Text18 "-4.44"
expect Form3.Text21 "31.3"
expect Form3.Text26 "31.251"
expect Form3.Text13 "123"
expect Form3.Text9 "13.4"
expect Form3.Text14 "1.119"
expect Form3.Text10 "0.071"
expect Form3.Text15 "1.309"
expect Form3.Text11 "1.309"
expect Form3.Text22 "0.128"
expect Form3.Text12 "0.013"
expect Form3.Text2 "1.6"
expect Form3.Text3 "6"
expect Form3.Text16 "1.2"
expect Form3.Text17 "5"

# Form4: the design of its two sections as loaded, then the crack checks.
click Form3.Command3
expect-open Form4
expect Form4.Text23 "77.17"
expect Form4.Text7 "5.23"
expect Form4.Text19 "48.76"
expect Form4.Text20 "48.76"
expect Form4.Text24 "7.37"
expect Form4.Text6 "6.15"
expect Form4.Text1 "6.15"
expect Form4.Text27 "6.15"
expect Form4.Text25 "0.18"
expect Form4.Text5 "0.15"
expect Form4.Text8 "0.15"
expect Form4.Text28 "0.15"
type Form4.Text2 "1.6"
type Form4.Text3 "6"
type Form4.Text16 "1.4"
type Form4.Text17 "5"
click Form4.Command2
expect-no-message
expect Form4.Text4 "63.93"
expect Form4.Text18 "5.47"
expect Form4.Text21 "36.2"
expect Form4.Text26 "36.215"
expect Form4.Text13 "135.1"
expect Form4.Text9 "8.7"
expect Form4.Text14 "0.99"
expect Form4.Text10 "0.044"
expect Form4.Text15 "1.309"
expect Form4.Text11 "1.309"
expect Form4.Text22 "0.141"
expect Form4.Text12 "0.009"
expect Form4.Text2 "1.6"
expect Form4.Text3 "6"
expect Form4.Text16 "1.4"
expect Form4.Text17 "5"

# Form5: the design of its two sections as loaded (the haunch column the
# upper haunch's, with M3 and N_AB), then the crack checks.
click Form4.Command3
expect-open Form5
expect Form5.Text23 "-3.38"
expect Form5.Text7 "-26.53"
expect Form5.Text19 "119.04"
expect Form5.Text20 "109.61"
expect Form5.Text24 "3.9"
expect Form5.Text6 "3.9"
expect Form5.Text1 "3.9"
expect Form5.Text27 "3.9"
expect Form5.Text25 "0.15"
expect Form5.Text5 "0.15"
expect Form5.Text8 "0.15"
expect Form5.Text28 "0.15"
type Form5.Text2 "1.2"
type Form5.Text3 "5"
type Form5.Text16 "1.6"
type Form5.Text17 "6"
click Form5.Command2
expect-no-message
expect Form5.Text4 "-4"
expect Form5.Text18 "-21.03"
expect Form5.Text21 "95.42"
expect Form5.Text26 "86.442"
expect Form5.Text13 "21.4"
expect Form5.Text9 "49.3"
expect Form5.Text14 "-0.032"
expect Form5.Text10 "0.597"
expect Form5.Text15 "1.309"
expect Form5.Text11 "1.309"
expect Form5.Text22 "0.021"
expect Form5.Text12 "0.051"
expect Form5.Text2 "1.2"
expect Form5.Text3 "5"
expect Form5.Text16 "1.6"
expect Form5.Text17 "6"
