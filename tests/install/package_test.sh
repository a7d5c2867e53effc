# The Debian package as scripts/package.sh builds it: lintian finds nothing
# to warn about, the program links the C++ runtime and curses as shared
# libraries and depends on their packages, and the program and manual page
# unpacked from it work.
#
# Arguments: source folder, build folder.

set -u
source_dir=$1
build_dir=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/tallyroot-package-XXXXXX")
trap 'rm -rf "$work"' EXIT

bash "$source_dir/scripts/package.sh" --build-dir "$work/build" --output-dir "$work/out" \
  >"$work/log" 2>&1 || fail "scripts/package.sh failed: $(tail -n 20 "$work/log")"
version=$("$build_dir/tallyroot" --version) || fail "--version failed"
version=${version#tallyroot }
package=$work/out/tallyroot_${version}_$(dpkg --print-architecture).deb
[[ -f $package ]] || fail "no $(basename "$package"); made: $(ls "$work/out")"

# Info and pedantic tags are shown for the log; errors and warnings fail.
lintian --fail-on error,warning --display-info --pedantic "$package" 2>/dev/null ||
  fail "lintian: $(lintian --display-info --pedantic "$package" 2>/dev/null)"

depends=$(dpkg-deb --field "$package" Depends)
for library in libstdc++6 libncursesw6 libtinfo6 libc6; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done

root=$work/root
dpkg-deb -x "$package" "$root" || fail "dpkg-deb -x failed"
for file in usr/bin/tallyroot usr/share/man/man1/tallyroot.1.gz \
  usr/share/bash-completion/completions/tallyroot usr/share/doc/tallyroot/README.md.gz \
  usr/share/doc/tallyroot/copyright usr/share/doc/tallyroot/changelog.gz \
  usr/share/tallyroot/sample/INDIV2.DAT usr/share/tallyroot/sample/MARR2.DAT \
  usr/share/tallyroot/sample/NAME2.DAT usr/share/tallyroot/sample/family.txt \
  usr/share/tallyroot/sample/family.ged; do
  [[ -f $root/$file ]] || fail "the package holds no $file"
done
needed=$(readelf -d "$root/usr/bin/tallyroot") || fail "readelf cannot read the program"
for library in libstdc++.so.6 libncursesw.so.6 libtinfo.so.6; do
  [[ $needed == *"[$library]"* ]] || fail "the program does not link $library as a shared library"
done

[[ $("$root/usr/bin/tallyroot" --version) == "tallyroot $version" ]] ||
  fail "the packaged program's --version does not say tallyroot $version"
# man's sandbox is refused in some containers; the page is ours and trusted.
page=$(MAN_DISABLE_SECCOMP=1 MANWIDTH=80 man -l "$root/usr/share/man/man1/tallyroot.1.gz" \
  </dev/null 2>&1) || fail "man -l failed: $page"
[[ $page == *"tallyroot - count a person's ancestors"* ]] ||
  fail "man -l does not show the NAME section: $(head -n 5 <<<"$page")"
echo PASS
