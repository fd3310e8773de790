# Runs the driver on a script and checks its exit code and output: one line
# for each of EXPECT (each line holding its text), and nothing else on
# either stream, so that a failure shows only its findings.
execute_process(COMMAND "${DRIVER}" drelmar "${SCRIPT}" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXIT)
  message(FATAL_ERROR "exit ${rc}, expected ${EXIT}: ${out}${err}")
endif()
foreach(line IN LISTS EXPECT)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "output lacks '${line}':\n${out}")
  endif()
endforeach()
string(REGEX REPLACE "[^\n]" "" breaks "${out}")
string(LENGTH "${breaks}" lines)
list(LENGTH EXPECT findings)
if(NOT lines EQUAL findings OR NOT err STREQUAL "")
  message(FATAL_ERROR "output holds more than its ${findings} findings:\n${out}${err}")
endif()
