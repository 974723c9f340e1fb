# msgfmt --check on one catalogue: its syntax, its header, and that every
# msgstr keeps its msgid's format directives and newlines at either end.
#   -DMSGFMT=path -DFILE=catalogue -DSTRICT=ON (no warning either)
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt not found: install the Debian package gettext (scripts/install-deps.sh test)")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${MSGFMT} --check --output-file=/dev/null ${FILE}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "msgfmt --check ${FILE}: exit status ${rc}\n${out}${err}")
endif()
if(STRICT AND NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "msgfmt --check ${FILE} warns:\n${out}${err}")
endif()
