# One pier (N1 = 1) with G = 500 kN, M = 250 kN.m (one block at 0.5 m), side
# walls G = 300 kN, M = 0, slab G = 2000 kN, M = 0, L = 10 m, B = 8 m,
# L1 = 4 m: TotalForce 3100 kN, TotalMoment 250 kN.m, base pressures of the
# whole sluice 40.625 and 36.875 kN/m2 (shown to 0.1).
include "parts/small_sluice.fs"
type ostrelform4.Text34 "1"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
click ostrelform4.Command3
include "parts/small_blocks.fs"
click ostrelform5.Command3
expect-no-message
expect ostrelform6.Text1(1) "3100"
expect ostrelform6.Text1(3) "250"
expect ostrelform6.Text1(4) "40.6"
expect ostrelform6.Text1(5) "36.9"
