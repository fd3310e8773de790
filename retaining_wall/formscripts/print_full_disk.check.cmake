file(SIZE "${WORK}/Form2-print-2.pdf" size)
if(size LESS 100)
  message(FATAL_ERROR "the second print is ${size} bytes")
endif()
