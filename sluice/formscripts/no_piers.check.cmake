expect_file(postrel2.dat "300,0\r\n950.75,.5\r\n")
