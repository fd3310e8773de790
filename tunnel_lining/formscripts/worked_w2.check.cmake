# The data file byte for byte, and the results file's lines that the worked
# case gives.
include("${CMAKE_CURRENT_LIST_DIR}/parts/results_file.cmake")
expect_file(W2pemdrak.dat "4,4.5,2,0.4,80,0,1000000,0.4\r\n")
expect_results_file(W2pemdrak.dat2
  "1: 0.2,11000"
  "2: 224.399553835112,103.30808844208,50.3583522939361"
  "3: 26.8700627223297"
  "4: 0"
  "5: 0"
  "6: "
  "7: "
  "8: 0"
  "9: "
  "10: "
  "11: 26.8700627223297"
  "12: -527.406759977284,890.954279869374"
  "883: -78.5042191906531"
  "884: 166.333257648811"
  "885: 294.636755236238,290.700213104827")
