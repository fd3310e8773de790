# One opening of 2.4 m between side walls 0.8 m thick (B = 4 m, no pier) on
# a slab 1 m thick, L1 4 m, L2 6 m; walls 3 m high behind backfill with
# phi 30 (Ka = 0.3333327) and no groundwater, so that the wall moment is
# Ka*gamma*H^3/6 = 4.5*Ka*gamma (gamma typed by the including script);
# water 1 m deep upstream, no seepage pressure; C25, K 1.2. Blocks: one side
# wall of 300 kN and the slab's own weight, 25*D*B*L = 1000 kN, both at the
# centre: the webs and the slab balance the base (Q = 0 without water), and
# every strip moment lies between 0 and the wall's.
click ostrelform1.Command3
click Form3.Option1
type Form3.Text1 "m"
click Form3.Command3
type ostrelform4.Text4 "1"
expect ostrelform4.Text5 "0"
type ostrelform4.Text1 "2.4"
type ostrelform4.Text2 "4"
type ostrelform4.Text3 "1"
type ostrelform4.Text9 "0.8"
type ostrelform4.Text15 "3"
type ostrelform4.Text20 "0.4"
type ostrelform4.Text13 "4"
type ostrelform4.Text14 "6"
type ostrelform4.Text16 "1"
type ostrelform4.Text17 "1"
type ostrelform4.Text18 "0"
type ostrelform4.Text19 "0"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
type ostrelform4.Text10 "1.2"
type ostrelform4.Text11 "0"
type ostrelform4.Text7 "30"
click ostrelform4.Option3
