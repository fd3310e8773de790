# The data file holds the typed inputs, k included; there is no results file.
expect_file(W1pemdrak.dat "5,5.5,2.5,0.5,96,32,-1,0\r\n")
if(EXISTS "${WORK}/W1pemdrak.dat2")
  message(FATAL_ERROR "a results file was written for a negative k")
endif()
