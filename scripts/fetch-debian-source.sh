#!/usr/bin/env bash
# fetch-debian-source.sh <folder> <installed package>
# Unpacks Debian's source of the installed package's version (e.g. liblcms2-dev brings lcms2) into
# <folder>/<source>-<upstream version>, for the Windows build to cross-compile: both builds then run
# the same library's code. apt fetches it through a configuration of its own (its own source list,
# state and cache under <folder>/apt), so the system's package sources stay as they are, and apt's
# checks hold: the Release file's signature against Debian's archive keyring, the Sources index's
# hashes over the .dsc and every file it names. When the archive no longer serves the installed
# revision (a security update's sources may be out of reach), the newest revision it serves of the
# same upstream version is taken instead, and a line says which.
set -euo pipefail

folder=$1
package=$2
source=$(dpkg-query -W -f='${source:Package}' "$package")
version=$(dpkg-query -W -f='${source:Version}' "$package")
. /etc/os-release
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

apt="$folder/apt"
mkdir -p "$apt/sources.list.d" "$apt/state/lists/partial" "$apt/cache/archives/partial"
cat >"$apt/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian $VERSION_CODENAME main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $VERSION_CODENAME-security main
deb-src [signed-by=$keyring] http://deb.debian.org/debian $VERSION_CODENAME-updates main
LIST

options=(
  -o "Dir::Etc::SourceList=$apt/sources.list"
  -o "Dir::Etc::SourceParts=$apt/sources.list.d"
  -o "Dir::State=$apt/state"
  -o "Dir::Cache=$apt/cache"
  # Downloads run as the user who asked for them, in folders that user owns.
  -o "APT::Sandbox::User=$(id -un)"
)
apt-get "${options[@]}" -qq update
cd "$folder"
apt-get "${options[@]}" -qq source "$source=$version" 2>/dev/null && exit 0

upstream() { local v=${1#*:}; echo "${v%-*}"; }
mapfile -t revisions < <(apt-cache "${options[@]}" showsrc "$source" | sed -n 's/^Version: //p' | sort -u -r -V)
for revision in "${revisions[@]}"; do
  [ "$(upstream "$revision")" = "$(upstream "$version")" ] || continue
  if apt-get "${options[@]}" -qq source "$source=$revision" 2>/dev/null; then
    echo "fetch-debian-source.sh: $source $version is out of reach; took $revision of the same upstream version" >&2
    exit 0
  fi
done
echo "fetch-debian-source.sh: no source of $source $(upstream "$version") could be fetched" >&2
exit 1
