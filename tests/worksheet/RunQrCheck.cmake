# The QR codes of a printed sheet read back as the links it prints: the
# sheet is written as text (its links, as printed), as LaTeX (pdflatex, every
# page made a PNG at 300 dpi by pdftoppm) and as HTML (every inline SVG made
# a PNG by rsvg-convert), and zbarimg must read from the pictures exactly
# the printed links, in order. Skipped, saying so, when a tool is missing.
#   -DCLI=path -DARGS="--exercises=2|--practice-url=..." -DOUTPUT=folder
#   -DPDFLATEX=... -DPDFTOPPM=... -DRSVG=... -DZBARIMG=...
foreach(tool PDFLATEX PDFTOPPM RSVG ZBARIMG)
  if(NOT ${tool})
    message("QR check skipped: ${tool} not found (scripts/install-deps.sh test installs it)")
    return()
  endif()
endforeach()
string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")

function(sheet format file)
  execute_process(COMMAND "${CLI}" ${args} --format=${format} OUTPUT_FILE "${OUTPUT}/${file}"
    ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "atama-cli ${ARGS} --format=${format}: exit status ${rc}\n${err}")
  endif()
endfunction()

# zbarimg's reading of one picture, a code a line; the links hold no line break.
function(decode picture out)
  execute_process(COMMAND "${ZBARIMG}" --raw -q "${picture}" OUTPUT_VARIABLE read RESULT_VARIABLE rc ERROR_QUIET)
  string(REGEX REPLACE "\n$" "" read "${read}")
  string(REPLACE "\n" ";" read "${read}")
  set(${out} ${read} PARENT_SCOPE)
endfunction()

sheet(text sheet.txt)
file(STRINGS "${OUTPUT}/sheet.txt" printed REGEX "^  https?://")
list(TRANSFORM printed STRIP)
list(LENGTH printed count)
if(count EQUAL 0)
  message(FATAL_ERROR "the text sheet prints no link")
endif()

sheet(latex sheet.tex)
execute_process(COMMAND "${PDFLATEX}" -interaction=nonstopmode -halt-on-error -no-shell-escape sheet.tex
  WORKING_DIRECTORY "${OUTPUT}" OUTPUT_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdflatex failed:\n${log}")
endif()
execute_process(COMMAND "${PDFTOPPM}" -png -gray -r 300 sheet.pdf page WORKING_DIRECTORY "${OUTPUT}" RESULT_VARIABLE rc)
file(GLOB pages "${OUTPUT}/page-*.png")
list(SORT pages COMPARE NATURAL)
set(from_latex)
foreach(page IN LISTS pages)
  decode("${page}" read)
  list(APPEND from_latex ${read})
endforeach()

sheet(html sheet.html)
file(READ "${OUTPUT}/sheet.html" html)
# A ";" of the drawings' style would split CMake's list of them.
string(REPLACE ";" "@SEMICOLON@" html "${html}")
string(REGEX MATCHALL "<svg[^>]*>[^\n]*</svg>" drawings "${html}")
set(from_html)
set(index 0)
foreach(svg IN LISTS drawings)
  math(EXPR index "${index} + 1")
  string(REPLACE "@SEMICOLON@" ";" svg "${svg}")
  file(WRITE "${OUTPUT}/code-${index}.svg" "${svg}\n")
  execute_process(COMMAND "${RSVG}" -w 600 -o "${OUTPUT}/code-${index}.png" "${OUTPUT}/code-${index}.svg" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rsvg-convert could not draw code-${index}.svg")
  endif()
  decode("${OUTPUT}/code-${index}.png" read)
  list(APPEND from_html ${read})
endforeach()

foreach(format latex html)
  if(NOT from_${format} STREQUAL printed)
    string(REPLACE ";" "\n  " got "${from_${format}}")
    string(REPLACE ";" "\n  " want "${printed}")
    message(FATAL_ERROR "the ${format} sheet's QR codes read\n  ${got}\nbut it prints\n  ${want}")
  endif()
endforeach()
