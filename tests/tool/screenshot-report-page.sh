#!/bin/sh
# Makes the report page of the two samples and photographs it in a real browser at a desktop's
# width and a phone's, for a person to look at; run by hand, as the suite does not need a browser.
# Needs Debian's chromium (apt-get install --no-install-recommends chromium).
# Usage: tests/tool/screenshot-report-page.sh [BUILD_DIR] [OUT_DIR]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)

(cd "$here/data/samples" && "$build/bin/vastrel-tool" report ips.ini va.ini --html "$out/cmp.html" --force > /dev/null)
for width in 1280 390; do
    profile=$(mktemp -d)
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$profile" --window-size="$width,6000" \
        --screenshot="$out/page-$width.png" "file://$out/cmp.html" 2> /dev/null
    rm -rf "$profile"
done
echo "$out/cmp.html, $out/page-1280.png, $out/page-390.png"
