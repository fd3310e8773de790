# Project B saved on both roads.
file(WRITE "${WORK}/flume Bpravik1.dat" "3.5,2,3,1,0,25,1.65\r\n")
file(WRITE "${WORK}/flume Bpravik2.dat" "3.5,3,3,1,0,25,1.35,40,40\r\n")
