# The record of worked case W2, byte for byte.
file(READ "${WORK}/w2morrick.dat" record HEX)
string(HEX "3.2,2.6,0.45,0.35,0.3,0.8,18,1.2,1.2,30,0.2,0\r\n" want)
if(NOT record STREQUAL want)
  message(FATAL_ERROR "w2morrick.dat does not hold the worked record: ${record}")
endif()
