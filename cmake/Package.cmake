# cpack -G DEB: a package of both programs, their manual pages, the page for
# the browser and the desktop files.
set(ATAMA_PACKAGE_MAINTAINER "atama developers <atama@users.noreply.github.com>"
  CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_NAME atama)
set(CPACK_PACKAGE_CONTACT "${ATAMA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [=[atama solves the assignment problem (jobs to machines, smallest or
largest total) by the Hungarian method, the way it is worked on paper, and
shows every intermediate matrix: the row step, the column step, the search
for one zero in every row and column, and each cover and adjustment. It is
meant for students learning the method and for their teachers. Its texts
are Turkish; its worked solutions and sheets also English.
.
The package holds the window (atama), which works the four-by-four case,
and the console tool atama-cli, which works any problem up to 12 by 12
(rectangular, forbidden cells, decimals) and writes worked solutions,
exercise sheets with their keys, class sheets and a question bank. Its
page for the web browser, opened from the desktop's menu, holds the
worksheets, the exercises and the step-by-step practice.]=])
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/atama/atama)
# The package installs where the programs were configured to find their
# files (the page's folder, named in atama-cli --help): /usr unless told.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the panes' context menu, the error box's button) in the
# user's language, and the font the window is laid out for.
# xdg-open opens the page's menu entry in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

# A stripped program keeps the compiler's .comment section; Debian's packages
# drop it as dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program atama atama-cli)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
