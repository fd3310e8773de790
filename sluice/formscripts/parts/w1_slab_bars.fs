# W1's slab bars typed into Form2 (open): upper and lower layers.
type Form2.Text7 "2"
type Form2.Text8 "5"
type Form2.Text14 "1.4"
type Form2.Text15 "12"
