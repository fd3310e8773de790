# The last press wrote its record, phi as typed, before the text was refused.
expect_file(tfquendal.dat "3,2,0.5,0.3,0.4,1,18,1.2,\"1.2\",\"abc\"\r\n")
