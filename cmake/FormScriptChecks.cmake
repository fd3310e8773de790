# Checks for a form script's NAME.check.cmake (RunFormScript.cmake includes
# this file before the hooks run). FILE is a path in the script's scratch
# folder WORK.

# expect_file(FILE "TEXT"): FILE holds exactly the bytes of TEXT, CR LF and
# all (write "\r\n" in TEXT for a line's end).
function(expect_file file text)
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "${file} was not written")
  endif()
  file(READ "${WORK}/${file}" got HEX)
  string(HEX "${text}" want)
  if(NOT got STREQUAL want)
    _shown_bytes("${got}" got)
    _shown_bytes("${want}" want)
    message(FATAL_ERROR "${file} holds\n  ${got}\nnot\n  ${want}")
  endif()
endfunction()

# The bytes of HEX as text, CR and LF as \r and \n and any other byte that is
# not printable ASCII as \xNN.
function(_shown_bytes hex out)
  string(LENGTH "${hex}" n)
  set(shown "")
  set(at 0)
  while(at LESS n)
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR code "0x${byte}")
    if(byte STREQUAL "0d")
      string(APPEND shown "\\r")
    elseif(byte STREQUAL "0a")
      string(APPEND shown "\\n")
    elseif(code GREATER_EQUAL 32 AND code LESS 127)
      string(ASCII ${code} char)
      string(APPEND shown "${char}")
    else()
      string(APPEND shown "\\x${byte}")
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  set(${out} "\"${shown}\"" PARENT_SCOPE)
endfunction()

# expect_lines(FILE LINES COUNT [EXACT N...] EXPECT "N: TEXT"...): FILE holds
# COUNT lines each ended by CR LF, and line N agrees with TEXT: the same
# comma-separated fields, each the same text or, as a number held as an
# 8-byte value, within 1e-9 of it relative (both within 1e-9 of 0); an empty
# field, and every field of the EXACT lines (4-byte values), the same text.
# The checklines tool (tools/checklines) compares them.
function(expect_lines file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LINES" "EXACT;EXPECT")
  if(NOT CHECKLINES)
    message(FATAL_ERROR "expect_lines needs the checklines tool: -DCHECKLINES=PATH")
  endif()
  set(exact "")
  foreach(n IN LISTS arg_EXACT)
    list(APPEND exact --exact ${n})
  endforeach()
  execute_process(COMMAND "${CHECKLINES}" --lines ${arg_LINES} ${exact} "${WORK}/${file}" ${arg_EXPECT}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(STRIP "${out}" out)
    message(FATAL_ERROR "${out}")
  endif()
endfunction()
