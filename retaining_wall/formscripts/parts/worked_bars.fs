# The worked wall's bars on Form4: 6 bars of 1.6 cm a metre in each section.
type Form4.Text3 "1.6"
type Form4.Text4 "6"
type Form4.Text7 "1.6"
type Form4.Text8 "6"
type Form4.Text11 "1.6"
type Form4.Text12 "6"
