#!/usr/bin/env bash
# Builds the Windows programs and measures the start-up of vastrel.exe under Wine against the bare
# window built beside it (bench/win32/bare_window.cpp): each is started in turn with
# VASTREL_QUIT_AFTER_FIRST_PAINT=1, so it ends right after its first paint, and the time from
# starting it to its end is taken. Both run as the tests do, through cmake/wine-run.sh in the
# build's Wine prefix (on the prefix's X display, with Wine's server kept running between starts),
# so each time holds the same cost of Wine starting a process. Prints the medians and their ratio,
# and their difference, with the load average before and after; the ratio beside its target. Then,
# for one more start of each, what load does not change: the windows it makes and the requests to
# Wine's server from its start to its end (see count_requests).
#
#   bench/run-windows.sh              # 21 starts of each, after one unmeasured start of each
#   STARTS=41 bench/run-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows >/dev/null
cmake --build --preset windows --target vastrel bare_window

starts=${STARTS:-21}
bin=build-windows/bin
prefix=$PWD/build-windows/wine-prefix
export VASTREL_QUIT_AFTER_FIRST_PAINT=1
times=$(mktemp -d)
trap 'rm -rf "$times"' EXIT

# Milliseconds from starting the program to its end; fails if it does not end with status 0.
start_once() {
  local begin=$EPOCHREALTIME
  timeout 60 cmake/wine-run.sh "$prefix" "$bin/$1" >/dev/null 2>&1 || {
    echo "$1 did not start and end cleanly" >&2
    return 1
  }
  local end=$EPOCHREALTIME
  awk -v begin="$begin" -v end="$end" 'BEGIN { printf "%.3f\n", (end - begin) * 1000 }'
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

programs=(vastrel.exe bare_window.exe)
echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before; $(wine --version 2>/dev/null); $starts starts of each"
for run in $(seq -1 $((starts - 1))); do
  # Alternating which goes first spreads any drift in the machine's load over both.
  for turn in 0 1; do
    program=${programs[$(((run + 2 + turn) % 2))]}
    ms=$(start_once "$program")
    # The first start of each only warms the caches (and starts Wine's server and services).
    [ "$run" -lt 0 ] || echo "$ms" >>"$times/$program"
  done
done
program_ms=$(median <"$times/vastrel.exe")
bare_ms=$(median <"$times/bare_window.exe")
awk -v program="$program_ms" -v bare="$bare_ms" -v target=1.2 'BEGIN {
  ratio = program / bare
  printf "Startup/vastrel.exe time to first paint %.1f ms | Startup/bare_window.exe time to first paint %.1f ms | ratio %.2f (target <= %.2f) %s\n",
    program, bare, ratio, target, ratio <= target ? "ok" : "MISSED"
  printf "Startup/vastrel.exe time to first paint %.1f ms | Startup/bare_window.exe time to first paint %.1f ms | excess %.1f ms (no target)\n",
    program, bare, program - bare }'
echo "== load average $(cut -d' ' -f1-3 /proc/loadavg) after"

# The windows the program makes and its requests to Wine's server, from its start to its end: a
# server of the prefix's own is started anew with its request log on (wineserver -d1: one line per
# request and one per reply, each led by the id of the thread that made it), a start of each program
# lets Wine's services start and settle, then each is started once more. The log is read when the
# server has ended: the programs are the processes that no other process started (new_process),
# in the order they were started; a process's threads are its first one and those its threads
# started (new_thread); each of their create_window requests is a window, Wine's own for the
# program included.
count_requests() {
  local log=$times/server.log
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
  WINEPREFIX=$prefix setsid wineserver --foreground --persistent=15 -d1 </dev/null >/dev/null 2>"$log" &
  sleep 1
  local program
  for program in "${programs[@]}" "${programs[@]}"; do start_once "$program" >/dev/null; done
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
  awk -v names="${programs[*]}" '
    function field(name,   m) { return match($0, name "=[0-9a-f]+") ? substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1) : "" }
    / new_process\(\) = 0 / { started[field("pid")] = 1 }
    / init_first_thread\(\) = 0 / { p = field("pid"); owner[$1] = p; if (!(p in started)) root[++roots] = p }
    / new_thread\(\) = 0 / && ($1 in owner) { owner[field("tid")] = owner[$1] }
    /^[0-9a-f]+: [a-z_]+\(/ && !/\) = / && ($1 in owner) { requests[owner[$1]]++; if ($2 ~ /^create_window\(/) windows[owner[$1]]++ }
    END {
      n = split(names, name, " ")
      for (i = 1; i <= n; ++i) {
        p = root[n + i] # the second start of each
        printf "Startup/%s windows %d | requests to the server %d\n", name[i], windows[p], requests[p]
      }
    }' "$log"
}
count_requests
