# The last press of each road wrote its record before its guard refused it.
foreach(pair "demolustrane.dat|2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"abc\"\r\n"
             "demolustraneg.dat|3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"x\",\"1.05\"\r\n")
  string(FIND "${pair}" "|" bar)
  string(SUBSTRING "${pair}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${pair}" ${from} -1 text)
  file(READ "${WORK}/${name}" record HEX)
  string(HEX "${text}" want)
  if(NOT record STREQUAL want)
    message(FATAL_ERROR "${name} does not hold the refused press's record")
  endif()
endforeach()
