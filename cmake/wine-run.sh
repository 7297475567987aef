#!/bin/sh
# wine-run.sh <prefix> [<program.exe> [argument...]]
# Runs a Windows program of the cross build under Wine, on a virtual X display and without Wine's
# own messages, in the build folder's own Wine prefix; exits with the program's status. The prefix is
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
      # Without a window manager Wine draws the title bars and frames itself, and keeps its
      # windows to itself: a window left to a manager that is not there makes Wine wait two
      # seconds for a confirmation at every hiding or destroying of a shown window.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >>"$prefix.log" 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$prefix.log" 2>&1
      # A program that crashes ends with its backtrace on the error output instead of waiting
      # behind Wine's crash dialog for a user.
      wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$prefix.log" 2>&1
      wineserver --wait
      touch "$prefix/.made"
    fi
  ) 9>"$prefix.lock"
fi

[ $# -gt 0 ] || exit 0

# Programs with windows need an X display, and without one Wine hangs rather than fails. Wine's
# services (the desktop among them) take the display of the program that starts them and serve
# every later one, so every program here, with windows or without, gets the same display: a
# virtual X server of the prefix's own on a free display number, started with Wine's server and
# ended when that server ends (it stays 15 seconds after the last program, see below).
(
  flock 8
  pid=$(cut -d' ' -f1 "$prefix.display" 2>/dev/null || true)
  if [ -z "$pid" ] || [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != Xvfb ]; then
    ready=$(mktemp)
    setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
      3>"$ready" 8>&- </dev/null >"$prefix.xvfb.log" 2>&1 &
    pid=$!
    # The number is written once the server takes connections.
    tries=0
    until [ -s "$ready" ]; do
      tries=$((tries + 1))
      if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "wine-run.sh: Xvfb did not start (see $prefix.xvfb.log)" >&2
        exit 1
      fi
      sleep 0.05
    done
    echo "$pid $(cat "$ready")" >"$prefix.display"
    rm -f "$ready"
    # Wine's server, in the foreground of a session of its own (or the one already running);
    # when it ends, so does the display.
    setsid sh -c 'wineserver --foreground --persistent=15 || wineserver --wait
                  flock "$0.display.lock" sh -c "kill $1; rm -f \"$0.display\""' "$prefix" "$pid" \
      8>&- </dev/null >/dev/null 2>&1 &
  fi
) 8>"$prefix.display.lock"
export DISPLAY=":$(cut -d' ' -f2 "$prefix.display")"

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
