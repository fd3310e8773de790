# B's file holds B's inputs, as its own press wrote them back; A's its own.
expect_file("wall Bdrelmar.dat" "5,0.3,0.5,3.2,0.5,0.3,1,0.5,4.7,5.5,2,18,20,10,30,0.4,1.2\r\n")
expect_file("wall Adrelmar.dat" "4.5,0.3,0.5,2.5,0.5,0.3,1,0.5,4,5,2,18,20,10,30,0.4,1.2\r\n")
