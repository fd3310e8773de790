# A kind without blocks adds nothing, also after a run with its blocks: the
# example of one pier (TotalForce 3100 kN, TotalMoment 250 kN.m), then the
# same sluice with no pier blocks though it has its pier: the pier's
# G = 500 kN and M = 250 kN.m are gone (2600 kN, 0), its base pressures
# without water 0, and the block-load file holds the wall's and the slab's
# lines only (see no_blocks.check.cmake).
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
type ostrelform4.Text34 "0"
click ostrelform4.Command3
expect-no-message
expect ostrelform5.Label15 ""
expect ostrelform5.Label2(1) " "
expect ostrelform5.Label1(1) "1"
type ostrelform5.Text1(1) "300"
type ostrelform5.Text2(1) "0"
type ostrelform5.Text5(1) "2000"
type ostrelform5.Text6(1) "0"
click ostrelform5.Command3
expect-no-message
expect ostrelform6.Text1(1) "2600"
expect ostrelform6.Text1(3) "0"
expect ostrelform6.Text1(4) "32.5"
expect ostrelform6.Text1(5) "32.5"
