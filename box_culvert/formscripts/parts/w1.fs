# Worked case W1 (no vehicle, no internal head, C25: the compression branch): its inputs typed into Form2
# (open) and its options chosen.
type Form2.Text1 "2"
type Form2.Text2 "2"
type Form2.Text3 "0.3"
type Form2.Text4 "0.3"
type Form2.Text5 "0.3"
type Form2.Text6 "2.2"
type Form2.Text7 "18"
type Form2.Text8 "1.2"
type Form2.Text9 "1.2"
type Form2.Text20 "30"
type Form2.Text37 "0.15"
type Form2.Text38 "0"
click Form2.Option3
click Form2.Option5
