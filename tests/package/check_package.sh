#!/usr/bin/env bash
# tests/package/check_package.sh BUILD_DIR: makes the Debian package and
# checks that it holds the program and its manual page. Exits 77 (skipped)
# without dpkg-deb.
set -eu
command -v dpkg-deb >/dev/null || exit 77
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
grep -q '\./usr/bin/rix$' <<<"$contents"
grep -q '\./usr/share/man/man1/rix\.1' <<<"$contents"
