# The data file byte for byte, and the results file's lines that the worked
# case gives.
include("${CMAKE_CURRENT_LIST_DIR}/parts/results_file.cmake")
expect_file(W1pemdrak.dat "5,5.5,2.5,0.5,96,32,0,0\r\n")
expect_results_file(W1pemdrak.dat2
  "1: 0.2,9153.846"
  "2: 432.805287349688,155.167006534606,"
  "3: 71.0167096583734"
  "4: 0"
  "5: 0"
  "6: 0"
  "7: 0"
  "8: 0"
  "9: "
  "10: "
  "11: 71.0167096583734"
  "12: -981.161538110323,1417.99533949807"
  "883: 0"
  "884: 339.266950144768"
  "885: 420.207901159005,534.913131506617")
