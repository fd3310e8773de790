# The metre slab's examples through the forms. gamma 66.6668 gives the wall
# moment 100 kN.m, exactly as a 4-byte value; it stands at section 0 of the
# cases without water and downstream, and every other moment is smaller
# (section 1 without water: 100 - 300*2.4/(4*10) = 82) and none is
# negative: SlabMkMax = 100, SlabMkMin = 0.
include "parts/metre_slab.fs"
type ostrelform4.Text8 "66.6668"
click ostrelform4.Command3
expect-no-message
include "parts/metre_slab_blocks.fs"
expect ostrelform6.Text2(1) "0"
expect ostrelform6.Text2(2) "15"
expect ostrelform6.Text3(0) "100"
expect ostrelform8.Text1(0) "100"
expect ostrelform8.Text1(2) "82"
# The slab 1 m thick: h0 = 95 cm, the first trial area 4.75 cm2 = 0.05 %
# of b*h0 and the minimum area 14.25 cm2. No hogging moment (M = 0): the
# first trial holds, ratio 0.05, the area raised to the minimum. The
# sagging design moment 1.2*100 = 120 needs 5.09 cm2, ratio 0.05 too.
expect Form2.Text1 "0"
expect Form2.Text2 "14.25"
expect Form2.Text3 "0.05"
expect Form2.Text4 "120"
expect Form2.Text5 "14.25"
expect Form2.Text6 "0.05"
# The crack checks in C25 (Ec 28000, ftk 1.78): SlabMkMax = 100 kN.m with
# 2.0 cm bars x 5 below (As 15.708 cm2, gamma_m 1.55): sigma_sk 77,
# sigma_ct 0.373, [sigma] 1.513, w 0.094. SlabMkMin = 0 (no hogging): the
# top row shows 0 for sigma_sk, sigma_ct and w, and the limit.
expect Form2.Text9 "0"
expect Form2.Text16 "100"
type Form2.Text7 "2.0"
type Form2.Text8 "5"
type Form2.Text14 "2.0"
type Form2.Text15 "5"
click Form2.Command2
expect-no-message
expect Form2.Text10 "0"
expect Form2.Text11 "0"
expect Form2.Text12 "1.513"
expect Form2.Text13 "0"
expect Form2.Text17 "77"
expect Form2.Text18 "0.373"
expect Form2.Text19 "1.513"
expect Form2.Text20 "0.094"
