# Worked case W3 (vehicle, internal head H0 = 5 m, C20: the tension branch, axial forces shown negative): its inputs typed into Form2
# (open) and its options chosen.
type Form2.Text1 "2.5"
type Form2.Text2 "2.2"
type Form2.Text3 "0.4"
type Form2.Text4 "0.35"
type Form2.Text5 "0.35"
type Form2.Text6 "1.5"
type Form2.Text7 "18.5"
type Form2.Text8 "1.15"
type Form2.Text9 "1.25"
type Form2.Text20 "28"
type Form2.Text37 "0.2"
type Form2.Text38 "5"
click Form2.Option2
click Form2.Option6
