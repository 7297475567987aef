#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks the installed tree: the program
# folder with the program, vastrel-tool, the measuring screen, its measurement file and its help; the launcher links; the desktop
# entry, the icons and the AppStream metainfo, all named by the application id and validated by
# the desktop's own tools with not even a pedantic remark; a headless start of the installed
# program from another folder, the installed tool reading the installed measurement file by
# default, and the installed measuring screen showing its first frame. Then the same with DESTDIR staging. Last, the metainfo of a
# configuration that gives the project's and the screenshot's addresses carries them as given.
#
# Usage: install_tree_test.sh CMAKE SOURCE_DIR BUILD_DIR APP_ID GENERATOR CXX_COMPILER
# (the build's own generator and compiler: a machine set up for the build need not have others)
set -uo pipefail

cmake=$1
source_dir=$2
build_dir=$3
app_id=$4
generator=$5
cxx_compiler=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

expect_file() {
  [ -f "$1" ] || fail "missing file $1"
}

# Any remark fails, pedantic ones included: validation passes with remarks of lower severities.
expect_no_remark() {
  local what=$1
  shift
  "$@" >"$work/appstream.log" 2>&1 || fail "$what: $(cat "$work/appstream.log")"
  grep -Eq '^ *[EWIP]: ' "$work/appstream.log" && fail "$what remarks: $(cat "$work/appstream.log")"
}

validate_metainfo() {
  expect_no_remark "appstreamcli validate $1" appstreamcli validate --no-net --pedantic --explain "$1"
}

validate_tree() {
  expect_no_remark "appstreamcli validate-tree $1" appstreamcli validate-tree --no-net --pedantic --explain "$1"
}

validate_desktop_entry() {
  local output
  output=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate $1: $output"
  [ -z "$output" ] || fail "desktop-file-validate $1 remarks: $output"
}

# --- An installation into a prefix of its own -------------------------------------------------
prefix=$work/prefix
"$cmake" --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "cmake --install into $prefix"
  exit 1
}

program_dir=$prefix/lib/vastrel
[ -x "$program_dir/vastrel" ] || fail "no program $program_dir/vastrel"
expect_file "$program_dir/Vastrel.ini"
expect_file "$program_dir/Vastrel.chm"
for page in 1.htm measurement-file.htm measuring.htm about.htm style.css images/main-window.png images/vastrel-48.png; do
  expect_file "$program_dir/help/$page"
done
cmp -s "$build_dir/bin/Vastrel.chm" "$program_dir/Vastrel.chm" || fail "installed Vastrel.chm differs from the built one"

# The launcher is a relative link, so the program finds its folder through it.
[ -L "$prefix/bin/vastrel" ] || fail "$prefix/bin/vastrel is no link"
[ "$(readlink "$prefix/bin/vastrel")" = "../lib/vastrel/vastrel" ] || fail "launcher link points to $(readlink "$prefix/bin/vastrel")"
[ "$(readlink -f "$prefix/bin/vastrel")" = "$(readlink -f "$program_dir/vastrel")" ] || fail "launcher link does not reach the program"
[ -x "$program_dir/vastrel-tool" ] || fail "no tool $program_dir/vastrel-tool"
[ -L "$prefix/bin/vastrel-tool" ] || fail "$prefix/bin/vastrel-tool is no link"
[ "$(readlink "$prefix/bin/vastrel-tool")" = "../lib/vastrel/vastrel-tool" ] || fail "tool link points to $(readlink "$prefix/bin/vastrel-tool")"
[ -x "$program_dir/vastrel-screen" ] || fail "no measuring screen $program_dir/vastrel-screen"
[ "$(readlink "$prefix/bin/vastrel-screen")" = "../lib/vastrel/vastrel-screen" ] || fail "screen link points to $(readlink "$prefix/bin/vastrel-screen")"

desktop_entry=$prefix/share/applications/$app_id.desktop
expect_file "$desktop_entry"
validate_desktop_entry "$desktop_entry"
grep -qx "Exec=\"$prefix/bin/vastrel\"" "$desktop_entry" || fail "desktop entry starts $(grep '^Exec=' "$desktop_entry")"
grep -qx "Icon=$app_id" "$desktop_entry" || fail "desktop entry names another icon"

for size in 16 24 32 48 64 128 256; do
  expect_file "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
expect_file "$metainfo"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo has another component id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
grep -Eq '<url|<screenshot' "$metainfo" && fail "metainfo names an address that was not given: $(grep -E '<url|<image' "$metainfo")"
validate_metainfo "$metainfo"
validate_tree "$prefix"

# Started through the launcher from an unrelated working folder, headless: the program must find
# its measurement file beside itself, draw its first picture and end cleanly.
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" &&
  QT_QPA_PLATFORM=offscreen VASTREL_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$prefix/bin/vastrel") >"$work/run.log" 2>&1
status=$?
[ $status -eq 0 ] || fail "installed program ended with status $status: $(cat "$work/run.log")"

# The tool, called through its link from there, reads the measurement file beside the program.
(cd "$work/elsewhere" && timeout 60 "$prefix/bin/vastrel-tool" check) >"$work/tool.log" 2>&1
status=$?
[ $status -eq 0 ] || fail "installed tool's check ended with status $status: $(cat "$work/tool.log")"
grep -qx "Measurement file: $(readlink -f "$program_dir")/Vastrel.ini" "$work/tool.log" ||
  fail "installed tool read another file: $(head -1 "$work/tool.log")"

# The measuring screen, through its link, shows its first frame and ends cleanly.
(cd "$work/elsewhere" &&
  QT_QPA_PLATFORM=offscreen VASTREL_QUIT_AFTER_FIRST_PAINT=1 timeout 60 "$prefix/bin/vastrel-screen") >"$work/screen.log" 2>&1
status=$?
[ $status -eq 0 ] || fail "installed measuring screen ended with status $status: $(cat "$work/screen.log")"

# --- A staged installation, as packaging does it ----------------------------------------------
stage=$work/stage
DESTDIR=$stage "$cmake" --install "$build_dir" --prefix /usr >"$work/install.log" 2>&1 || fail "cmake --install with DESTDIR"
[ "$(readlink "$stage/usr/bin/vastrel")" = "../lib/vastrel/vastrel" ] || fail "staged launcher link points elsewhere"
[ "$(readlink "$stage/usr/bin/vastrel-tool")" = "../lib/vastrel/vastrel-tool" ] || fail "staged tool link points elsewhere"
[ -x "$stage/usr/lib/vastrel/vastrel-tool" ] || fail "no staged tool"
[ -x "$stage/usr/lib/vastrel/vastrel-screen" ] || fail "no staged measuring screen"
grep -qx 'Exec="/usr/bin/vastrel"' "$stage/usr/share/applications/$app_id.desktop" || fail "staged desktop entry names the staging folder"
expect_file "$stage/usr/lib/vastrel/Vastrel.ini"
[ -z "$(grep -rl "$stage" "$stage" 2>/dev/null)" ] || fail "staged files name the staging folder"

# --- A configuration that gives the addresses ------------------------------------------------------
homepage='https://example.org/vastrel/?from=software&centre=1'
homepage_in_xml='https://example.org/vastrel/?from=software&amp;centre=1'
screenshot='https://example.org/vastrel/main-window.png'
"$cmake" -S "$source_dir" -B "$work/addresses" -G "$generator" "-DCMAKE_CXX_COMPILER=$cxx_compiler" -DVASTREL_BUILD_TESTS=OFF -DVASTREL_BUILD_BENCHMARKS=OFF \
  "-DVASTREL_METAINFO_HOMEPAGE=$homepage" "-DVASTREL_METAINFO_SCREENSHOT=$screenshot" >"$work/configure.log" 2>&1 ||
  fail "configuring with addresses: $(cat "$work/configure.log")"
given=$work/addresses/dist/$app_id.metainfo.xml
grep -qF "<url type=\"homepage\">$homepage_in_xml</url>" "$given" || fail "the given homepage is not in $given"
grep -qF "<image>$screenshot</image>" "$given" || fail "the given screenshot is not in $given"
validate_metainfo "$given"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed tree is complete and valid"
