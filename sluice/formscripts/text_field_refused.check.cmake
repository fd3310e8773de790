# The last press wrote its record, ho and phi as typed, before phi was refused.
expect_file(postrel.dat "2,3,8,0.8,1,0.8,18,0.6,2,\"0\",0.4,4,6,3,3,10,8,1,1,1,1.2,\"x\"\r\n")
