# A saved project of each road; the K texts as typed, trailing zeros and all.
file(WRITE "${WORK}/demolustrane.dat" "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.20\",\"1.150\"\r\n")
file(WRITE "${WORK}/demolustraneg.dat" "3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2 \",\"1.05\"\r\n")
