# A wide, low culvert under a deep fill with a vehicle (B 5, H 1.5, C25): the
# wall's shear keeps one sign over its height, both roots of the zero-shear
# height lie outside the wall (-1.156 and 17.67 m characteristic, -1.147 and
# 17.83 m design), and the span moment of the wall is taken at its bottom end:
# M_o3 = M_wB in both load sets. Every force of Form2 and the wall's design
# forces on Form5, against an independent hand computation.
click Form1.Option1
type Form1.Text1 "wide"
click Form1.Command2
type Form2.Text1 "5"
type Form2.Text2 "1.5"
type Form2.Text3 "0.4"
type Form2.Text4 "0.2"
type Form2.Text5 "0.3"
type Form2.Text6 "5"
type Form2.Text7 "18"
type Form2.Text8 "1.4"
type Form2.Text9 "1.2"
type Form2.Text20 "35"
type Form2.Text37 "0.2"
type Form2.Text38 "0"
click Form2.Option3
click Form2.Option6
click Form2.Command2
expect-no-message
# Characteristic.
expect Form2.Text11 "165.01"
expect Form2.Text12 "-45.24"
expect Form2.Text13 "320.49"
expect Form2.Text14 "41.51"
expect Form2.Text15 "290.14"
expect Form2.Text16 "-173.85"
expect Form2.Text17 "181.02"
expect Form2.Text18 "95.33"
expect Form2.Text19 "-262.74"
expect Form2.Text25 "-184.26"
expect Form2.Text26 "-165.01"
expect Form2.Text27 "366.42"
expect Form2.Text28 "355.77"
# Design.
expect Form2.Text10 "197.03"
expect Form2.Text21 "-53.91"
expect Form2.Text22 "383.1"
expect Form2.Text23 "49.87"
expect Form2.Text24 "348"
expect Form2.Text29 "-208.53"
expect Form2.Text30 "217.06"
expect Form2.Text31 "115.23"
expect Form2.Text32 "-314.89"
expect Form2.Text33 "-220.19"
expect Form2.Text34 "-197.03"
expect Form2.Text35 "437.84"
expect Form2.Text36 "426.66"
# The side wall: the span section with M_o3 and the mean axial force, the
# upper haunch (|M3,k| 262.74 > |M4,k| 184.26) beside it.
click Form2.Command3
click Form3.Command3
click Form4.Command3
expect-open Form5
expect-no-message
expect Form5.Text23 "-197.03"
expect Form5.Text19 "432.25"
expect Form5.Text7 "-314.89"
expect Form5.Text20 "426.66"
