# One road after the other in one session: each keeps its own forces, steel,
# thicknesses and checks. The grade is common to both: chosen on Form2, it
# lets Form3 compute.
click Form1.Option1
type Form1.Text1 "demo"
click Form1.Command2
include "parts/trough_a.fs"
click Form2.Option2
click Form2.Command1
click Form2.Command5
include "parts/bars_form6.fs"
click Form6.Command2
expect Form6.Text13 "226"
click Form6.Command3
include "parts/bars_form7.fs"
click Form7.Command2
expect Form7.Text13 "121.2"
# The braced road, with the grade of Form2: its forces need no option of its own.
click Form1.Command3
include "parts/trough_b.fs"
click Form3.Command1
expect-no-message
expect Form3.Text6 "31.44"
expect Form3.Text39 "24.05"
click Form3.Command5
expect Form9.Text23 "34.431"
expect Form9.Text24 "4.95"
include "parts/bars_form9.fs"
click Form9.Command2
expect Form9.Text4 "31.442"
click Form9.Command3
click Form10.Command3
include "parts/bars_form11.fs"
click Form11.Command2
expect Form11.Text4 "21.638"
# Back on the first road: its forms, opened afresh, show its own values, and
# its checks recompute them with its own moments and thicknesses.
close Form6
click Form2.Command5
expect Form6.Text23 "30.534"
expect Form6.Text7 "16.555"
# The check left its bars' area as this road's tension steel (1.2 cm, 5 bars).
expect Form6.Text24 "5.65"
include "parts/bars_form6.fs"
click Form6.Command2
expect Form6.Text4 "27.802"
expect Form6.Text13 "226"
expect Form6.Text14 "1.059"
expect Form6.Text22 "0.242"
expect Form6.Text18 "15.093"
expect Form6.Text12 "0.182"
close Form7
click Form6.Command3
expect Form7.Text23 "28.089"
expect Form7.Text19 "34.375"
click Form7.Command2
expect Form7.Text13 ""
include "parts/bars_form7.fs"
click Form7.Command2
expect Form7.Text4 "25.297"
expect Form7.Text21 "31.25"
expect Form7.Text13 "121.2"
expect Form7.Text22 "0.148"
expect Form7.Text12 "0.073"
# And the braced road's forms still show theirs (its steel designed with the
# C25 of Form2).
close Form9
click Form3.Command5
expect Form9.Text23 "34.431"
expect Form9.Text24 "4.95"
close Form11
click Form10.Command3
expect Form11.Text23 "23.735"
expect Form11.Text24 "5.07"
