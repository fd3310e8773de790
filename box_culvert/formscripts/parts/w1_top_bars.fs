# W1's top-slab bars typed into Form3 (open): the two sections' diameters
# and counts.
type Form3.Text2 "1.2"
type Form3.Text3 "5"
type Form3.Text16 "1.2"
type Form3.Text17 "5"
