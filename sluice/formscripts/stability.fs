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
# The sill pressures of the example, seen through the strip without water:
# the whole sluice's 38.375 kN/m2 and the pier's 47 kN/m balance the webs
# and the slab (2*30 + 47 + 200 - 8*38.375 = 0), so the pier and each side
# wall bring their own sill pressures (47, 30) and the strip load is
# 38.375 - 25*D, 18.3749997 with D = 0.8 as a 4-byte value: 18.37.
expect ostrelform6.Text2(1) "0"
expect ostrelform6.Text2(2) "18.37"
expect ostrelform6.Text2(3) "47"
expect ostrelform6.Text2(4) "30"
