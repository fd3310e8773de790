expect_file(W1pemdrak.dat "5,5.5,2.5,0.5,96,32,0,0\r\n")
if(NOT IS_SYMLINK "${WORK}/W1pemdrak.dat2" OR EXISTS "${WORK}/nowhere")
  message(FATAL_ERROR "the link in the results file's place was changed")
endif()
