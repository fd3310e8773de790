# Worked case W2 (vehicle on a shallow fill, no internal head, C20: the
# compression branch, the upper haunch governs the wall): its inputs typed into
# Form2 (open) and its options chosen.
type Form2.Text1 "3.2"
type Form2.Text2 "2.6"
type Form2.Text3 "0.45"
type Form2.Text4 "0.35"
type Form2.Text5 "0.3"
type Form2.Text6 "0.8"
type Form2.Text7 "18"
type Form2.Text8 "1.2"
type Form2.Text9 "1.2"
type Form2.Text20 "30"
type Form2.Text37 "0.2"
type Form2.Text38 "0"
click Form2.Option2
click Form2.Option6
