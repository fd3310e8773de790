string(REPEAT "P" 244 name)
file(WRITE "${WORK}/${name}drelmar.dat" "9,0.3,0.5,2.5,0.5,0.3,1,0.5,4,5,2,18,20,10,30,0.4,1.2\r\n")
