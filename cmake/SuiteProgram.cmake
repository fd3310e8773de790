# add_suite_program(NAME): the standard shape of a program folder.
#   calc/*.cpp           -> NAME_calc, the pure computation (no Qt)
#   tests/*_test.cpp     -> NAME_calc_tests (all but the forms tests)
#   forms/*.cpp          -> NAME_lib, the forms, linking the calculation
#   (generated main)     -> the executable NAME
#   pictures/NAME.svg,   -> its built-in sketches ":/pictures/FILE.svg", from
#   pictures/NAME_*.svg     the suite's one pictures/ folder: each program
#                           builds in only its own
#   formscripts/*.fs     -> one CTest test each, through the driver
#   tests/forms_test.cpp -> NAME_forms_tests, the forms driven in-process,
#   tests/*_forms_test.cpp  with what else tests the forms' own tables and
#                           the generated check of the program's sketches
# The program's forms library declares `NAME::kProgram` (a suite::ProgramDef)
# in forms/NAME_forms.h; the form-script driver learns of every program
# from this list (see tools/formscript).
function(add_suite_program name)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
  file(GLOB calc_sources CONFIGURE_DEPENDS calc/*.cpp calc/*.h)
  add_library(${name}_calc STATIC ${calc_sources})
  target_include_directories(${name}_calc PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_calc PUBLIC suite_calc)

  file(GLOB calc_tests CONFIGURE_DEPENDS tests/*_test.cpp)
  list(FILTER calc_tests EXCLUDE REGEX "forms_test\\.cpp$")
  if(calc_tests)
    add_executable(${name}_calc_tests ${calc_tests})
    target_link_libraries(${name}_calc_tests PRIVATE ${name}_calc GTest::gtest_main)
    gtest_discover_tests(${name}_calc_tests DISCOVERY_MODE PRE_TEST)
  endif()

  file(GLOB form_sources CONFIGURE_DEPENDS forms/*.cpp forms/*.h)
  add_library(${name}_lib STATIC ${form_sources})
  target_include_directories(${name}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_lib PUBLIC ${name}_calc suite_shell)
  set(picture_dir ${PROJECT_SOURCE_DIR}/pictures)
  file(GLOB pictures CONFIGURE_DEPENDS ${picture_dir}/${name}.svg ${picture_dir}/${name}_*.svg)
  if(pictures)
    qt_add_resources(${name}_lib ${name}_pictures PREFIX /pictures BASE ${picture_dir} FILES ${pictures})
  endif()

  # Every program's main is the same: run the program its forms declare.
  set(main "${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp")
  file(CONFIGURE OUTPUT ${main} CONTENT
       "#include \"forms/${name}_forms.h\"\n\nint main(int argc, char** argv) { return suite::RunProgram(argc, argv, ${name}::kProgram); }\n")
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${name}_lib)

  add_form_scripts(${name} ${CMAKE_CURRENT_SOURCE_DIR}/formscripts)

  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/forms_test.cpp)
    file(GLOB form_tests CONFIGURE_DEPENDS tests/forms_test.cpp tests/*_forms_test.cpp)
    # With them, every program's one check of the sketches it builds in.
    set(sketches_test "${CMAKE_CURRENT_BINARY_DIR}/${name}_sketches_test.cpp")
    string(SUBSTRING ${name} 0 1 initial)
    string(TOUPPER ${initial} initial)
    string(SUBSTRING ${name} 1 -1 rest)
    set(suite_name "${initial}${rest}Sketches")
    file(CONFIGURE OUTPUT ${sketches_test} CONTENT
         "#include \"forms/${name}_forms.h\"\n#include \"testing/form_harness.h\"\n\nTEST(${suite_name}, BuiltInAreTheProgramsOwn) { suite::testing::ExpectOwnSketches(${name}::kProgram); }\n")
    add_executable(${name}_forms_tests ${form_tests} ${sketches_test})
    target_link_libraries(${name}_forms_tests PRIVATE ${name}_lib suite_form_testing)
    gtest_discover_tests(${name}_forms_tests DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()

# write_suite_program_list(): after every add_suite_program, writes
# suite_programs.txt in the build folder, a line per program: its name, a tab
# and its executable. `./suite run` offers the names and starts the
# executables of this list; the test beside it checks that it does. A
# second test checks the registered programs' screenshots' scripts and
# the README's table of programs.
function(write_suite_program_list)
  get_property(programs GLOBAL PROPERTY SUITE_PROGRAMS)
  set(lines "")
  set(named "")  # NAME:FOLDER, the folder that registers it
  foreach(p IN LISTS programs)
    string(APPEND lines "${p}\t$<TARGET_FILE:${p}>\n")
    get_target_property(dir ${p} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    list(APPEND named "${p}:${folder}")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/suite_programs.txt CONTENT "${lines}")
  add_test(NAME suite.program_list
           COMMAND bash ${PROJECT_SOURCE_DIR}/tools/suite_run_test.sh ${PROJECT_SOURCE_DIR}/suite
                   ${CMAKE_BINARY_DIR} ${programs})
  add_test(NAME suite.programs_documented
           COMMAND bash ${PROJECT_SOURCE_DIR}/tools/programs_documented_test.sh ${PROJECT_SOURCE_DIR} ${named})
endfunction()
