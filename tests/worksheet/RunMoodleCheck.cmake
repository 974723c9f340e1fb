# Runs atama-cli once for a question bank, keeps it in a file, and has
# xmllint read it: well-formed XML, with a category and QUESTIONS questions.
#   -DCLI=path -DARGS="--exercises=3|--format=moodle" -DOUTPUT=file -DXMLLINT=path -DQUESTIONS=n
string(REPLACE "|" ";" args "${ARGS}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${CLI}" ${args} OUTPUT_FILE "${OUTPUT}" ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "atama-cli ${ARGS}: exit status ${rc}\n${err}")
endif()
if(NOT XMLLINT)
  message(STATUS "xmllint not found (Debian package libxml2-utils): the XML is not checked")
  return()
endif()
execute_process(COMMAND "${XMLLINT}" --noout "${OUTPUT}" ERROR_VARIABLE problems RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OUTPUT}: not well-formed XML:\n${problems}")
endif()
execute_process(COMMAND "${XMLLINT}" --xpath "count(/quiz/question[@type='cloze'])" "${OUTPUT}"
  OUTPUT_VARIABLE questions RESULT_VARIABLE rc)
execute_process(COMMAND "${XMLLINT}" --xpath "count(/quiz/question[@type='category'])" "${OUTPUT}"
  OUTPUT_VARIABLE categories)
string(STRIP "${questions}" questions)
string(STRIP "${categories}" categories)
if(NOT questions STREQUAL "${QUESTIONS}" OR NOT categories STREQUAL "1")
  message(FATAL_ERROR "${OUTPUT}: ${questions} questions and ${categories} categories, expected ${QUESTIONS} and 1")
endif()
