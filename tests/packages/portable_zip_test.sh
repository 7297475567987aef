#!/usr/bin/env bash
# The portable zip as a user unpacks it: the program folder's content at the top, nothing else; the
# program, vastrel-tool and vastrel-screen (without their symbol tables), the measurement file, the samples and the help exactly as the
# build made them; the read-me in plain text with Windows' line ends, naming this version and where
# the measurement file lives and naming the measuring screen.
#
# Usage: portable_zip_test.sh ZIP PROGRAM_DIR VERSION STRIP
# (PROGRAM_DIR: the build's bin folder; STRIP: the cross build's strip)
set -uo pipefail

zip=$1
program_dir=$2
version=$3
strip=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

[ "$(basename "$zip")" = "LCD-Vastrel-$version-windows-x64.zip" ] || fail "the zip is named $(basename "$zip")"
unpacked=$work/unpacked
python3 -m zipfile -e "$zip" "$unpacked" || {
  echo "FAIL: cannot unpack $zip"
  exit 1
}

top=$(cd "$unpacked" && ls -A | tr '\n' ' ')
[ "$top" = "ReadMe.txt Vastrel.chm Vastrel.ini help samples vastrel-screen.exe vastrel-tool.exe vastrel.exe " ] || fail "the zip's top holds: $top"

# strip stamps the time into the program's header, unless SOURCE_DATE_EPOCH gives one; stripped
# again with the same stamp, each shipped program is the build's, and keeps its size.
for program in vastrel.exe vastrel-tool.exe vastrel-screen.exe; do
  SOURCE_DATE_EPOCH=1 "$strip" -o "$work/built.exe" "$program_dir/$program"
  SOURCE_DATE_EPOCH=1 "$strip" -o "$work/shipped.exe" "$unpacked/$program"
  cmp -s "$work/built.exe" "$work/shipped.exe" || fail "$program is not the build's"
  [ "$(stat -c %s "$work/shipped.exe")" = "$(stat -c %s "$unpacked/$program")" ] || fail "$program keeps its symbol table"
done
for file in Vastrel.ini Vastrel.chm; do
  cmp -s "$program_dir/$file" "$unpacked/$file" || fail "$file differs from the build's"
done
for folder in help samples; do
  diff -r "$program_dir/$folder" "$unpacked/$folder" >"$work/diff.log" || fail "$folder differs from the build's: $(cat "$work/diff.log")"
done

readme=$unpacked/ReadMe.txt
lines=$(wc -l <"$readme")
crlf_lines=$(grep -c $'\r$' "$readme")
[ "$lines" -gt 0 ] && [ "$crlf_lines" -eq "$lines" ] || fail "ReadMe.txt: $crlf_lines of $lines lines end in CR LF"
[ "$(tail -c 2 "$readme" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "ReadMe.txt's last line has no line end"
LC_ALL=C grep -q '[^[:print:][:space:]]' "$readme" && fail "ReadMe.txt holds bytes that are not plain ASCII text"
grep -q "^LCD Vastrel $version for Windows" "$readme" || fail "ReadMe.txt does not start with this version"
grep -qF 'Vastrel.ini' "$readme" || fail "ReadMe.txt does not name the measurement file"
grep -qF '%LOCALAPPDATA%\Programs\LCD Vastrel' "$readme" || fail "ReadMe.txt does not say where the installer puts the program"
grep -qF 'vastrel-tool check' "$readme" || fail "ReadMe.txt does not tell how to use vastrel-tool"
grep -qF 'vastrel-screen' "$readme" || fail "ReadMe.txt does not name the measuring screen"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the zip holds the program folder"
