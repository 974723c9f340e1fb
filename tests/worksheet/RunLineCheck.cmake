# Prints a worked solution to PDF (LaTeX with pdflatex, HTML with headless
# Chromium) and has line_pixel_check look at its pages: no covering line may
# run through a number.
#   -DCLI=path -DARGS="name|--lang=en" -DFORMAT=latex|html -DOUTPUT=file (without extension)
#   -DCHECK=line_pixel_check -DPDFLATEX=... -DCHROMIUM=... -DPDFTOPPM=... -DPDFTOTEXT=...
string(REPLACE "|" ";" args "${ARGS}")
set(extension_latex tex)
set(extension_html html)
set(file "${OUTPUT}.${extension_${FORMAT}}")
get_filename_component(folder "${file}" DIRECTORY)
get_filename_component(name "${file}" NAME_WE)
file(MAKE_DIRECTORY "${folder}")
file(GLOB old "${folder}/${name}-page-*.ppm")
if(old)
  file(REMOVE ${old})
endif()
execute_process(COMMAND "${CLI}" ${args} --format=${FORMAT} OUTPUT_FILE "${file}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${CLI} ${ARGS} --format=${FORMAT}: exit status ${rc}")
endif()
set(pdf "${folder}/${name}.pdf")
if(FORMAT STREQUAL "latex")
  execute_process(COMMAND "${PDFLATEX}" -interaction=nonstopmode -halt-on-error -no-shell-escape "${name}.tex"
    WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE log RESULT_VARIABLE rc)
else()
  set(profile "${OUTPUT}-chromium-profile")
  file(REMOVE_RECURSE "${profile}")
  file(REMOVE "${pdf}")
  execute_process(COMMAND "${CHROMIUM}" --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking
      --disable-component-update --disable-sync --user-data-dir=${profile} --no-pdf-header-footer
      --print-to-pdf=${pdf} "file://${file}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE rc TIMEOUT 120)
  file(REMOVE_RECURSE "${profile}")
endif()
if(NOT rc EQUAL 0 OR NOT EXISTS "${pdf}")
  message(FATAL_ERROR "${file}: no PDF (exit status ${rc}):\n${log}")
endif()
# Without anti-aliasing, a line's pixels have exactly its colour.
execute_process(COMMAND "${PDFTOPPM}" -r 100 -aa no -aaVector no "${pdf}" "${folder}/${name}-page"
  RESULT_VARIABLE rc ERROR_VARIABLE problem)
execute_process(COMMAND "${PDFTOTEXT}" -bbox "${pdf}" "${folder}/${name}-words.html"
  RESULT_VARIABLE rc2 ERROR_VARIABLE problem2)
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "${pdf}: pdftoppm or pdftotext failed: ${problem} ${problem2}")
endif()
file(GLOB pages "${folder}/${name}-page-*.ppm")
list(SORT pages)
# The lines' colour: LaTeX's coverline, HTML's #2659bf.
execute_process(COMMAND "${CHECK}" 100 38 89 191 "${folder}/${name}-words.html" ${pages}
  OUTPUT_VARIABLE out ERROR_VARIABLE problem RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${pdf}: ${out}${problem}")
endif()
message(STATUS "${out}")
