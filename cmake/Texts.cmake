# The texts of the Qt-free rooms are kept in gettext catalogues, po/atama.pot
# (the template: every text by its msgctxt "Table.field", the English as
# msgid) and po/<code>.po for each language of ATAMA_LANGUAGES. The build
# checks them and makes from them the tables the code includes, so that
# nothing is read at run time (atama-texts, po/generator).

set(ATAMA_TEXTS_TEMPLATE ${PROJECT_SOURCE_DIR}/po/atama.pot)
set(ATAMA_TEXTS_CATALOGUES ${ATAMA_TEXTS_TEMPLATE})
set(ATAMA_TEXTS_ARGUMENTS --template ${ATAMA_TEXTS_TEMPLATE})
set(ATAMA_LANGUAGE_CODES)
set(ATAMA_LANGUAGE_NAMES)
foreach(language IN LISTS ATAMA_LANGUAGES)
  if(NOT language MATCHES "^([a-z][a-z][a-z]?(_[A-Z][A-Z])?):([A-Z][A-Za-z]*)$")
    message(FATAL_ERROR "ATAMA_LANGUAGES: \"${language}\" is not CODE:Name, for example tr:Turkish")
  endif()
  set(code ${CMAKE_MATCH_1})
  list(APPEND ATAMA_LANGUAGE_CODES ${code})
  list(APPEND ATAMA_LANGUAGE_NAMES ${CMAKE_MATCH_3})
  list(APPEND ATAMA_TEXTS_CATALOGUES ${PROJECT_SOURCE_DIR}/po/${code}.po)
  list(APPEND ATAMA_TEXTS_ARGUMENTS --language ${code}=${PROJECT_SOURCE_DIR}/po/${code}.po)
endforeach()

# The tables that target's sources include: for each TABLE (the struct's
# name, the msgctxt's first part), TABLE.inc with
#   constexpr std::array<TABLE, SheetLanguageCount> TABLEIn
# the table in every language, in the order of ATAMA_LANGUAGES. A catalogue
# that lacks a text, or holds one that is fuzzy, stale or empty, stops the
# build at this step and says where.
function(atama_texts target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/texts)
  set(outputs)
  foreach(table IN LISTS ARGN)
    set(output ${dir}/${table}.inc)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND atama-texts ${ATAMA_TEXTS_ARGUMENTS} --table ${table} --output ${output}
      DEPENDS atama-texts ${ATAMA_TEXTS_CATALOGUES}
      COMMENT "Texts: ${table} from po/"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target}_texts DEPENDS ${outputs})
  add_dependencies(${target}_texts atama_texts_checked)
  add_dependencies(${target} ${target}_texts)
  target_include_directories(${target} PRIVATE ${dir})
  # For the page's build (web/CMakeLists.txt), which compiles the sources itself.
  set_property(TARGET ${target} APPEND PROPERTY ATAMA_TEXTS_INCLUDES ${dir})
  set_property(TARGET ${target} APPEND PROPERTY ATAMA_TEXTS_FILES ${outputs})
  set_property(TARGET ${target} PROPERTY ATAMA_TEXTS_TARGET ${target}_texts)
endfunction()

# SheetLanguages.h, for target and all that use it: the enumeration
# SheetLanguage of ATAMA_LANGUAGES' names and their codes, in that order.
function(atama_text_languages target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/languages)
  set(values)
  set(codes)
  foreach(name code IN ZIP_LISTS ATAMA_LANGUAGE_NAMES ATAMA_LANGUAGE_CODES)
    list(APPEND values "${name}")
    list(APPEND codes "\"${code}\"")
  endforeach()
  list(JOIN values ", " values)
  list(JOIN codes ", " codes)
  list(LENGTH ATAMA_LANGUAGE_CODES count)
  file(CONFIGURE OUTPUT ${dir}/SheetLanguages.h CONTENT [[
// Made by the build from ATAMA_LANGUAGES (CMakeLists.txt): change that, not this.
#pragma once

#include <cstddef>
#include <string_view>

enum class SheetLanguage { @values@ };

inline constexpr std::size_t SheetLanguageCount = @count@;

// Each language's code, in the order of SheetLanguage: po/<code>.po holds its texts.
inline constexpr std::string_view SheetLanguageCodes[SheetLanguageCount] = {@codes@};
]] @ONLY)
  target_include_directories(${target} PUBLIC ${dir})
  set_property(TARGET ${target} APPEND PROPERTY ATAMA_TEXTS_INCLUDES ${dir})
endfunction()
