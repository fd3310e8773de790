# The worked trough without cross-bars, typed into Form2 (open): H = 2.5,
# B = 3, h = 2, t1 = 0.3, t2 = 0.35, a = 0.8, t4 = 0.12 m, q = 2.5 kN/m2,
# basic K "1.2", accidental K "1.15".
type Form2.Text1 "2.5"
type Form2.Text2 "3"
type Form2.Text3 "2"
type Form2.Text4 "0.3"
type Form2.Text5 "0.35"
type Form2.Text27 "0.8"
type Form2.Text28 "0.12"
type Form2.Text29 "2.5"
type Form2.Text8 "1.2"
type Form2.Text11 "1.15"
