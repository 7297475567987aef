#!/usr/bin/env bash
# The installer as a user without administrator rights meets it on a new machine: a silent install
# into a Wine prefix made afresh for this test puts into the user's local programs folder exactly
# what the portable zip holds, and the uninstaller; makes the Start menu's shortcut; lists the
# program among the installed programs with every value Windows shows or runs. The installed
# program, started from another folder (on the X display wine-run.sh gives the prefix), draws its
# first picture and ends with status 0; the installed vastrel-tool, run from there too, checks the
# installed measurement file beside it. Then the user changes the measurement file: installing again
# leaves it as it is, and the silent uninstall (in place, so it is waited for) removes the program,
# the shortcut and the entry but keeps the changed file and so its folder. Last, a new installation
# removed the way the list of installed programs does it (its QuietUninstallString, whose
# uninstaller works on from a copy of itself) takes everything, the unchanged measurement file and
# the folder too.
#
# Usage: installer_test.sh WINE_RUN INSTALLER ZIP VERSION WORK_DIR
# (WINE_RUN: cmake/wine-run.sh; WORK_DIR: a folder of the build tree for the prefix, emptied first)
set -uo pipefail

wine_run=$1
installer=$2
zip=$3
version=$4
work=$5
prefix=$work/wine-prefix
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\LCD Vastrel'
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

step() {
  echo "[${SECONDS} s] $*"
}

stop_wine() {
  if [ -d "$prefix" ]; then
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1
    # wine-run.sh's X display ends after the server; nothing of the prefix outlives the test.
    for _ in $(seq 50); do
      [ -e "$prefix.display" ] || break
      sleep 0.1
    done
  fi
}

finish() {
  stop_wine
  # The prefix is 700 MB; a failed run leaves it for a look inside.
  [ "$failures" -ne 0 ] || rm -rf "$work"
}
trap finish EXIT

stop_wine
rm -rf "$work"
mkdir -p "$work/elsewhere"
SECONDS=0

in_prefix() {
  "$wine_run" "$prefix" "$@"
}

# The entry among the installed programs as NAME=VALUE lines, none when it is missing.
read_entry() {
  in_prefix reg query "$key" 2>/dev/null | tr -d '\r' | sed -n 's/^    \([^ ]*\)    REG_[A-Z_]*    \(.*\)$/\1=\2/p' >"$work/entry"
}

entry_value() {
  sed -n "s/^$1=//p" "$work/entry"
}

expect_value() {
  local value
  value=$(entry_value "$1")
  [ "$value" = "$2" ] || fail "the entry's $1 is '$value', not '$2'"
}

# The folder's files and folders against the unpacked zip's, with the uninstaller beside them;
# further arguments name files to pass over.
expect_program_folder() {
  local when=$1
  shift
  diff -r -x uninstall.exe "${@/#/-x}" "$unpacked" "$install_dir" >"$work/diff.log" ||
    fail "$when: the program folder differs from the zip: $(cat "$work/diff.log")"
  [ -f "$install_dir/uninstall.exe" ] || fail "$when: no uninstall.exe"
}

folder_listing() {
  (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' ')
}

unpacked=$work/unpacked
python3 -m zipfile -e "$zip" "$unpacked" || {
  echo "FAIL: cannot unpack $zip"
  exit 1
}

step "making a fresh Wine prefix"
"$wine_run" "$prefix" || {
  echo "FAIL: no Wine prefix: $(cat "$prefix.log")"
  exit 1
}

# --- Installing -------------------------------------------------------------------------------
step "installing silently"
in_prefix "$installer" /S || fail "the installer ended with status $?"
read_entry
[ -s "$work/entry" ] || {
  echo "FAIL: no entry $key among the installed programs"
  exit 1
}
location=$(entry_value InstallLocation)
[[ $location =~ ^C:\\users\\[^\\]+\\AppData\\Local\\Programs\\LCD\ Vastrel$ ]] ||
  fail "installed into '$location', not the user's local programs folder"
install_dir=$(in_prefix winepath -u "$location" | tr -d '\r')
install_dir=${install_dir%/}
profile=${install_dir%/AppData/Local/Programs/LCD Vastrel}
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/LCD Vastrel.lnk"

expect_program_folder "installed"
# A shell link holds its target's path as ANSI text and its working folder as UTF-16 text: the
# program, in its own folder.
if [ -f "$shortcut" ]; then
  tr -c '[:print:]' '\n' <"$shortcut" >"$work/shortcut-ansi.txt"
  tr -d '\0' <"$shortcut" | tr -c '[:print:]' '\n' | grep -vF vastrel.exe >"$work/shortcut-utf16.txt"
  grep -qxF "$location\\vastrel.exe" "$work/shortcut-ansi.txt" || fail "the shortcut does not start $location\\vastrel.exe"
  LOCATION=$location awk 'substr($0, length($0) - length(ENVIRON["LOCATION"]) + 1) == ENVIRON["LOCATION"] { found = 1 }
    END { exit !found }' "$work/shortcut-utf16.txt" || fail "the shortcut does not work in $location"
else
  fail "no Start menu shortcut $shortcut"
fi
expect_value DisplayName "LCD Vastrel"
expect_value DisplayVersion "$version"
expect_value Publisher "The LCD Vastrel developers"
expect_value DisplayIcon "$location\\vastrel.exe,0"
expect_value UninstallString "\"$location\\uninstall.exe\""
expect_value QuietUninstallString "\"$location\\uninstall.exe\" /S"
expect_value NoModify 0x1
expect_value NoRepair 0x1
# In KB, as Windows reads it: within a few per cent of what the folder holds.
estimated=$(($(entry_value EstimatedSize)))
actual=$(($(du -sb --apparent-size "$install_dir" | cut -f1) / 1024))
[ $((estimated * 100)) -ge $((actual * 95)) ] && [ $((estimated * 100)) -le $((actual * 105)) ] ||
  fail "EstimatedSize is $estimated KB for a folder of $actual KB"

# --- The installed program, started from elsewhere ----------------------------------------------
step "starting the installed program until its first paint"
(cd "$work/elsewhere" && VASTREL_QUIT_AFTER_FIRST_PAINT=1 timeout 120 "$wine_run" "$prefix" "$install_dir/vastrel.exe")
status=$?
[ $status -eq 0 ] || fail "the installed program ended with status $status"

step "checking the installed measurement file with the installed vastrel-tool"
(cd "$work/elsewhere" && timeout 120 "$wine_run" "$prefix" "$install_dir/vastrel-tool.exe" check) >"$work/check.txt"
status=$?
[ $status -eq 0 ] || fail "the installed vastrel-tool check ended with status $status"
first=$(head -n 1 "$work/check.txt")
[ "$first" = "Measurement file: $location\Vastrel.ini" ] || fail "the installed vastrel-tool checked '$first'"

# --- A changed measurement file through a new installation and an uninstallation ---------------
printf '; a line the user added\r\n' >>"$install_dir/Vastrel.ini"
cp "$install_dir/Vastrel.ini" "$work/changed.ini"

step "installing again over the changed measurement file"
in_prefix "$installer" /S || fail "installing again ended with status $?"
cmp -s "$work/changed.ini" "$install_dir/Vastrel.ini" || fail "installing again replaced the changed Vastrel.ini"
expect_program_folder "installed again" Vastrel.ini

step "uninstalling silently in place"
# The uninstaller takes the folder after _?= as it stands, without quotes, which Wine would put
# around an argument with a space: a batch file hands it the command line as written.
printf '@echo off\r\n"%s\\uninstall.exe" /S _?=%s\r\nexit /b %%errorlevel%%\r\n' "$location" "$location" >"$prefix/drive_c/uninstall-in-place.bat"
in_prefix cmd /c 'C:\uninstall-in-place.bat' || fail "the uninstaller ended with status $?"
# Run in place, the uninstaller cannot remove itself.
left=$(folder_listing "$install_dir")
[ "$left" = "./Vastrel.ini ./uninstall.exe " ] || fail "after uninstalling, the folder holds: $left"
cmp -s "$work/changed.ini" "$install_dir/Vastrel.ini" || fail "uninstalling did not keep the changed Vastrel.ini"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start menu shortcut"
read_entry
[ ! -s "$work/entry" ] || fail "uninstalling left the entry among the installed programs"

# --- An unchanged measurement file, uninstalled as the list of installed programs does it ------
rm -rf "$install_dir"
step "installing once more"
in_prefix "$installer" /S || fail "installing once more ended with status $?"
read_entry
quiet=$(entry_value QuietUninstallString)
uninstaller=${quiet#\"}
uninstaller=${uninstaller%\" /S}
step "uninstalling through QuietUninstallString"
in_prefix "$uninstaller" /S || fail "the uninstaller ended with status $?"
# It returns at once and works on from a copy of itself: wait for its last step, the entry.
for _ in $(seq 60); do
  read_entry
  [ -s "$work/entry" ] || break
  sleep 1
done
[ ! -s "$work/entry" ] || fail "a minute after uninstalling, the entry is still there"
[ ! -e "$install_dir" ] || fail "uninstalling left the folder with: $(folder_listing "$install_dir")"
[ ! -e "$shortcut" ] || fail "uninstalling left the Start menu shortcut"

step "done"
if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed, started and uninstalled as a user would"
