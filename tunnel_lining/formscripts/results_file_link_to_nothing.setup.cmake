# The results file's name is a link into a folder that does not exist.
file(CREATE_LINK "nowhere/W1pemdrak.dat2" "${WORK}/W1pemdrak.dat2" SYMBOLIC)
