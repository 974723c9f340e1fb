#!/bin/sh
# Makes the gzipped manual page of a program from its --help in one language
# (tr or en), by ManPage.awk beside this script.
#   ManPage.sh PROGRAM LANGUAGE VERSION DATE OUTPUT [SEE_ALSO...]
set -eu
program=$1 language=$2 version=$3 date=$4 output=$5
shift 5
case $language in
  tr) locale=tr_TR.UTF-8 ;;
  en) locale=en_US.UTF-8 ;;
  *) echo "ManPage.sh: unknown language '$language'" >&2; exit 2 ;;
esac

# The programs choose the language of --help by LC_ALL, LC_MESSAGES and LANG.
# A sanitized build's leak check would report the libraries' own start-up.
env -u LC_MESSAGES -u LANG LC_ALL="$locale" ASAN_OPTIONS=detect_leaks=0 "$program" --help >"$output.help"
[ -s "$output.help" ] || { echo "ManPage.sh: '$program --help' printed nothing" >&2; exit 1; }
LC_ALL=C awk -v name="$(basename "$program")" -v lang="$language" -v version="$version" -v date="$date" \
  -v see_also="$*" -f "$(dirname "$0")/ManPage.awk" "$output.help" >"$output.man"
gzip -9n -c "$output.man" >"$output.tmp"
rm -f "$output.help" "$output.man"
mv "$output.tmp" "$output"
