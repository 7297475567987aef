#!/usr/bin/env bash
# Runs one libFuzzer target for VASTREL_FUZZ_SECONDS seconds (default 20):
#   fuzz/run-target.sh BINARY NAME [LIBFUZZER FLAGS...]
# The committed seeds (fuzz/corpus/NAME) and past findings (fuzz/regressions/NAME) are read, never
# written: new inputs and findings go to fuzz-work/NAME beside the binary. Prints one line with the
# time and the number of executions; on a finding, prints the report and fails.
set -euo pipefail

binary=$1
name=$2
shift 2
seconds=${VASTREL_FUZZ_SECONDS:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(dirname "$binary")/fuzz-work/$name
mkdir -p "$work/corpus" "$work/findings"

inputs=("$work/corpus" "$here/corpus/$name")
[ -d "$here/regressions/$name" ] && inputs+=("$here/regressions/$name")
flags=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/findings/" "$@")
[ -f "$here/dict/$name.dict" ] && flags+=(-dict="$here/dict/$name.dict")

# The profile reader takes a 64 KiB buffer per lookup; with the default 256 MiB quarantine each one
# lands on fresh pages and page faults took most of the time. 16 MiB still keeps the buffers of
# many executions poisoned, so a use after free is still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}

log=$work/last-run.log
status=0
"$binary" "${flags[@]}" "${inputs[@]}" >"$log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "$name: ${seconds} s, ${executions:-?} executions, $(find "$work/corpus" -type f | wc -l) inputs in the working corpus"
# Kept across runs, so the time and executions a target has had add up.
echo "$(date -u +%FT%TZ) $seconds ${executions:-0} $status" >>"$work/history"
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log"
  echo "The failing input is in $work/findings/; add it to fuzz/regressions/$name/ with the mend."
fi
exit "$status"
