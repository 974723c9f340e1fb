# Runs atama-cli once, keeps its output in a file and has the format's own
# checker read it:
#   markdown  cmark-gfm with the table and autolink extensions: the tables
#             must come out as HTML tables (a table it cannot read stays text
#             with "|"), nothing as a link (a sheet has none of its own) and no
#             literal asterisk
#   latex     pdflatex must compile it without a missing character or a
#             page that overflows nor a line a point or more wider than the
#             text nor a table any wider, and pdftoppm must turn its first
#             page into a PNG; with -DPDF_TEXT=regex the PDF's text
#             (pdftotext, -DPDFTOTEXT=...) must match it
#   html      tidy must find neither an error nor a warning; with -DCHROMIUM
#             the page, in a frame as wide as an A4 page's text, must not be
#             wider than the frame, its style must apply, and a picture and a
#             script slipped into it must be refused by its security policy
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

# The page in a frame 658 px wide (A4 less the page's 18 mm margins), with a
# picture and a script added at its end as if a text had slipped through the
# escaping. The frame's parent reports what Chromium made of it: the page's
# width and the frame's, the style's width of the body (none: the style did not
# apply), the title (a script ran) and the picture's width (it loaded).
function(check_in_chromium page)
  string(REPLACE "</body>" "<img id=\"probe\" src=\"data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7\" alt=\"\"><script>document.title = 'script ran';</script></body>" probe "${page}")
  string(REPLACE "&" "&amp;" probe "${probe}")
  string(REPLACE "\"" "&quot;" probe "${probe}")
  set(frame "${OUTPUT}-frame.html")
  file(WRITE "${frame}" "<!DOCTYPE html><html><head><title>frame</title></head><body>
<iframe id=\"sheet\" style=\"width: 658px; height: 900px; border: 0\" srcdoc=\"${probe}\"></iframe>
<script>
window.onload = () => {
  const sheet = document.getElementById('sheet').contentDocument;
  const picture = sheet.getElementById('probe');
  document.body.setAttribute('data-measured', [sheet.documentElement.scrollWidth, sheet.documentElement.clientWidth,
    getComputedStyle(sheet.body).maxWidth, JSON.stringify(sheet.title), picture ? picture.naturalWidth : 'none'].join('|'));
};
</script></body></html>
")
  set(profile "${OUTPUT}-chromium-profile")
  file(REMOVE_RECURSE "${profile}")
  execute_process(COMMAND "${CHROMIUM}" --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking
      --disable-component-update --disable-sync --enable-logging=stderr --v=0 --user-data-dir=${profile}
      --dump-dom "file://${frame}"
    OUTPUT_VARIABLE dom ERROR_VARIABLE log RESULT_VARIABLE rc TIMEOUT 120)
  file(REMOVE_RECURSE "${profile}")
  if(NOT rc EQUAL 0 OR NOT dom MATCHES "data-measured=\"([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^\"]*)\"")
    fail("Chromium did not lay the page out (exit status ${rc}):\n${log}")
  endif()
  set(width ${CMAKE_MATCH_1})
  set(frame_width ${CMAKE_MATCH_2})
  set(body_width ${CMAKE_MATCH_3})
  set(title ${CMAKE_MATCH_4})
  set(picture ${CMAKE_MATCH_5})
  if(width GREATER frame_width)
    fail("${width} px wide, wider than an A4 page's ${frame_width} px")
  endif()
  if(body_width STREQUAL "none")
    fail("the style did not apply:\n${log}")
  endif()
  if(title MATCHES "script ran" OR NOT picture STREQUAL "0")
    fail("the security policy let a script (title ${title}) or a picture (width ${picture}) through")
  endif()
  # Chromium's console: what the policy refused, one line each.
  string(REGEX MATCHALL "\"[A-Z][a-z]+ [^\n]* violates the following Content Security Policy" refusals "${log}")
  string(REGEX REPLACE " ('[^']*' )?violates[^;]*" "" refusals "${refusals}")
  list(REMOVE_DUPLICATES refusals)
  list(SORT refusals)
  if(NOT refusals STREQUAL "\"Executing inline script;\"Loading the image")
    fail("the security policy refused other than the picture and the script: ${refusals}")
  endif()
endfunction()

if(FORMAT STREQUAL "text")
  execute_process(COMMAND "${ICONV}" -f UTF-8 -t UTF-8 "${file}" OUTPUT_QUIET ERROR_VARIABLE problem RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("not valid UTF-8: ${problem}")
  endif()
elseif(FORMAT STREQUAL "markdown")
  execute_process(COMMAND "${CMARK}" -e table -e strikethrough -e autolink "${file}"
    OUTPUT_VARIABLE html ERROR_VARIABLE problem RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("cmark-gfm failed: ${problem}")
  endif()
  expect_tables("${html}")
  if(html MATCHES "\\| *---")
    fail("a table that cmark-gfm did not read as one:\n${html}")
  endif()
  # Emphasis around nothing (an empty margin cell) is no emphasis: its
  # asterisks would show. No sheet writes an asterisk of its own.
  string(REGEX REPLACE "<[^>]*>" "" shown "${html}")
  string(FIND "${shown}" "*" asterisk)
  if(NOT asterisk EQUAL -1)
    string(SUBSTRING "${shown}" ${asterisk} 80 shown)
    fail("a literal asterisk: ${shown}")
  endif()
  # A "$" left bare would start mathematics in viewers that set "$…$".
  file(READ "${file}" markdown)
  if(markdown MATCHES "(^|[^\\])\\$")
    fail("a \"$\" that is not escaped: ${CMAKE_MATCH_0}")
  endif()
  string(FIND "${html}" "<a " link)
  if(NOT link EQUAL -1)
    string(SUBSTRING "${html}" ${link} 200 link)
    fail("a link: ${link}")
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
  # A page that overflows loses what runs off its foot (a table too long for
  # one page did that).
  if(texlog MATCHES "Overfull \\\\vbox")
    fail("a page overflows, so what runs off it is lost:\n${texlog}")
  endif()
  # A table's row wider than the text loses what runs off the paper (the
  # totals at its right end), by however little: no table of any sheet is.
  string(REGEX MATCH "Overfull \\\\hbox \\([^\n]*in alignment[^\n]*" table "${texlog}")
  if(table)
    fail("a table wider than the text: ${table}")
  endif()
  # A line wider than the text runs into the margin or off the paper; a
  # fraction of a point is TeX's rounding.
  string(REGEX MATCHALL "Overfull \\\\hbox \\(([0-9]+)\\.[0-9]+pt too wide\\)[^\n]*" wide "${texlog}")
  foreach(line IN LISTS wide)
    string(REGEX REPLACE "^Overfull \\\\hbox \\(([0-9]+)\\..*" "\\1" points "${line}")
    if(points GREATER_EQUAL 1)
      fail("a line wider than the text: ${line}")
    endif()
  endforeach()
  execute_process(COMMAND "${PDFTOPPM}" -png -r 60 -f 1 -l 1 -singlefile "${name}.pdf" "${name}"
    WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc ERROR_VARIABLE problem)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${folder}/${name}.png")
    fail("pdftoppm failed: ${problem}")
  endif()
  if(DEFINED PDF_TEXT)
    execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 "${name}.pdf" -
      WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE pdf_text RESULT_VARIABLE rc ERROR_VARIABLE problem)
    if(NOT rc EQUAL 0)
      fail("pdftotext failed: ${problem}")
    endif()
    if(NOT pdf_text MATCHES "${PDF_TEXT}")
      fail("the PDF's text does not match ${PDF_TEXT}:\n${pdf_text}")
    endif()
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
  if(CHROMIUM)
    check_in_chromium("${out}")
  endif()
endif()
