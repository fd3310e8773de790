# Runs the driver on a script and checks its exit code and output.
execute_process(COMMAND "${DRIVER}" drelmar "${SCRIPT}" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT rc EQUAL EXIT)
  message(FATAL_ERROR "exit ${rc}, expected ${EXIT}: ${out}")
endif()
foreach(line IN LISTS EXPECT)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "output lacks '${line}':\n${out}")
  endif()
endforeach()
