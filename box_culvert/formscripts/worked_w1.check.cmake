# The record of worked case W1, byte for byte.
expect_file(w1morrick.dat "2,2,0.3,0.3,0.3,2.2,18,1.2,1.2,30,0.15,0\r\n")
