# Runs one form script in an empty scratch folder. Beside SCRIPT, an optional
# NAME.setup.cmake runs first (it makes the files the script needs: special
# files, links, damaged records) and an optional NAME.check.cmake after the
# driver (it checks what no form shows: files, links, modes); both see WORK
# and the checks of FormScriptChecks.cmake (expect_file, expect_lines).
include("${CMAKE_CURRENT_LIST_DIR}/FormScriptChecks.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(script_dir "${SCRIPT}" DIRECTORY)
get_filename_component(script_stem "${SCRIPT}" NAME_WE)
if(EXISTS "${script_dir}/${script_stem}.setup.cmake")
  include("${script_dir}/${script_stem}.setup.cmake")
endif()
execute_process(COMMAND "${DRIVER}" "${PROGRAM}" "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "form script ${SCRIPT} failed (exit ${rc})")
endif()
if(EXISTS "${script_dir}/${script_stem}.check.cmake")
  include("${script_dir}/${script_stem}.check.cmake")
endif()
