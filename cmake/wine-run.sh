#!/bin/sh
# wine-run.sh <prefix> [<program.exe> [argument...]]
# Runs a Windows program of the cross build under Wine, without a desktop and without Wine's own
# messages, in the build folder's own Wine prefix; exits with the program's status. The prefix is
# made once, under a lock, since ctest and the build start several programs at the same time;
# without a program, the script only makes it.
set -eu
prefix=$1
shift

export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -e "$prefix/.made" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -e "$prefix/.made" ]; then
      wineboot --init >"$prefix.log" 2>&1
      # Debian's Wine looks for its own fonts (MS Sans Serif, Tahoma, Marlett...) only in the
      # prefix's Fonts folder, where it does not put them.
      ln -sf /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
      # Without a window manager Wine draws the title bars and frames itself.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >>"$prefix.log" 2>&1
      wineserver --wait
      touch "$prefix/.made"
    fi
  ) 9>"$prefix.lock"
fi

[ $# -gt 0 ] || exit 0

# Starting Wine's server and services takes seconds; a server started here stays a while after its
# last program, so that programs run one after another (tests) find it running. Exit status 2: one is
# running already.
wineserver --persistent=15 >/dev/null 2>&1 || true

# The first program a fresh server runs starts Wine's own services, which inherit the program's
# output and hold it open for seconds after the program has ended; a caller waiting for the end of
# that output (ctest, the listing of tests) would wait for them. So the program writes into files,
# handed on when it ends.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
wine "$@" >"$out" 2>"$err" || status=$?
cat "$out"
cat "$err" >&2
exit "$status"
