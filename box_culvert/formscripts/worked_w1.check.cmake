# The record of worked case W1, byte for byte.
file(READ "${WORK}/w1morrick.dat" record HEX)
string(HEX "2,2,0.3,0.3,0.3,2.2,18,1.2,1.2,30,0.15,0\r\n" want)
if(NOT record STREQUAL want)
  message(FATAL_ERROR "w1morrick.dat does not hold the worked record: ${record}")
endif()
