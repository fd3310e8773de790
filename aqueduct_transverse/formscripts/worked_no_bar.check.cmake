# The record of the worked trough: t4 before a, the K texts quoted, CR LF.
expect_file(demolustrane.dat "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"1.15\"\r\n")
