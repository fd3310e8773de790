# The side wall's example through the forms: the metre slab with gamma
# 100.000206, which gives the wall moment Ka*gamma*H^3/6 = 150 kN.m exactly
# as a 4-byte value; the wall 0.8 m thick (h = 80 cm, h0 = 75 cm), C25.
include "parts/metre_slab.fs"
type ostrelform4.Text8 "100.000206"
click ostrelform4.Command3
expect-no-message
include "parts/metre_slab_blocks.fs"
click Form2.Command3
expect-open Form1
# Without groundwater the design moment is 1.2 times the characteristic
# one, 180; it needs 9.76 cm2, a ratio of 0.13 % below the minimum 0.15 %:
# the area is 0.15 % of 100*75, 11.25 cm2.
expect Form1.Text23 "180"
expect Form1.Text24 "11.25"
expect Form1.Text25 "0.13"
expect Form1.Text4 "150"
# Bars 2.2 cm x 6 (As 22.808 cm2, gamma_m 1.66625): sigma_sk 100.8,
# sigma_ct 0.793, [sigma] 1.513, w 0.127.
type Form1.Text2 "2.2"
type Form1.Text3 "6"
click Form1.Command2
expect-no-message
expect Form1.Text13 "100.8"
expect Form1.Text14 "0.793"
expect Form1.Text15 "1.513"
expect Form1.Text22 "0.127"
