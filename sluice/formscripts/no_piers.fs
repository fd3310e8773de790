# No piers and no pier blocks: the bottom table has no title and the
# block-load file begins with the wall's lines (see no_piers.check.cmake).
include "parts/small_sluice.fs"
type ostrelform4.Text5 "0"
type ostrelform4.Text34 "0"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
click ostrelform4.Command3
expect ostrelform5.Label15 ""
expect ostrelform5.Label2(1) " "
type ostrelform5.Text1(1) "300"
type ostrelform5.Text2(1) "0"
type ostrelform5.Text5(1) "950.75"
type ostrelform5.Text6(1) "0.5"
click ostrelform5.Command3
expect-no-message
