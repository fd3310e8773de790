# The reinforced road through its real forms: section design on Form3,
# characteristic moments and crack checks on Form4.
click Form1.Option1
type Form1.Text1 "flume R"
click Form1.Check2
click Form1.Command2
expect-open Form3
expect-closed Form2
expect-no-message
expect Form3.Label18 "φ"
expect Form3.Text8 " "
include "parts/reinforced_flume.fs"
click Form3.Option3
click Form3.Command2
expect-no-message
expect Form3.Text10 "42.91"
expect Form3.Text11 "5.64"
expect Form3.Text12 "0.16"
expect Form3.Text13 "38.24"
expect Form3.Text14 "20.2"
# The floor search stops at 5.01 cm2 (0.14 %); the minimum 0.15 % of
# 35 cm is taken while the computed ratio is shown.
expect Form3.Text15 "5.25"
expect Form3.Text16 "0.14"
click Form3.Command4
expect-open Form4
expect Form4.Text1 "40"
expect Form4.Text2 "35.8"
expect Form4.Text5 "40"
expect Form4.Text6 "31.5"
expect Form4.Text3 " "
expect Form4.Text4 " "
type Form4.Text3 "1.2"
type Form4.Text4 "6"
type Form4.Text7 "1.2"
type Form4.Text8 "6"
click Form4.Command2
expect-no-message
expect Form4.Text9 "173.3"
expect Form4.Text10 "0.765"
expect Form4.Text11 "1.513"
expect Form4.Text12 "0.186"
expect Form4.Text13 "152.4"
expect Form4.Text14 "0.673"
expect Form4.Text15 "1.513"
expect Form4.Text16 "0.163"
# An edited moment is checked as typed; a negative wall moment by its
# magnitude.
type Form4.Text2 "-35.8"
click Form4.Command2
expect Form4.Text9 "173.3"
expect Form4.Text10 "0.765"
# A thicker wall: h0 = 95 cm and gm = 1.55 below the cap.
type Form4.Text1 "100"
click Form4.Command2
expect Form4.Text9 "63.8"
expect Form4.Text10 "0.136"
expect Form4.Text12 "0.068"
# A new design does not refresh the open crack form ...
type Form3.Text8 "50"
click Form3.Command2
expect Form3.Text10 "42.91"
click Form3.Command4
expect Form4.Text1 "100"
expect Form4.Text2 "-35.8"
# ... closing it and showing it again does.
close Form4
click Form3.Command4
expect Form4.Text1 "50"
expect Form4.Text2 "35.8"
expect Form4.Text3 " "
# The sketch; printing both forms.
click Form3.Command5
expect-open Form5
click Form3.Command1
click Form4.Command1
expect-no-message
# Reopening the project restores all nine boxes.
close Form3
click Form1.Option2
click Form1.Command2
expect-no-message
expect Form3.Text1 "3"
expect Form3.Text7 "1.35"
expect Form3.Text8 "50"
expect Form3.Text9 "40"
click Form4.Command3
expect-ended
