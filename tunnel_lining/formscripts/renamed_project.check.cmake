# The second calculation wrote W1Y's results file; W1X's is as it was.
include("${CMAKE_CURRENT_LIST_DIR}/parts/results_file.cmake")
foreach(file W1pemdrak.dat2 W1Ypemdrak.dat2)
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "no ${file}")
  endif()
endforeach()
string(REPEAT "7," 981 fields)
expect_file_bytes(W1Xpemdrak.dat2 "${fields}7\r\n")
