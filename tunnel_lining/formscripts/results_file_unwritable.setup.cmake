file(MAKE_DIRECTORY "${WORK}/W1pemdrak.dat2")
