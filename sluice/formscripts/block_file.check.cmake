expect_file(postrel2.dat "120.5,-1.5\r\n80,.25\r\n300,0\r\n950.75,.5\r\n")
