include("${CMAKE_CURRENT_LIST_DIR}/parts/expect_file.cmake")
expect_file(w1ostrel.dat "2,4,10.8,0.9,1,1,20,0.9,5,\"3\",0.35,6,8,4.5,4.1,20,18,3,3,2,1.2,\"26\"\r\n")
expect_file(w1ostrel2.dat "1527,.24\r\n133.5,-.93\r\n283.8,-.82\r\n934.1,-.14\r\n125.3,-.92\r\n111.7,-.5\r\n1756.8,-3.39\r\n1645.2,3.61\r\n")
