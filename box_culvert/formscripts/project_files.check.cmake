# The file of the project, after its last press; none for the project never computed.
expect_file(pfmorrick.dat "2,2,0.3,0.3,0.3,2.2,18,1.2,1.2,30,0.15,0\r\n")
if(EXISTS "${WORK}/nonemorrick.dat")
  message(FATAL_ERROR "reading a missing project made a file")
endif()
