// For the console tool built for Node: Emscripten's C library takes every
// standard stream for a terminal, so that the tool would greet a file or a
// pipe on standard input as a person typing. Node knows what the stream is.

#include <emscripten/emscripten.h>

EM_JS(int, NodeIsTerminal, (int descriptor), { return require('tty').isatty(descriptor) ? 1 : 0; });

extern "C" int isatty(int descriptor) { return NodeIsTerminal(descriptor); }
