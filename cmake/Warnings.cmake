# Warnings on, and treated as the faults they usually are.
# The preset asan turns off GCC's -Wmaybe-uninitialized, which AddressSanitizer's
# instrumentation makes report false alarms (inside libstdc++'s <regex>); the
# default build keeps it.
option(ATAMA_WARNINGS_AS_ERRORS "Stop the build at any compiler warning (on in the presets that CI builds)" OFF)

function(atama_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
  # Clang's -Wconversion includes -Wsign-conversion (every signed index into a
  # std::array), GCC's does not: the fuzzing build (clang) checks what the
  # GCC builds check.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
  if(ATAMA_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
