#!/usr/bin/env bash
# Installs the Debian packages that a task needs and that are missing; does nothing when all are
# present. Installs skip recommendations, so every package is named here directly: nothing may
# depend on what a machine happens to have already.
#
#   scripts/setup.sh run    # building and running the program and vastrel-tool (./run.sh)
#   scripts/setup.sh test   # that, and everything the tests, benchmarks, fuzzers and the Windows build need (./test.sh)
set -euo pipefail

# The program and vastrel-tool: to build them, and what they need when they run.
run_packages=(
  # Build
  cmake ninja-build g++ pkg-config
  # The form generator and the pictures linked into the program (tools/formgen)
  python3
  # The windows (Qt 6 Widgets)
  qt6-base-dev qt6-base-dev-tools
  # vastrel-tool's colour maths
  liblcms2-dev
  # vastrel-tool's photos and pictures: JPEG, PNG and TIFF read and written, zlib beneath PNG and TIFF
  libjpeg62-turbo-dev libpng-dev libtiff-dev zlib1g-dev
  # The fonts the windows fall back to for "MS Sans Serif", "Arial" and "Tahoma"
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  # The help compiler (chmcmd), which makes Vastrel.chm beside the program; its lister (chmls) serves the help's test
  fp-utils
  # Help (F1): the desktop's file types and the command that opens the help with the desktop's viewer
  xdg-utils shared-mime-info
)

# Only for ./test.sh: the tests, the benchmarks, the fuzzers and the Windows build.
test_packages=(
  # Tests (the Qt test library comes with qt6-base-dev) and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Fuzzing (libFuzzer) and its sanitizer runtime
  clang libclang-rt-14-dev
  # Installation checks: the desktop entry, the software-centre description
  desktop-file-utils appstream
  # A real X display for screenshots and headless window tests
  xvfb xauth
  # vastrel-tool's round trip with ArgyllCMS: fakeread measures the target on a simulated display,
  # whose sRGB profile comes with the reference files
  argyll argyll-ref
  # The Windows build: MinGW-w64's compiler with the posix thread model, GoogleTest's sources to
  # compile with it, 64-bit Wine to run its programs and tests (Debian 12 splits Wine into wine and
  # wine64), Wine's own fonts (MS Sans Serif, Tahoma, the title bars' Marlett) and the X extension
  # libraries its display driver loads, NSIS for the installer and zip for the portable archive
  g++-mingw-w64-x86-64-posix googletest
  wine wine64 fonts-wine
  libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1
  nsis zip
  # Little CMS, libjpeg-turbo, libpng, libtiff and zlib for the Windows build, cross-compiled from
  # Debian's sources (scripts/fetch-debian-source.sh): dpkg-source unpacks them, make runs Little CMS's
  # own build, nasm assembles libjpeg-turbo's SIMD code
  dpkg-dev make nasm
)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
