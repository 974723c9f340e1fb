#!/usr/bin/env bash
# The practice set's package as a learning platform reads it: a zip that
# Debian's unzip tests clean, a well-formed manifest at its root with one SCO,
# every file of the zip listed in it and every listed file in the zip; and
# the tool's refusals when the page's files or the package's folder are
# missing.
#   package-check.sh ATAMA_CLI SITE WORKDIR
set -uo pipefail
cli=$1 site=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The manifest against the zip it came in.
check_package() {
  local zip=$1 what=$2
  unzip -tq "$zip" >/dev/null || fail "$what: unzip -t"
  local manifest="$work/manifest.xml"
  unzip -p "$zip" imsmanifest.xml >"$manifest" || { fail "$what: no imsmanifest.xml at the root"; return; }
  xmllint --noout "$manifest" || fail "$what: manifest not well-formed"
  local ns='declare namespace m="http://www.imsproject.org/xsd/imscp_rootv1p1p2";'
  ns+='declare namespace a="http://www.adlnet.org/xsd/adlcp_rootv1p2";'
  local x="xmllint --xpath"
  [[ $($x 'string(/*[local-name()="manifest"]/*[local-name()="metadata"]/*[local-name()="schema"])' "$manifest") == "ADL SCORM" ]] \
    || fail "$what: schema"
  [[ $($x 'string(//*[local-name()="schemaversion"])' "$manifest") == "1.2" ]] || fail "$what: schemaversion"
  [[ $($x 'count(//*[local-name()="organization"])' "$manifest") == 1 ]] || fail "$what: not one organization"
  [[ $($x 'count(//*[local-name()="item"])' "$manifest") == 1 ]] || fail "$what: not one item"
  [[ $($x 'count(//*[local-name()="resource"][@*[local-name()="scormtype"]="sco"])' "$manifest") == 1 ]] \
    || fail "$what: not one SCO"
  local ref href
  ref=$($x 'string(//*[local-name()="item"]/@identifierref)' "$manifest")
  [[ $($x "string(//*[local-name()='resource']/@identifier)" "$manifest") == "$ref" ]] || fail "$what: item names no resource"
  href=$($x 'string(//*[local-name()="resource"]/@href)' "$manifest")
  grep -qx "$href" <(unzip -Z1 "$zip") || fail "$what: the SCO's page $href is not in the zip"
  # Namespaces as platforms look them up.
  grep -q 'xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"' "$manifest" || fail "$what: content packaging namespace"
  grep -q 'xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"' "$manifest" || fail "$what: adlcp namespace"
  diff <(unzip -Z1 "$zip" | grep -vx imsmanifest.xml | sort) \
       <($x '//*[local-name()="file"]/@href' "$manifest" | sed 's/^ *href="\(.*\)"$/\1/' | sort) \
    || fail "$what: the zip's files and the manifest's differ"
}

"$cli" --exercises=12 --seed=7 --format=scorm --output="$work/twelve.zip" --web-dir="$site" || fail "twelve: exit $?"
check_package "$work/twelve.zip" twelve
[[ $(unzip -p "$work/twelve.zip" practice-set.js | grep -c '"#coz?') == 12 ]] || fail "twelve: not twelve links"
# grep reads the whole text: with -q it would stop at the first match, and
# unzip, cut off, would fail the pipeline.
unzip -p "$work/twelve.zip" index.html | grep -c '<script src="package.js"></script>' >/dev/null || fail "twelve: index.html loads no package.js"

# The same set is the same package, byte for byte (a platform sees no new
# version of an activity that did not change), also over an older file.
sleep 1
"$cli" --exercises=12 --seed=7 --format=scorm --output="$work/again.zip" --web-dir="$site" || fail "again: exit $?"
cmp -s "$work/twelve.zip" "$work/again.zip" || fail "the same set made another package"
"$cli" --exercises=3 --seed=7 --format=scorm --output="$work/again.zip" --web-dir="$site" || fail "over: exit $?"
check_package "$work/again.zip" over

# The environment names the page's folder when no option does; English texts.
ATAMA_WEB_DIR="$site" "$cli" --exercises=2 --size=3x5 --lang=en --format=scorm --output="$work/english.zip" \
  || fail "english: exit $?"
check_package "$work/english.zip" english
unzip -p "$work/english.zip" imsmanifest.xml | grep -c '<title>atama practice: 2 problems' >/dev/null || fail "english: title"

# Refusals: (arguments | environment's folder | exit | standard error).
while IFS='|' read -r args env status pattern; do
  [[ -z $args ]] && continue
  read -r -a list <<<"$args"
  err=$(ATAMA_WEB_DIR="$env" "$cli" "${list[@]//@work@/$work}" 2>&1 >/dev/null)
  code=$?
  [[ $code == "$status" ]] || fail "$args: exit $code, not $status"
  [[ $err =~ $pattern ]] || fail "$args: said '$err'"
done <<EOF2
--exercises=1 --format=scorm --output=@work@/a.zip --web-dir=@work@/none|$site|2|'$work/none'
--exercises=1 --format=scorm --output=@work@/a.zip|$work/none|2|sayfanın dosyaları '$work/none' klasöründe yok
--exercises=1 --format=scorm --output=@work@/no/a.zip --web-dir=$site||2|paketi yazılamıyor
--exercises=1 --format=scorm --lang=en|$site|2|a SCORM package is a zip file, not text for a terminal
EOF2
[[ -e $work/a.zip ]] && fail "a refused package left a file"

exit $((failures > 0))
