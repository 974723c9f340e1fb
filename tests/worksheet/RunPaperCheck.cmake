# A class's sheets as a teacher prints them: the LaTeX sheet through pdflatex,
# or the HTML sheet through Chromium's printing to PDF, read back page by page
# (pdftotext -f N -l N):
#   - every page is headed by a student's name and version code, one
#     student's only, and has the line for the name and number;
#   - every exercise is on pages of its own: its heading and its "Toplam:"
#     on the same page, and no page that holds a single line besides its head
#     and number;
#   - every name of the list is in the PDF's text, letters and all;
#   - the seed is not on the students' sheets, and is on the key;
#   - without --rounds, every problem of the class needs as many rounds.
#   -DCLI=path -DLIST=file -DFORMAT=latex|html -DOUTPUT=folder -DSEED=n
#   -DEXERCISES=n (each student's) -DARGS="--rounds=2|..." (more options)
#   -DPDFLATEX=... -DCHROMIUM=... -DPDFTOTEXT=... -DPDFINFO=...
#   -DFIRST_PAGE_EXERCISE=1: each sheet's first page holds its first exercise
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
string(REPLACE "|" ";" args "${ARGS}")
set(common --exercises=${EXERCISES} --students=${LIST} --seed=${SEED} ${args})

function(fail what)
  message(FATAL_ERROR "${OUTPUT}: ${what}")
endfunction()

function(run_cli file)
  execute_process(COMMAND "${CLI}" ${common} ${ARGN} OUTPUT_FILE "${file}" ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("atama-cli ${common} ${ARGN}: exit status ${rc}\n${err}")
  endif()
endfunction()

if(FORMAT STREQUAL "latex")
  run_cli("${OUTPUT}/sheets.tex" --format=latex)
  execute_process(COMMAND "${PDFLATEX}" -interaction=nonstopmode -halt-on-error -no-shell-escape sheets.tex
    WORKING_DIRECTORY "${OUTPUT}" OUTPUT_VARIABLE log RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("pdflatex failed:\n${log}")
  endif()
else()
  run_cli("${OUTPUT}/sheets.html" --format=html)
  set(profile "${OUTPUT}/chromium-profile")
  execute_process(COMMAND "${CHROMIUM}" --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking
      --disable-component-update --disable-sync --user-data-dir=${profile} --no-pdf-header-footer
      --print-to-pdf=${OUTPUT}/sheets.pdf "file://${OUTPUT}/sheets.html"
    OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE rc TIMEOUT 180)
  file(REMOVE_RECURSE "${profile}")
  if(NOT rc EQUAL 0 OR NOT EXISTS "${OUTPUT}/sheets.pdf")
    fail("Chromium did not print the page (exit status ${rc}):\n${log}")
  endif()
endif()

execute_process(COMMAND "${PDFINFO}" sheets.pdf WORKING_DIRECTORY "${OUTPUT}" OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +([0-9]+)")
  fail("pdfinfo could not read the PDF")
endif()
set(pages ${CMAKE_MATCH_1})

set(all "")
set(exercises 0)
foreach(page RANGE 1 ${pages})
  execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 -f ${page} -l ${page} sheets.pdf -
    WORKING_DIRECTORY "${OUTPUT}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("pdftotext failed on page ${page}")
  endif()
  string(APPEND all "${text}")
  if(NOT text MATCHES "[^\n]+ \\(sürüm kodu [A-Z][A-Z][A-Z][A-Z]\\)")
    fail("page ${page} has no head with the student's name and version code:\n${text}")
  endif()
  # One student's only: a sheet begins a page.
  string(REGEX MATCHALL "\\(sürüm kodu [A-Z]+\\)" heads "${text}")
  list(LENGTH heads head_count)
  if(NOT head_count EQUAL 1)
    fail("page ${page} has ${head_count} students' heads:\n${text}")
  endif()
  if(NOT text MATCHES "Adı Soyadı:" OR NOT text MATCHES "Numarası:")
    fail("page ${page} has no line for the name and number:\n${text}")
  endif()
  # What the page holds besides its head (the name, the lines for the name
  # and number) and its number.
  string(REGEX REPLACE "[^\n]*\\(sürüm kodu [A-Z]+\\)[^\n]*" "" body "${text}")
  string(REGEX REPLACE "[^\n]*(Adı Soyadı|Numarası):[^\n]*" "" body "${body}")
  string(REGEX REPLACE "(^|\n)[ \f]*[0-9]+[ \f]*(\n|$)" "\n" body "${body}")
  string(REGEX MATCHALL "[^\n\f ][^\n\f]*" lines "${body}")
  list(LENGTH lines count)
  if(count LESS 2)
    fail("page ${page} holds a line alone: ${lines}")
  endif()
  string(REGEX MATCHALL "Alıştırma [0-9]+" headings "${text}")
  string(REGEX MATCHALL "Toplam:" totals "${text}")
  list(LENGTH headings heading_count)
  list(LENGTH totals total_count)
  if(NOT heading_count EQUAL total_count)
    fail("page ${page} has ${heading_count} exercises' headings and ${total_count} of their \"Toplam:\" lines: an exercise split across pages\n${text}")
  endif()
  math(EXPR exercises "${exercises} + ${heading_count}")
  if(FIRST_PAGE_EXERCISE AND text MATCHES "Atama problemi: alıştırmalar" AND NOT text MATCHES "Alıştırma 1")
    fail("page ${page}, a sheet's first, holds the introduction without the first exercise:\n${text}")
  endif()
endforeach()

file(STRINGS "${LIST}" names ENCODING UTF-8)
list(LENGTH names students)
math(EXPR expected "${students} * ${EXERCISES}")
if(NOT exercises EQUAL expected)
  fail("${exercises} exercises in the PDF, expected ${expected}")
endif()
foreach(name IN LISTS names)
  string(FIND "${all}" "Öğrenci: ${name} " at)
  if(at EQUAL -1)
    fail("the PDF's text lacks the name ${name}")
  endif()
endforeach()
if(all MATCHES "[Tt]ohum")
  fail("the seed is on the students' sheets")
endif()

# The key has the seed, and one round count for the whole class.
if(FORMAT STREQUAL "latex")
  # The key has no practice links.
  list(FILTER common EXCLUDE REGEX "^--practice-url=")
  run_cli("${OUTPUT}/key.md" --key --format=markdown)
  file(READ "${OUTPUT}/key.md" key)
  if(NOT key MATCHES "tohum ${SEED}\\.")
    fail("the key lacks the seed ${SEED}:\n${key}")
  endif()
  string(REGEX MATCHALL "\n\\| [0-9]+ \\| [^|\n]+ \\| [0-9,]+ \\| [0-9]+ \\|" rows "${key}")
  list(LENGTH rows row_count)
  if(NOT row_count EQUAL expected)
    fail("${row_count} problems in the key, expected ${expected}:\n${key}")
  endif()
  set(seen_rounds)
  foreach(row IN LISTS rows)
    string(REGEX REPLACE ".*\\| ([0-9]+) \\|$" "\\1" rounds "${row}")
    list(APPEND seen_rounds ${rounds})
  endforeach()
  list(REMOVE_DUPLICATES seen_rounds)
  list(LENGTH seen_rounds kinds)
  if(NOT kinds EQUAL 1)
    fail("the class's problems need different rounds: ${seen_rounds}")
  endif()
endif()
