expect_file(W1pemdrak.dat "5,5.5,2.5,0.5,96,32,0,0\r\n")
if(NOT IS_DIRECTORY "${WORK}/W1pemdrak.dat2")
  message(FATAL_ERROR "the folder in the results file's place was replaced")
endif()
