file(WRITE "${WORK}/projects/Pdrelmar.dat" "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\r\n")
file(CREATE_LINK projects/Pdrelmar.dat "${WORK}/Pdrelmar.dat" SYMBOLIC)
