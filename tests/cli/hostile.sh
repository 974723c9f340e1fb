#!/usr/bin/env bash
# atama-cli under hostile use: output that cannot be written, input without
# end, over-long and poisoned cells, refused input, file errors, a terminal.
#   tests/cli/hostile.sh CLI SAMPLE WORKDIR [--no-memory-limit]
# Each row: name, expected exit status, a fragment of standard error (an
# extended regular expression; "-" for an empty standard error), and the
# command. A memory limit (ulimit -v) holds the rows with endless input; the
# sanitizers reserve far more address space than any limit allows, so their
# build runs those rows without it.
set -u
cli=$1 sample=$2 work=$3
memory_limit=yes
[[ ${4:-} == --no-memory-limit ]] && memory_limit=no
mkdir -p "$work"
export LC_ALL= LC_MESSAGES= LANG=

# 64 MiB of address space: reading an endless input whole needs more within
# a second, atama-cli needs a few MiB.
limited() {
  if [[ $memory_limit == yes ]]; then
    (ulimit -v 65536 && exec "$@")
  else
    "$@"
  fi
}

# The tool with a terminal as its standard input, output and error; the
# piped text is typed, and its end is Ctrl+D. A tool that waits on after
# Ctrl+D is stopped.
on_terminal() {
  timeout 20 script -qec "$(printf '%q ' "$@")" /dev/null
}

trap 'rm -f "$work/sparse-100G"' EXIT
truncate -s 100G "$work/sparse-100G"
printf '%*s5;\n' 70000 '' >"$work/long-blanks.txt"
printf '1;%070000d;\n' 0 >"$work/long-zeros.txt"
{ head -c 60000 /dev/zero | tr '\0' 9; printf 'x;\n'; } >"$work/huge-bad-cell.txt"
{ printf "error\t'"; head -c 60000 /dev/zero | tr '\0' 9; printf "x' is not a valid integer value\n"; } >"$work/huge-bad-cell.trace"
printf '\033[2J\033[H\033[32m4 tane eşleşme var. 0 toplam en kısa süre;\n' >"$work/escape-cell.txt"
printf '\xef\xbb\xbf' | cat - "$sample" >"$work/bom.txt"

failures=0
row() {
  local name=$1 status=$2 fragment=$3 command=$4 err rc
  # Standard error is captured; standard output goes where the command says.
  err=$({ eval "$command"; } 2>&1 >/dev/null)
  rc=$?
  local problems=()
  [[ $rc == "$status" ]] || problems+=("exit status $rc, expected $status")
  if [[ $fragment == - ]]; then
    [[ -z $err ]] || problems+=("standard error not empty")
  elif ! grep -qE -- "$fragment" <<<"$err"; then
    problems+=("standard error does not match '$fragment'")
  fi
  if [[ ${#problems[@]} -gt 0 ]]; then
    failures=$((failures + 1))
    printf 'FAIL %s: %s\n  command: %s\n  standard error (first 400 bytes): %s\n' \
      "$name" "${problems[*]}" "$command" "$(head -c 400 <<<"$err" | cat -v)"
  else
    printf 'ok   %s\n' "$name"
  fi
}

written="standart çıktıya yazılamadı"
row full_disk            2 "^atama-cli: $written: aygıtta yer kalmadı$" '"$cli" "$sample" >/dev/full'
row full_disk_trace      2 "^atama-cli: $written: aygıtta yer kalmadı$" '"$cli" --trace "$sample" >/dev/full'
row full_disk_help       2 "^atama-cli: $written: aygıtta yer kalmadı$" '"$cli" --help >/dev/full'
row full_disk_version    2 "^atama-cli: $written: aygıtta yer kalmadı$" '"$cli" --version >/dev/full'
row full_disk_refused    2 "$written: aygıtta yer kalmadı" '"$cli" --trace "$work/huge-bad-cell.txt" >/dev/full'
row full_disk_english    2 "^atama-cli: cannot write to standard output: no space left on the device$" \
  'LANG=en_GB.UTF-8 "$cli" "$sample" >/dev/full'
row closed_output        2 "^atama-cli: $written: dosya tanıtıcısı kapalı ya da geçersiz$" '"$cli" "$sample" >&-'
row closed_output_help   2 "$written" '"$cli" --help >&-'
# A closed standard output must not make the input file the output.
row closed_output_file   2 "$written" \
  'cp "$sample" "$work/copy.txt"; "$cli" --trace "$work/copy.txt" >&-; rc=$?; cmp -s "$sample" "$work/copy.txt" && exit $rc'

row endless_zero         1 "^atama-cli: 1\. satırın 1\. değeri çok uzun" 'limited "$cli" /dev/zero'
row endless_zero_piped   1 "1\. değeri çok uzun" 'cat /dev/zero | limited "$cli"'
row endless_random       1 "is not a valid integer value\.$|çok uzun" 'cat /dev/urandom | limited "$cli"'
row sparse_100G          1 "1\. satırın 1\. değeri çok uzun" 'limited "$cli" "$work/sparse-100G"'
row endless_lines        1 - 'yes "1;" | limited "$cli"'
row endless_line         1 - 'yes "1;" | tr -d "\n" | limited "$cli"'
row endless_blank_line   1 "1\. satırın 3\. değeri çok uzun" '{ printf "1;2;"; yes " " | tr -d "\n"; } | limited "$cli"'

row long_blanks          1 "^atama-cli: 1\. satırın 1\. değeri çok uzun: .*65536 bayt" '"$cli" "$work/long-blanks.txt"'
row long_zeros           1 "^atama-cli: 1\. satırın 2\. değeri çok uzun" '"$cli" --trace "$work/long-zeros.txt"'
row long_english         1 "^atama-cli: value 1 of line 1 is too long" 'LANG=en_US.UTF-8 "$cli" "$work/long-blanks.txt"'
row huge_bad_cell        1 "^'9{40}…9{39}x' is not a valid integer value\.$" '"$cli" "$work/huge-bad-cell.txt"'
# The trace keeps the cell exactly, and standard error stays empty.
row huge_bad_cell_trace  0 - '"$cli" --trace "$work/huge-bad-cell.txt" | tail -n 1 | cmp -s - "$work/huge-bad-cell.trace"'
row escape_cell          1 "^'\\\\e\[2J\\\\e\[H\\\\e\[32m4 tane eşleşme var\. 0 toplam en kısa süre' is not" \
  '"$cli" "$work/escape-cell.txt"'
row no_raw_escape        0 - '"$cli" "$work/escape-cell.txt" 2>&1 | grep -q $'"'"'\e'"'"' && exit 1 || exit 0'

# Refused by the run, taken by the textbook method: the tool says how.
row five_lines           1 "^atama-cli: ders kitabı yöntemi bu problemi çözer .*: atama-cli --worksheet$" \
  'printf "1;\n2;\n3;\n4;\n5;\n" | "$cli"'
row five_values          1 "^atama-cli: ders kitabı yöntemi" 'printf "1;2;3;4;5;\n" | "$cli"'
row invalid_cell         1 "^'1x' is not a valid integer value\.$" 'printf "1x;\n" | "$cli"'
row byte_order_mark      0 - '"$cli" "$work/bom.txt"'
row found                0 - '"$cli" "$sample"'

row missing_file         2 "^atama-cli: '.*/missing' okunamadı: böyle bir dosya ya da klasör yok$" '"$cli" "$work/missing"'
row missing_english      2 "^atama-cli: cannot read '.*/missing': no such file or folder$" 'LC_ALL=en_US.UTF-8 "$cli" "$work/missing"'
row locale_order         2 "okunamadı" 'LC_ALL=tr_TR.UTF-8 LANG=en_US.UTF-8 "$cli" "$work/missing"'
row locale_messages      2 "cannot read" 'LC_ALL= LC_MESSAGES=en_US.UTF-8 LANG=tr_TR.UTF-8 "$cli" "$work/missing"'
row folder               2 "^atama-cli: '.*' okunamadı: bu bir klasör, dosya değil$" '"$cli" "$work"'
row usage                2 "^atama-cli: bilinmeyen seçenek: --maximum$" '"$cli" --maximum'
row version              0 - '[[ $("$cli" --version) =~ ^atama-cli\ [0-9]+\.[0-9]+\.[0-9]+$ ]]'

row terminal_hint        0 - 'printf "1;\n" | on_terminal "$cli" | grep -q "Ctrl+D"'
row terminal_hint_english 0 - 'printf "1;\n" | LANG=en_US.UTF-8 on_terminal "$cli" | grep -q "press Ctrl+D"'
row no_hint_for_a_pipe   0 - 'printf "1;\n" | "$cli"'
row no_hint_for_a_file   0 - 'on_terminal "$cli" "$sample" </dev/null | grep -q Ctrl+D && exit 1 || exit 0'

if [[ $failures -gt 0 ]]; then
  echo "$failures row(s) failed"
  exit 1
fi
