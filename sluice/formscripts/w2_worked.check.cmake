include("${CMAKE_CURRENT_LIST_DIR}/parts/expect_file.cmake")
expect_file(w2ostrel.dat "4,6,28.2,1.5,3,0.8,18.5,0.9,6.5,\"2.5\",0.5,9,9,5,5,25,8,3,4,3,1.25,\"32\"\r\n")
expect_file(w2ostrel2.dat "1967,-.05\r\n206.7,.07\r\n272.7,.4\r\n385.5,-6.08\r\n1763.5,.22\r\n166.4,-.16\r\n156.1,-.09\r\n6324.1,-6.01\r\n6684.7,.14\r\n6026.2,6.15\r\n")
