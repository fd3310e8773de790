execute_process(COMMAND test -p "${WORK}/Pipedrelmar.dat" RESULT_VARIABLE not_pipe)
if(not_pipe)
  message(FATAL_ERROR "the pipe was replaced")
endif()
