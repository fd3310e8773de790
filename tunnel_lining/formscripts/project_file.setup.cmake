# An existing project: worked case 2's data file, in record order (e before k).
file(WRITE "${WORK}/W2pemdrak.dat" "4,4.5,2,0.4,80,0,1000000,0.4\r\n")
