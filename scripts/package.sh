#!/usr/bin/env bash
# Builds the Debian package tallyroot_<version>_<arch>.deb: the program built
# with Debian's compiler and linker flags and the C++ runtime and curses as
# shared libraries, installed under /usr with its man page, bash completion,
# README, copyright and changelog, and depending on the packages of the
# shared libraries it links (dpkg-shlibdeps).
# Usage: scripts/package.sh [--build-dir DIR] [--output-dir DIR]
#   --build-dir   where the program is built and the package put together
#                 (default: build-deb/ in this checkout; kept for the next run)
#   --output-dir  where the .deb goes (default: this checkout)
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
build=$checkout/build-deb
output=$checkout
usage() {
  echo "usage: scripts/package.sh [--build-dir DIR] [--output-dir DIR]" >&2
  exit 2
}
while (($# > 0)); do
  (($# >= 2)) || usage
  case $1 in
    --build-dir) build=$2 ;;
    --output-dir) output=$2 ;;
    *) usage ;;
  esac
  shift 2
done
mkdir -p "$build" "$output"
build=$(realpath "$build")
output=$(realpath "$output")
debian=$checkout/packaging/debian

for command in cmake dpkg-buildflags dpkg-shlibdeps dpkg-gencontrol dpkg-deb; do
  if ! command -v "$command" >/dev/null; then
    echo "Packaging needs $command. As root, install what is missing with:" >&2
    echo "  apt-get install -y --no-install-recommends cmake g++ make pkgconf libncurses-dev dpkg-dev" >&2
    exit 1
  fi
done

# Debian's flags, hardening included, replace those of a build type ("None").
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$checkout"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$checkout" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DTALLYROOT_STATIC_RUNTIME=OFF -DTALLYROOT_TESTS=OFF -DTALLYROOT_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target tallyroot -j "$(nproc)"

# The version is the project's; the changelog must have an entry for it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
logged=$(dpkg-parsechangelog -l "$debian/changelog" -S Version)
if [[ $logged != "$version" ]]; then
  echo "packaging/debian/changelog is at version $logged, the project at $version:" \
    "add a changelog entry for $version" >&2
  exit 1
fi
arch=$(dpkg-architecture -q DEB_HOST_ARCH)

umask 022
root=$build/package-root
rm -rf "$root"
DESTDIR=$root cmake --install "$build" >/dev/null
# The compiler's notes go too, as Debian's own packages strip them.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/tallyroot"
doc=$root/usr/share/doc/tallyroot
# Documentation over 4 KB is kept compressed, as Debian's policy asks.
gzip -9n "$root/usr/share/man/man1/tallyroot.1" "$doc/README.md" "$doc/benchmarks.md"
# A package of Debian's own making (no Debian revision) keeps its changelog
# as changelog.gz.
gzip -9n <"$debian/changelog" >"$doc/changelog.gz"
cp "$debian/copyright" "$doc/copyright"

# dpkg-shlibdeps and dpkg-gencontrol work in a source tree's debian/ folder.
source_tree=$build/package-source
rm -rf "$source_tree"
mkdir -p "$source_tree/debian" "$root/DEBIAN"
cp "$debian/control" "$debian/changelog" "$source_tree/debian/"
(
  cd "$source_tree"
  dpkg-shlibdeps -Tdebian/substvars "$root/usr/bin/tallyroot"
  dpkg-gencontrol -ptallyroot -P"$root" -Tdebian/substvars
)
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"

# Every file dated by the changelog's entry, so that a rebuild gives the same bytes.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
package=$output/tallyroot_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$package" >/dev/null
echo "$package"
