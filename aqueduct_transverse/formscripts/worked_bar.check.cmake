# The record of the worked braced trough: S before d, the K texts quoted, CR LF.
expect_file(demolustraneg.dat "3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\"1.05\"\r\n")
