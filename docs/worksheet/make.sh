#!/usr/bin/env bash
# Writes the examples in this folder with atama-cli: the worked solution of the
# sample in both modes and of a run with two adjustments, in every format; an
# exercise sheet and its key; and pictures of the LaTeX (pdflatex, pdftoppm)
# and HTML (chromium) output.
#   docs/worksheet/make.sh [path/to/atama-cli]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cli=${1:-$root/build/default/cli/atama-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '5;3;8;9;\n5;9;1;9;\n5;2;3;5;\n2;2;9;3;\n' >"$work/two-adjustments.txt"
declare -A runs=(
  [sample-min]="--min $root/examples/sample.txt"
  [sample-max]="--max $root/examples/sample.txt"
  [two-adjustments]="--min $work/two-adjustments.txt"
)
declare -A extension=([text]=txt [markdown]=md [latex]=tex [html]=html)
for name in "${!runs[@]}"; do
  for format in text markdown latex html; do
    # shellcheck disable=SC2086 # the options are words
    "$cli" --worksheet --format="$format" ${runs[$name]} >"$here/$name.${extension[$format]}"
  done
done
"$cli" --exercises=4 --seed=2026 --rounds=1 --unique --format=markdown >"$here/exercises.md"
"$cli" --exercises=4 --seed=2026 --rounds=1 --unique --key --format=markdown >"$here/exercises-key.md"

# Pictures: the page of the LaTeX document that holds the cover and the
# adjustment, and the top of the HTML page.
for name in sample-max two-adjustments; do
  (cd "$work" && pdflatex -interaction=nonstopmode -halt-on-error "$here/$name.tex" >/dev/null)
  pdftoppm -png -r 80 -f 2 -l 2 -singlefile "$work/$name.pdf" "$here/$name-latex"
done
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,1800 \
  --screenshot="$here/sample-max-html.png" "file://$here/sample-max.html" 2>/dev/null
