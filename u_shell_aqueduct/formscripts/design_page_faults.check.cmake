# The data file holds the boxes as the last compute saved them: no design
# that faulted since changes it.
expect_file(溢出tavolen.dat "1.9,0.12,1,0.92,2.5,2.7,0.1,0.7,0.25,0.25,0.15,0.08,0.25,0.12,4,1.5,0.12,13.3,12.8,12,1.05,1E+30\r\n")
