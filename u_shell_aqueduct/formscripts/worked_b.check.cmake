# The record of the worked case, byte for byte.
expect_file(例题Btavolen.dat "2,0.15,1.1,1,1.8,2.8,0.12,0.8,0.3,0.3,0.18,0.1,0.15,0.12,3,1.2,0.14,15.5,14.9,14.1,1.1,1.25\r\n")
