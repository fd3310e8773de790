# The record of worked case W2, byte for byte.
expect_file(w2morrick.dat "3.2,2.6,0.45,0.35,0.3,0.8,18,1.2,1.2,30,0.2,0\r\n")
