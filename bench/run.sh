#!/usr/bin/env bash
# Builds in Release and runs the benchmarks: the redraw, the measurement file reader, the start-up,
# the commands that read a whole file (check, report --summary) and the photo reader (one
# 12-megapixel photo, and 100 of them on two threads), each measured beside its baseline in the
# same run. Ends with one line per figure: the figure, its baseline, their ratio and the target.
#
#   bench/run.sh              # medians of 5 repetitions, 21 starts of each program
#   REPETITIONS=9 STARTS=41 bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release --target redraw_bench levels_bench startup_bench command_scale_bench photo_reader_bench photo_run_bench

# Headless unless a platform is asked for; the start-up harness gives both programs the same one.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
repetitions=${REPETITIONS:-5}
starts=${STARTS:-21}
bin=build/bin
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "== $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), platform $QT_QPA_PLATFORM"
aggregates=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
"$bin/redraw_bench" "${aggregates[@]}" | tee -a "$log"
"$bin/levels_bench" "${aggregates[@]}" | tee -a "$log"
"$bin/startup_bench" "$starts" | tee -a "$log"
"$bin/command_scale_bench" "${aggregates[@]}" | tee -a "$log"
"$bin/photo_reader_bench" "${aggregates[@]}" | tee -a "$log"
# Each run reads 100 photos, long enough alone; the median of three.
"$bin/photo_run_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true | tee -a "$log"

echo
echo "== Figures against their baselines (CPU time for the benchmarks, medians throughout)"
grep -E '\| (ratio|excess) ' "$log"
