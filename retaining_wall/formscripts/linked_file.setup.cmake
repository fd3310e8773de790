file(WRITE "${WORK}/projects/Pdrelmar.dat" "4.5,0.3,0.5,2.5,0.5,0.3,1,0.5,4,5,2,18,20,10,30,0.4,1.2\r\n")
file(CREATE_LINK projects/Pdrelmar.dat "${WORK}/Pdrelmar.dat" SYMBOLIC)
