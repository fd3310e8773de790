# The last press of each road wrote its record before its guard refused it.
expect_file(demolustrane.dat "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"abc\"\r\n")
expect_file(demolustraneg.dat "3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"x\",\"1.05\"\r\n")
