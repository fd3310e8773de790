# The worked trough with cross-bars, typed into Form3 (open): H = 3.4, B = 3,
# h = 2.8, t1 = 0.3, t = 0.25, t2 = 0.3, d = 0.2, S = 2.4 m, basic K "1.2",
# accidental K "1.05".
type Form3.Text1 "3.4"
type Form3.Text2 "3"
type Form3.Text3 "2.8"
type Form3.Text4 "0.3"
type Form3.Text5 "0.25"
type Form3.Text27 "0.3"
type Form3.Text28 "0.2"
type Form3.Text29 "2.4"
type Form3.Text8 "1.2"
type Form3.Text11 "1.05"
