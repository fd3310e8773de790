# The record of worked case W3, byte for byte.
file(READ "${WORK}/w3morrick.dat" record HEX)
string(HEX "2.5,2.2,0.4,0.35,0.35,1.5,18.5,1.15,1.25,28,0.2,5\r\n" want)
if(NOT record STREQUAL want)
  message(FATAL_ERROR "w3morrick.dat does not hold the worked record: ${record}")
endif()
