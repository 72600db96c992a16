#!/bin/sh
# tests/package/check_zip.sh CPACK BUILD_DIR VERSION: makes the Windows zip
# and checks that it holds rix.exe, the manual as text, the README and the
# licence, in the folder it unpacks to.
set -eu
cpack=$1 build=$2 version=$3
cd "$build"
"$cpack" -G ZIP >/dev/null
zip=rix-$version-win64.zip
listed=$(python3 -c 'import sys, zipfile
print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$zip")
want="rix-$version-win64/LICENSE
rix-$version-win64/README.md
rix-$version-win64/rix.exe
rix-$version-win64/rix.txt"
if [ "$listed" != "$want" ]; then
  echo "$zip holds:"; echo "$listed"; echo "expected:"; echo "$want"
  exit 1
fi
