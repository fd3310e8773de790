expect_file(postrel2.dat "300,0\r\n2000,0\r\n")
