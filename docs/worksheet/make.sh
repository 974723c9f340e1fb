#!/usr/bin/env bash
# Writes the examples in this folder with atama-cli: the worked solution (by
# the textbook method) of the sample in both modes and of a five-by-three
# problem with forbidden cells and decimals, in every format; the window's
# run of the sample in Maximum mode and of a run with two adjustments
# (program-*); an exercise sheet and its key; a question bank; a class's
# printed sheet with its QR code; and pictures of the LaTeX
# (pdflatex, pdftoppm) and HTML (chromium) output.
#   docs/worksheet/make.sh [path/to/atama-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cli=${1:-$root/build/default/cli/atama-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '5;3;8;9;\n5;9;1;9;\n5;2;3;5;\n2;2;9;3;\n' >"$work/two-adjustments.txt"
printf '3;2,5;M;\n4;x;1;\n2;6;3,25;\n5;1;2;\n1;2;3;\n' >"$work/five-by-three.txt"
rm -f "$here"/two-adjustments.* "$here"/sample-*.* "$here"/program-*.* "$here"/five-by-three*.*
declare -A runs=(
  [sample-min]="--min $root/examples/sample.txt"
  [sample-max]="--max $root/examples/sample.txt"
  [five-by-three]="--min $work/five-by-three.txt"
  [program-sample-max]="--method=program --max $root/examples/sample.txt"
  [program-two-adjustments]="--method=program --min $work/two-adjustments.txt"
)
declare -A extension=([text]=txt [markdown]=md [latex]=tex [html]=html)
for name in "${!runs[@]}"; do
  for format in text markdown latex html; do
    # shellcheck disable=SC2086 # the options are words
    "$cli" --worksheet --format="$format" ${runs[$name]} >"$here/$name.${extension[$format]}"
  done
done
"$cli" --exercises=4 --seed=2026 --size=5x3 --blocked=1 --rounds=1 --unique --format=markdown >"$here/exercises.md"
"$cli" --exercises=4 --seed=2026 --size=5x3 --blocked=1 --rounds=1 --unique --key --format=markdown \
  >"$here/exercises-key.md"
# A question bank to import: three problems that need one round.
"$cli" --exercises=3 --seed=2026 --rounds=1 --unique --format=moodle >"$here/exercises-moodle.xml"

# Pictures: a page of the LaTeX document that holds a cover and an
# adjustment, and the top of the HTML page.
picture() { # name page
  (cd "$work" && pdflatex -interaction=nonstopmode -halt-on-error "$here/$1.tex" >/dev/null)
  pdftoppm -png -r 80 -f "$2" -l "$2" -singlefile "$work/$1.pdf" "$here/$1-latex"
}
picture sample-max 2
picture five-by-three 1
picture program-sample-max 2
# A printed sheet of a class with its link and QR code to the practice view.
printf 'Ayşe Yılmaz\nÇağrı Öztürk\n' >"$work/class.txt"
"$cli" --exercises=1 --students="$work/class.txt" --seed=2026 --size=3x3 \
  --practice-url=https://okul.example/atama/ --format=latex >"$work/practice-link.tex"
(cd "$work" && pdflatex -interaction=nonstopmode -halt-on-error practice-link.tex >/dev/null)
pdftoppm -png -r 110 -f 1 -l 1 -singlefile "$work/practice-link.pdf" "$here/practice-link-latex"
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,1800 \
  --screenshot="$here/sample-max-html.png" "file://$here/sample-max.html" 2>/dev/null
