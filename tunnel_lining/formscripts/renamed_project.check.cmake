# The second calculation wrote W1Y's results file; W1X's is as it was.
foreach(file W1pemdrak.dat2 W1Ypemdrak.dat2)
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "no ${file}")
  endif()
endforeach()
string(REPEAT "7," 981 fields)
expect_file(W1Xpemdrak.dat2 "${fields}7\r\n")
