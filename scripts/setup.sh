#!/usr/bin/env bash
# Installs the Debian packages the build, the program, the help, the tools and every test need;
# does nothing when all are present. Each is named here directly: installs skip recommendations,
# so nothing may depend on what a machine happens to have already.
set -euo pipefail

packages=(
  # Build
  cmake ninja-build g++ pkg-config
  # The form generator and the pictures linked into the program (tools/formgen)
  python3
  # The windows (Qt 6 Widgets) and the Qt test library
  qt6-base-dev qt6-base-dev-tools
  # vastrel-tool's colour maths
  liblcms2-dev
  # Tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Fuzzing (libFuzzer) and its sanitizer runtime
  clang libclang-rt-14-dev
  # The fonts the windows fall back to for "MS Sans Serif", "Arial" and "Tahoma"
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  # The help compiler (chmcmd) and lister (chmls)
  fp-utils
  # Installation checks: the desktop entry, the software-centre description, the desktop's file types
  desktop-file-utils appstream xdg-utils shared-mime-info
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
  # Little CMS for the Windows build, cross-compiled from Debian's source (scripts/fetch-lcms2-source.sh):
  # dpkg-source unpacks it, make runs its own build
  dpkg-dev make
)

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
