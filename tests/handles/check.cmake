# Compiles use.cpp as it stands (it must compile) and once with each wrong
# access in place of its first marked line (each must be refused). The
# cases carry no semicolon, which would split them; it is added here.
set(flags -std=c++20 -fsyntax-only -I${SOURCE}/src -I${GENERATED})
file(READ ${CMAKE_CURRENT_LIST_DIR}/use.cpp base)
set(work ${BINARY}/handle_checks)
file(MAKE_DIRECTORY ${work})

function(compiles text name result)
  file(WRITE ${work}/${name}.cpp "${text}")
  execute_process(COMMAND ${COMPILER} ${flags} ${work}/${name}.cpp RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

compiles("${base}" right ok)
if(NOT ok)
  message(FATAL_ERROR "the right accesses do not compile")
endif()

set(wrong
  "amount_from_text|main.setAmount(f::line7, main.amount(f::line22Desc))"
  "text_into_mark|main.setText(f::line21Note, \"D\")"
  "width_given|main.setText(f::line22Desc, \"Jury duty\", 15)"
  "other_forms_line|main.setAmount(forms::schB::line4, 0)"
  "bare_index|main.setAmount(81, 0)")
foreach(case ${wrong})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 line)
  string(REGEX REPLACE "main\\.setAmount\\(f::line7, main\\.amount\\(f::w2WagesYou\\)\\);  // KEEP" "${line};" text "${base}")
  compiles("${text}" ${name} ok)
  if(ok)
    message(FATAL_ERROR "compiles but must not: ${line}")
  endif()
endforeach()
