# Writes the page's QR encoder: Debian's node-qrcode-generator, its script
# as it is, inside a function that gives the encoder. The sheets module's
# worker is made from the sources of the page's functions (a page opened
# from the disk starts no worker from a file), and a function carries the
# whole script with it where a global would not. Its licence goes with it.
#   cmake -DENCODER=qrcode.js -DCOPYRIGHT=copyright -DOUTPUT=site/qrcode.js -P QrEncoder.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${ENCODER} encoder)
file(READ ${COPYRIGHT} copyright)
string(FIND "${copyright}" "*/" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "${COPYRIGHT} would end its comment early")
endif()
file(WRITE ${OUTPUT} "/*\nThe QR encoder of Debian's package node-qrcode-generator, as it is, inside a\nfunction that gives it. The package's copyright file:\n\n${copyright}*/\n"
  "function atamaQrEncoder() {\n${encoder}\nreturn qrcode;\n}\n")
