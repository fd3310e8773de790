# Another project's results file, every one of its 982 fields 7.
string(REPEAT "7," 981 fields)
file(WRITE "${WORK}/W1Xpemdrak.dat2" "${fields}7\r\n")
