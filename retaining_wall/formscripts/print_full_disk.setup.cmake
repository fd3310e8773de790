file(CREATE_LINK /dev/full "${WORK}/Form2-print-1.pdf" SYMBOLIC)
