# Runs atama-cli once, keeps its output in a file and has the format's own
# checker read it:
#   markdown  cmark-gfm with the table extension: the tables must come out
#             as HTML tables (a table it cannot read stays text with "|")
#   latex     pdflatex must compile it without a missing character, and
#             pdftoppm must turn its first page into a PNG
#   html      tidy must find neither an error nor a warning
#   text      valid UTF-8 (iconv)
#   -DCLI=path -DARGS="--worksheet|--max" -DINPUT=file -DEXIT=n -DFORMAT=f
#   -DOUTPUT=file (without extension) -DTABLES=n (Markdown/HTML tables expected, at least)
#   -DCMARK=... -DPDFLATEX=... -DPDFTOPPM=... -DTIDY=... -DICONV=...
string(REPLACE "|" ";" args "${ARGS}")
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE "${INPUT}")
endif()
set(extension_text txt)
set(extension_markdown md)
set(extension_latex tex)
set(extension_html html)
set(file "${OUTPUT}.${extension_${FORMAT}}")
get_filename_component(folder "${file}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${CLI}" ${args} --format=${FORMAT} ${input_option}
  OUTPUT_FILE "${file}" ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc STREQUAL EXIT)
  message(FATAL_ERROR "atama-cli ${ARGS} --format=${FORMAT}: exit status ${rc}, expected ${EXIT}\n${err}")
endif()
file(READ "${file}" out)

function(fail what)
  message(FATAL_ERROR "${file}: ${what}")
endfunction()

# At least TABLES tables in the HTML.
function(expect_tables html)
  string(REGEX MATCHALL "<table" tables "${html}")
  list(LENGTH tables count)
  if(count LESS TABLES)
    fail("${count} HTML tables, expected at least ${TABLES}")
  endif()
endfunction()

if(FORMAT STREQUAL "text")
  execute_process(COMMAND "${ICONV}" -f UTF-8 -t UTF-8 "${file}" OUTPUT_QUIET ERROR_VARIABLE problem RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("not valid UTF-8: ${problem}")
  endif()
elseif(FORMAT STREQUAL "markdown")
  execute_process(COMMAND "${CMARK}" -e table -e strikethrough "${file}"
    OUTPUT_VARIABLE html ERROR_VARIABLE problem RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("cmark-gfm failed: ${problem}")
  endif()
  expect_tables("${html}")
  if(html MATCHES "\\| *---")
    fail("a table that cmark-gfm did not read as one:\n${html}")
  endif()
elseif(FORMAT STREQUAL "latex")
  get_filename_component(name "${file}" NAME_WE)
  execute_process(COMMAND "${PDFLATEX}" -interaction=nonstopmode -halt-on-error -no-shell-escape
      "\\tracinglostchars=1\\input{${name}.tex}"
    WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE log RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("pdflatex failed:\n${log}")
  endif()
  file(READ "${folder}/${name}.log" texlog)
  if(texlog MATCHES "Missing character")
    fail("a character the font does not have:\n${texlog}")
  endif()
  execute_process(COMMAND "${PDFTOPPM}" -png -r 60 -f 1 -l 1 -singlefile "${name}.pdf" "${name}"
    WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc ERROR_VARIABLE problem)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${folder}/${name}.png")
    fail("pdftoppm failed: ${problem}")
  endif()
elseif(FORMAT STREQUAL "html")
  execute_process(COMMAND "${TIDY}" -q -e -utf8 "${file}" ERROR_VARIABLE problems RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("tidy:\n${problems}")
  endif()
  expect_tables("${out}")
  if(out MATCHES "<script|<link|src=|url\\(")
    fail("the page is not self-contained")
  endif()
endif()
