# The record of the worked braced trough: S before d, the K texts quoted, CR LF.
file(READ "${WORK}/demolustraneg.dat" record HEX)
string(HEX "3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\"1.05\"\r\n" want)
if(NOT record STREQUAL want)
  message(FATAL_ERROR "demolustraneg.dat does not hold the worked record")
endif()
