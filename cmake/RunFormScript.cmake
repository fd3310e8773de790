# Runs one form script in an empty scratch folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${DRIVER}" "${PROGRAM}" "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "form script ${SCRIPT} failed (exit ${rc})")
endif()
