# The worked culvert's bars typed into Form4 (open): slab, wall bottom, wall
# span.
type Form4.Text3 "1.2"
type Form4.Text4 "6"
type Form4.Text7 "1.2"
type Form4.Text8 "5"
type Form4.Text11 "1.0"
type Form4.Text12 "5"
