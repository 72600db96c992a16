#!/usr/bin/env bash
# tests/package/check_package.sh BUILD_DIR: makes the Debian package and
# checks what it holds: the stripped program, the compressed manual page
# with the package's version in its title line, the copyright file and the
# changelog; that Depends names the package of every library the program
# needs and no other; and, when lintian is installed, that lintian reports
# no error and no warning. Exits 77 (skipped) without dpkg-deb, and
# without lintian once the other checks have passed.
set -eu
command -v dpkg-deb >/dev/null || { echo "skipped: dpkg-deb is not installed"; exit 77; }
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for path in usr/bin/rix usr/share/man/man1/rix.1.gz \
            usr/share/doc/rix/copyright usr/share/doc/rix/changelog.gz; do
  grep -q " \./$path\$" <<<"$contents" || fail "no /$path in the package"
done
if grep -v ' root/root ' <<<"$contents"; then
  fail "files above not owned by root/root"
fi
dpkg-deb --field "$deb"

tree=$out/tree
dpkg-deb -x "$deb" "$tree"
version=$(dpkg-deb --field "$deb" Version)
zcat "$tree/usr/share/man/man1/rix.1.gz" | head -n 1 |
  grep -qF "\"rix $version\"" || fail "the manual page's title is not rix $version"
zcat "$tree/usr/share/doc/rix/changelog.gz" | head -n 1 |
  grep -qF "rix ($version)" ||
  fail "package/changelog does not begin with an entry for $version"

# Depends against the libraries the program needs (readelf from binutils,
# which comes with g++).
if command -v readelf >/dev/null; then
  readelf -S "$tree/usr/bin/rix" | grep -q '\.symtab' &&
    fail "usr/bin/rix is not stripped"
  depends=$(dpkg-deb --field "$deb" Depends)
  names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//; /^$/d' | sort -u)
  needed=$(readelf -d "$tree/usr/bin/rix" |
           sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' |
           while read -r so; do
             case $so in
               libc.so.6 | libm.so.6 | ld-linux*) echo libc6 ;;
               libstdc++.so.6) echo libstdc++6 ;;
               libgcc_s.so.1) echo libgcc-s1 ;;
               *) dpkg -S "*/$so" 2>/dev/null | grep -v '^lib32\|^libx32' |
                    sed -n '1s/[:,].*//p' ;;
             esac
           done | sort -u)
  [ "$names" = "$needed" ] ||
    fail "Depends is \"$depends\"; the libraries need: $(echo $needed)"
fi

if command -v lintian >/dev/null; then
  # lintian warns when run as root; that line is no finding. Its scratch
  # files go into this test's own directory, removed at the end, not into
  # the system's.
  status=0
  mkdir "$out/tmp"
  report=$(TMPDIR="$out/tmp" lintian --info "$deb" 2>&1) || status=$?
  echo "$report"
  if grep -E '^[EW]: ' <<<"$report" >/dev/null || [ $status -ne 0 ]; then
    fail "lintian reports errors or warnings (exit status $status)"
  fi
else
  # Every other check passed; without lintian the test still counts as
  # skipped, so that the test command's verdict names it.
  echo "skipped: lintian is not installed (the other checks passed)"
  exit 77
fi
