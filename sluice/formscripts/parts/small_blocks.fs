# One block each for the small sluice: a pier, a side wall and the slab.
type ostrelform5.Text3(1) "500"
type ostrelform5.Text4(1) "0.5"
type ostrelform5.Text1(1) "300"
type ostrelform5.Text2(1) "0"
type ostrelform5.Text5(1) "2000"
type ostrelform5.Text6(1) "0"
