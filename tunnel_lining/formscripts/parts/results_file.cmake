# expect_results_file(FILE "N: TEXT"...), for a worked case's .check.cmake:
# the results file holds its 885 lines, and each line the case gives agrees
# with its text (line 1 holds 4-byte values, the others 8-byte ones).
function(expect_results_file file)
  expect_lines(${file} LINES 885 EXACT 1 EXPECT ${ARGN})
endfunction()
