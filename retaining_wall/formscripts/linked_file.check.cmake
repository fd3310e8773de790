if(NOT IS_SYMLINK "${WORK}/Pdrelmar.dat")
  message(FATAL_ERROR "the link was replaced by a plain file")
endif()
# The link's target holds the new record.
expect_file(projects/Pdrelmar.dat "5,0.3,0.5,2.5,0.5,0.3,1,0.5,4,5,2,18,20,10,30,0.4,1.2\r\n")
file(GLOB left "${WORK}/.tmp*" "${WORK}/projects/.tmp*")
if(left)
  message(FATAL_ERROR "temporary files left: ${left}")
endif()
