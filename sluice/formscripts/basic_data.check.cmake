include("${CMAKE_CURRENT_LIST_DIR}/parts/expect_file.cmake")
expect_file(postrel.dat "3,3,8,0.8,1,0.8,18,0.6,4,\"1.50\",0.4,4,6,3,3,10,8,1,1,1,1.2,\"30\"\r\n")
