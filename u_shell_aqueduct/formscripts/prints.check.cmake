# One print of each form; the section design pages' prints carry their
# results.
foreach(form Form1 Form2 Form4 Form5 Form3 Form6 Form7 Form8 Form9 Form10)
  if(NOT EXISTS "${WORK}/${form}-print-1.pdf")
    message(FATAL_ERROR "${form} was not printed")
  endif()
endforeach()
foreach(page Form9:588 Form10:588.2)
  string(REPLACE ":" ";" pair "${page}")
  list(GET pair 0 form)
  list(GET pair 1 want)
  execute_process(COMMAND pdftotext -enc UTF-8 "${WORK}/${form}-print-1.pdf" - OUTPUT_VARIABLE text
                  COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${text}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${form}'s print does not show ${want}")
  endif()
endforeach()
