# The record of the worked trough: t4 before a, the K texts quoted, CR LF.
file(READ "${WORK}/demolustrane.dat" record HEX)
string(HEX "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"1.15\"\r\n" want)
if(NOT record STREQUAL want)
  message(FATAL_ERROR "demolustrane.dat does not hold the worked record")
endif()
