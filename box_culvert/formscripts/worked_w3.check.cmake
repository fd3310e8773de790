# The record of worked case W3, byte for byte.
expect_file(w3morrick.dat "2.5,2.2,0.4,0.35,0.35,1.5,18.5,1.15,1.25,28,0.2,5\r\n")
