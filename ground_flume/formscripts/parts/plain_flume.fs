# The worked plain flume typed into Form2 (open).
type Form2.Text1 "3"
type Form2.Text2 "2"
type Form2.Text3 "3"
type Form2.Text4 "1"
type Form2.Text5 "0"
type Form2.Text6 "25"
type Form2.Text7 "1.65"
