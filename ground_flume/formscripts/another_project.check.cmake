# Each project's files hold its own inputs, B's as its presses wrote them
# back; C's plain road the boxes pressed under its name.
expect_file("flume Apravik2.dat" "3,3,3,1,0,25,1.35,40,40\r\n")
expect_file("flume Bpravik1.dat" "3.5,2,3,1,0,25,1.65\r\n")
expect_file("flume Bpravik2.dat" "3.5,3,3,1,0,25,1.35,40,40\r\n")
expect_file("flume Cpravik1.dat" "3.5,2,3,1,0,25,1.65\r\n")
if(EXISTS "${WORK}/flume Cpravik2.dat")
  message(FATAL_ERROR "flume Cpravik2.dat was written")
endif()
