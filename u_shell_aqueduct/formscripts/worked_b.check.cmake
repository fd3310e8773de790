# The record of the worked case, byte for byte.
file(READ "${WORK}/例题Btavolen.dat" record HEX)
string(HEX "2,0.15,1.1,1,1.8,2.8,0.12,0.8,0.3,0.3,0.18,0.1,0.15,0.12,3,1.2,0.14,15.5,14.9,14.1,1.1,1.25\r\n" want)
if(NOT record STREQUAL want)
  message(FATAL_ERROR "例题Btavolen.dat does not hold the worked record")
endif()
