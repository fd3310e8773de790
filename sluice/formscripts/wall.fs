# The side wall through the forms, walls 2 m high behind backfill of
# 18 kN/m3 with phi 30 (Ka = 0.3333327, not 1/3), wall 0.6 m thick (h0 55 cm),
# C20, K 1.2.
# Without groundwater (ho = 0): Mk = Ka*gamma*H^3/6 = 7.999985 kN.m and
# Md = 1.2 times that, 9.599981; so small a moment that the first trial area
# 0.05 % of b*h0 holds it: ratio 0.05, the area raised to 0.15 % of b*h0.
include "parts/small_sluice.fs"
type ostrelform4.Text15 "2"
type ostrelform4.Text34 "1"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
# ho and phi, kept as typed and converted where the wall uses them, are
# named as every box is when they are not numbers.
type ostrelform4.Text11 "abc"
click ostrelform4.Command3
expect-message "输入框 闸墙后地下水深(米) ho（Text11） 的内容“abc”不是有效数值"
expect-closed ostrelform5
type ostrelform4.Text11 "0"
type ostrelform4.Text7 "x"
click ostrelform4.Command3
expect-message "输入框 土的内摩擦角 φ（Text7） 的内容“x”不是有效数值"
expect-closed ostrelform5
type ostrelform4.Text7 "30"
click ostrelform4.Command3
include "parts/small_chain_to_wall.fs"
expect-no-message
expect Form1.Text4 "8"
expect Form1.Text23 "9.6"
expect Form1.Text24 "8.25"
expect Form1.Text25 "0.05"
# Groundwater up to the top (ho = H): Mk = (Ka + 1)*10*H^3/6, the
# submerged fill 4.444436 and the water 13.33333.
close Form1
close Form2
close ostrelform8
close ostrelform6
type ostrelform4.Text11 "2"
click ostrelform4.Command3
include "parts/small_chain_to_wall.fs"
expect-no-message
expect Form1.Text4 "17.778"
expect Form1.Text23 "21.333"
