# Writes the built index.html: the page's style sheet and script go inside
# it, so that drawing the window waits for no further file. Only the
# WebAssembly module stays a file of its own, loaded once the window is drawn.
#   cmake -DSOURCE=web -DOUTPUT=site/index.html -P InlinePage.cmake
file(READ ${SOURCE}/index.html html)
file(READ ${SOURCE}/atama.css css)
file(READ ${SOURCE}/page.js script)
foreach(pair "<link rel=\"stylesheet\" href=\"atama.css\">|css" "<script src=\"page.js\"></script>|script")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 tag)
  list(GET pair 1 part)
  string(FIND "${html}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no ${tag}")
  endif()
endforeach()
string(REPLACE "<link rel=\"stylesheet\" href=\"atama.css\">" "<style>\n${css}</style>" html "${html}")
string(REPLACE "<script src=\"page.js\"></script>" "<script>\n${script}</script>" html "${html}")
file(WRITE ${OUTPUT} "${html}")
