# The minimum steel 0.15 % of b*h0 where it lies on an exact half of
# 0.01 cm2 (h0 = 26.5 and 33.5 cm) goes up, on both roads; a ratio on an exact
# half of 0.01 % (7.83 cm2 on a 0.58 m wall) rounds up and keeps its area.
click Form1.Option1
click Form1.Command2
include "parts/reinforced_culvert.fs"
type Form2.Text1 "0.5"
type Form2.Text3 "0.305"
type Form2.Text4 "0.305"
type Form2.Text5 "0.305"
click Form2.Option2
click Form2.Option6
click Form2.Command2
expect-no-message
# Cover slab, wall bottom, wall span, floor end, floor mid-span.
expect Form2.Text24 "3.98"
expect Form2.Text27 "3.98"
expect Form2.Text11 "3.98"
expect Form2.Text30 "3.98"
expect Form2.Text14 "3.98"
type Form2.Text3 "0.375"
type Form2.Text4 "0.375"
type Form2.Text5 "0.375"
click Form2.Command2
expect-no-message
expect Form2.Text24 "5.03"
expect Form2.Text27 "5.03"
expect Form2.Text11 "5.03"
expect Form2.Text30 "5.03"
expect Form2.Text14 "5.03"
include "parts/reinforced_culvert.fs"
type Form2.Text2 "4.64"
type Form2.Text5 "0.58"
click Form2.Command2
expect-no-message
expect Form2.Text27 "7.83"
expect Form2.Text28 "0.15"

# The plain road's cover slab.
click Form1.Command3
include "parts/plain_culvert.fs"
type Form6.Text1 "0.5"
type Form6.Text4 "0.375"
click Form6.Option2
click Form6.Option6
click Form6.Command2
expect-no-message
click Form6.Command3
expect Form7.Text24 "5.03"
expect Form7.Text25 "0.05"
