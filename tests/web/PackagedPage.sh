#!/bin/sh
# Builds the Debian package of a configured and built tree and checks that it
# carries the page where its menu entry and atama-cli --help say it is: every
# file that the build put into SITE_DIR, and nothing else, in the page's
# folder (dpkg -c); the menu entry that opens the page's index.html with
# xdg-open; the metainfo launching that entry; the help naming that same
# file. Unpacks the package into WORK_DIR/root, where the page's test in a
# browser opens it from the disk.
#   PackagedPage.sh BUILD_DIR WORK_DIR SITE_DIR PAGE_DIR
set -eu
build=$1 work=$2 site=$3 page_dir=$4

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/atama_*.deb)
echo "package: $deb"
dpkg -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
status=0

# The built page's files, each listed, and only those.
for file in "$site"/*; do
  name=${file##*/}
  grep -qx "$page_dir/$name" "$work/contents" || { echo "not in the package: $page_dir/$name" >&2; status=1; }
  echo "$page_dir/$name" >>"$work/expected"
done
extra=$(grep "^$page_dir/." "$work/contents" | grep -vxFf "$work/expected" || true)
[ -z "$extra" ] || { printf 'in the page'"'"'s folder, not of the page: %s\n' $extra >&2; status=1; }

dpkg-deb -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/io.github.atama.atama.page.desktop
if [ ! -f "$entry" ]; then
  echo "the package has no menu entry for the page" >&2
  exit 1
fi
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=xdg-open $page_dir/index.html" ] || { echo "menu entry: $exec_line, not the page's $page_dir/index.html" >&2; status=1; }

# Software centres start the package's programs through the metainfo's
# launchables: each names a menu entry of the package.
metainfo=$work/root/usr/share/metainfo/io.github.atama.atama.metainfo.xml
for id in $(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo"); do
  [ -f "$work/root/usr/share/applications/$id" ] || { echo "metainfo launches $id, which the package lacks" >&2; status=1; }
done
grep -q '<launchable type="desktop-id">io.github.atama.atama.page.desktop</launchable>' "$metainfo" ||
  { echo "the metainfo does not launch the page" >&2; status=1; }

# The packaged console tool names the page it came with, in both languages.
for language in tr en; do
  help=$(LC_ALL=C.UTF-8 "$work/root/usr/bin/atama-cli" --help --lang=$language)
  printf '%s\n' "$help" | grep -qx "  $page_dir/index.html" || {
    echo "atama-cli --help --lang=$language does not name $page_dir/index.html" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "the package holds the page, its menu entry and the help name it"
exit "$status"
