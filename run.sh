#!/usr/bin/env bash
# Installs what building and running the program needs and is missing, builds the program, its help
# and vastrel-tool in Release (no tests, benchmarks or fuzzers) and starts LCD Vastrel.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cmake --preset program
cmake --build --preset program
exec build/bin/vastrel
