#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian checks packages: its
# contents, the desktop entry, the AppStream metadata, lintian. Then installs
# it for real (apt-get, as root or through sudo), starts the installed
# program from its menu entry with a fresh home offscreen until its start
# screen is painted, opens a year folder in the main window, checks that
# ~/Tarvelo was made and that nothing was written under /usr, removes the
# package and checks that ~/Tarvelo is left whole.
#
# The package stays installed only while the check runs.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "package check FAILED: $*" >&2; exit 1; }
step() { echo "== package: $*"; }

as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "installing the package needs root or sudo"
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi

work=$(mktemp -d /tmp/tarvelo-package.XXXXXX)
installed=0
cleanup() {
  if [ "$installed" = 1 ]; then "${as_root[@]}" apt-get remove -y -qq tarvelo >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# --- the build: a Release build of the program alone, without a warning -------
step "build"
TARVELO_WERROR=1 scripts/package.sh >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the package build failed"; }
if grep -q "warning:" "$work/build.log"; then
  grep -B2 -A6 "warning:" "$work/build.log"
  fail "the Release build printed compiler warnings"
fi
deb=$(tail -n 1 "$work/build.log")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
[ "$deb" = "build-package/tarvelo_${version}_amd64.deb" ] || fail "unexpected package file: $deb"
[ "$(ls build-package/*.deb | wc -l)" -eq 1 ] || fail "more than one package in build-package/"

# --- what the package holds ---------------------------------------------------
step "contents of $deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarvelo ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the project's is $version"
[ "$(field Architecture)" = amd64 ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
for dep in libqt6widgets6 libqt6printsupport6 libicu72 fonts-ipafont-mincho fonts-ipafont-gothic fonts-noto-cjk libcups2; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/files"
{
  echo ./usr/bin/tarvelo
  echo ./usr/lib/tarvelo/tarvelo
  echo ./usr/share/applications/tarvelo.desktop
  for size in 16 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x${size}/apps/tarvelo.png"; done
  echo ./usr/share/metainfo/jp.tarvelo.Tarvelo.metainfo.xml
  echo ./usr/share/man/man1/tarvelo.1.gz
  echo ./usr/share/man/ja/man1/tarvelo.1.gz
  echo ./usr/share/doc/tarvelo/copyright
  echo ./usr/share/doc/tarvelo/changelog.gz
} | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package does not hold exactly the expected files"

root=$work/root
dpkg-deb -x "$deb" "$root"
file -b "$root/usr/lib/tarvelo/tarvelo" | grep -q "ELF 64-bit.*stripped" || fail "the program is no stripped ELF file"
file -b "$root/usr/lib/tarvelo/tarvelo" | grep -q "not stripped" && fail "the program is not stripped"
[ -x "$root/usr/bin/tarvelo" ] || fail "the launcher is not executable"
sh -n "$root/usr/bin/tarvelo" || fail "the launcher is no valid shell script"
for size in 16 24 32 48 64 128 256; do
  file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/tarvelo.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done
for page in man1/tarvelo.1.gz ja/man1/tarvelo.1.gz; do
  zcat "$root/usr/share/man/$page" | grep -q '^\.TH TARVELO 1' || fail "$page is no manual page"
done
zcat "$root/usr/share/man/ja/man1/tarvelo.1.gz" | grep -q "TARVELO_HOME" || fail "the Japanese manual page does not tell of TARVELO_HOME"
# The change log and the release in the metadata name this version.
zcat "$root/usr/share/doc/tarvelo/changelog.gz" | head -n 1 | grep -q "^tarvelo ($version)" ||
  fail "the change log's latest entry is not version $version (packaging/changelog)"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/jp.tarvelo.Tarvelo.metainfo.xml" ||
  fail "the metadata has no release $version (packaging/jp.tarvelo.Tarvelo.metainfo.xml.in)"

# --- Debian's own checkers ------------------------------------------------------
step "desktop-file-validate, appstreamcli, lintian"
desktop-file-validate "$root/usr/share/applications/tarvelo.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/jp.tarvelo.Tarvelo.metainfo.xml" || fail "appstreamcli validate"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

# --- installed for real ---------------------------------------------------------
step "install"
"${as_root[@]}" apt-get install -y -qq "./$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }
installed=1
[ "$(dpkg-query -W -f='${Version}' tarvelo)" = "$version" ] || fail "dpkg does not list tarvelo $version"

# Everything under /usr that is newer than this marker was written after the
# installation; the program must write nothing there.
marker=$work/installed-marker
touch "$marker"
listing_before=$(ls -A /usr/lib/tarvelo)

home=$work/home
mkdir -p "$home"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/tarvelo.desktop)
run_installed() {  # runs the menu entry's command with the fresh home, offscreen
  env -u TARVELO_HOME HOME="$home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    TARVELO_BENCH_SHOWN_FILE="$work/shown" "$@" timeout 60 $exec_line
}
mkdir -p -m 700 "$work/runtime"

step "start screen of $exec_line with a fresh home"
(cd / && run_installed TARVELO_BENCH_EXIT_WHEN_SHOWN=start) || fail "the installed program did not show its start screen"
[ -s "$work/shown" ] || fail "the start screen was not painted"
[ -d "$home/Tarvelo" ] || fail "~/Tarvelo was not made"

step "main window on a year folder in ~/Tarvelo"
cp -r tests/fixtures/samples/2003 tests/fixtures/samples/tarvelo.ini "$home/Tarvelo/"
rm -f "$work/shown"
(cd / && run_installed TARVELO_BENCH_EXIT_WHEN_SHOWN=1) || fail "the installed program did not open the year 2003"
[ -s "$work/shown" ] || fail "the main window was not painted"

written=$(find /usr -xdev -newer "$marker" -print 2>/dev/null | head -n 20)
[ -z "$written" ] || fail "written under /usr while the program ran: $written"
[ "$(ls -A /usr/lib/tarvelo)" = "$listing_before" ] || fail "the program wrote beside itself in /usr/lib/tarvelo"

# --- removed: the user's data stay ----------------------------------------------
step "remove"
data_before=$(cd "$home/Tarvelo" && find . -type f -exec sha256sum {} + | sort)
"${as_root[@]}" apt-get remove -y -qq tarvelo >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove"; }
installed=0
[ ! -e /usr/bin/tarvelo ] || fail "/usr/bin/tarvelo is still there after the removal"
data_after=$(cd "$home/Tarvelo" && find . -type f -exec sha256sum {} + | sort)
[ "$data_before" = "$data_after" ] || fail "the removal changed ~/Tarvelo"

echo "package: all checks passed ($deb)"
