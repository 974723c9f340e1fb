#!/usr/bin/env bash
# The bash completion of atama-cli: options from its --help, files otherwise.
#   tests/cli/completion.sh COMPLETION_FILE FOLDER_OF_ATAMA_CLI
set -u
source "$1"
PATH=$2:$PATH

failures=0
# expect "WORDS BEFORE THE CURSOR" "WORD AT THE CURSOR" "EXPECTED COMPLETIONS"
expect() {
  local before=$1 cur=$2 expected=$3
  read -r -a COMP_WORDS <<<"atama-cli $before"
  COMP_WORDS+=("$cur")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _atama_cli
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  got=${got% }
  if [[ $got == "$expected" ]]; then
    printf 'ok   [%s] [%s]\n' "$before" "$cur"
  else
    printf 'FAIL [%s] [%s]: got "%s", expected "%s"\n' "$before" "$cur" "$got" "$expected"
    failures=$((failures + 1))
  fi
}

expect "" "--m" "--max --method= --min --moodle-step= --multiple"
expect "" "--" "--blocked= --check= --exercises= --exhaustive --format= --help --json --key --lang= --max --method= --min --moodle-step= --multiple --output= --practice-url= --range= --rounds= --same-rounds --seed= --size= --students= --trace --unique --version --versions= --web-dir= --worksheet"
expect "" "-" "--blocked= --check= --exercises= --exhaustive --format= --help --json --key --lang= --max --method= --min --moodle-step= --multiple --output= --practice-url= --range= --rounds= --same-rounds --seed= --size= --students= --trace --unique --version --versions= --web-dir= --worksheet -h"
expect "--max" "--t" "--trace"
expect "" "--v" "--version --versions="
expect "--max" "--j" "--json"
# Not an option: left to file name completion (complete -o default).
expect "" "" ""
expect "" "exam" ""
expect "--" "--m" ""
expect "--max -- x" "--t" ""

# Options that take a value complete up to their "=", whatever program
# prints the help (here a stand-in with such options).
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/atama-cli" <<'HELP'
#!/bin/sh
printf '%s\n' "Seçenekler:" "      --format=BİÇİM    biçim" "  -l, --lang=DİL        dil" "      --max             en büyük"
HELP
chmod +x "$fake/atama-cli"
PATH=$fake:$PATH
expect "" "--f" "--format="
expect "" "--" "--format= --lang= --max"
expect "" "-l" "-l"

registered=$(complete -p atama-cli)
if [[ $registered != *"-o default"* || $registered != *"-F _atama_cli"* ]]; then
  echo "FAIL registration: $registered"
  failures=$((failures + 1))
fi
[[ $failures -eq 0 ]]
