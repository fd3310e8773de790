# The block-load file of two pier blocks (120.5, -1.5 and 80, 0.25), one wall
# block (300, 0) and one slab block (950.75, 0.5): the four lines
# 120.5,-1.5 / 80,.25 / 300,0 / 950.75,.5 (see block_file.check.cmake). A new
# project shows the number labels of every counted block and empty boxes.
include "parts/small_sluice.fs"
type ostrelform4.Text34 "2"
type ostrelform4.Text35 "1"
type ostrelform4.Text37 "1"
click ostrelform4.Command3
expect-no-message
expect ostrelform5.Label2(1) "1"
expect ostrelform5.Label2(2) "2"
expect ostrelform5.Label2(3) " "
expect ostrelform5.Label1(1) "1"
expect ostrelform5.Label1(2) " "
expect ostrelform5.Label3(1) "1"
expect ostrelform5.Label15 "闸墩(单个)分块自重力及上部荷载标准值基本资料表"
expect ostrelform5.Text3(1) " "
expect ostrelform5.Text1(1) " "
expect ostrelform5.Text5(1) " "
type ostrelform5.Text3(1) "120.5"
type ostrelform5.Text4(1) "-1.5"
type ostrelform5.Text3(2) "80"
type ostrelform5.Text4(2) "0.25"
type ostrelform5.Text1(1) "300"
type ostrelform5.Text2(1) "0"
type ostrelform5.Text5(1) "950.75"
type ostrelform5.Text6(1) "0.50"
click ostrelform5.Command3
expect-no-message
expect-closed ostrelform5
# Reopened for the existing project: the file's values come back, 0.50 as 0.5.
click Form3.Option2
click ostrelform4.Command3
expect-no-message
expect ostrelform5.Text3(1) "120.5"
expect ostrelform5.Text4(1) "-1.5"
expect ostrelform5.Text3(2) "80"
expect ostrelform5.Text4(2) "0.25"
expect ostrelform5.Text1(1) "300"
expect ostrelform5.Text2(1) "0"
expect ostrelform5.Text5(1) "950.75"
expect ostrelform5.Text6(1) "0.5"
