#!/usr/bin/env bash
# Installs what Tarvelo needs, builds it, installs it into its program folder
# and starts it from there.
#
# The program folder is ~/Tarvelo, or the folder named by TARVELO_HOME. The
# year folders and tarvelo.ini of the user live in it; installing only
# replaces the program file in it, so no rebuild, clean or reinstall ever
# touches the user's data. A menu entry and an icon are installed as well.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
program_dir=${TARVELO_HOME:-$HOME/Tarvelo}
build_dir="$source_dir/build-run"

# The year folders live in the program folder, so it must be a fixed place
# of its own: a relative path would depend on where the script was started,
# and a folder inside the source checkout is deleted by "git clean".
case "$program_dir" in
  /*) ;;
  *)
    echo "TARVELO_HOME must be an absolute path (it was \"$program_dir\"); the year folders are kept there." >&2
    exit 1
    ;;
esac
resolved_program_dir=$(realpath -m -- "$program_dir")
resolved_source_dir=$(realpath -- "$source_dir")
case "$resolved_program_dir/" in
  "$resolved_source_dir"/*)
    echo "The program folder $program_dir lies inside the source checkout $source_dir, where a clean of the checkout would delete the year folders. Choose a folder outside it with TARVELO_HOME." >&2
    exit 1
    ;;
esac

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Tarvelo needs a desktop screen, but none is available here (DISPLAY and WAYLAND_DISPLAY are empty); on a machine without a screen install Xvfb (apt-get install xvfb xauth) and run it as: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

scripts/install-deps.sh --runtime-only

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTARVELO_TESTS=OFF -DTARVELO_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target tarvelo

# The new program file is put in place by a rename, which also works while
# an older copy is running. Nothing else in the folder is touched.
mkdir -p "$program_dir"
install -m 755 "$build_dir/tarvelo" "$program_dir/.tarvelo.new"
mv -f "$program_dir/.tarvelo.new" "$program_dir/tarvelo"

# Menu entry and icon, so that the program starts with a double click.
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
install -D -m 644 assets/tarvelo.png "$data_home/icons/hicolor/256x256/apps/tarvelo.png"
mkdir -p "$data_home/applications"
sed_text() { printf '%s' "$1" | sed 's/[\\|&]/\\&/g'; }
quoted_dir=$(printf '%s' "$program_dir" | sed 's/[\\"`$]/\\&/g')
sed -e "s|@PROGRAM_DIR@|$(sed_text "$program_dir")|g" -e "s|@PROGRAM_DIR_QUOTED@|$(sed_text "$quoted_dir")|g" \
  scripts/tarvelo.desktop.in >"$data_home/applications/tarvelo.desktop"
chmod 644 "$data_home/applications/tarvelo.desktop"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database -q "$data_home/applications" || true
command -v gtk-update-icon-cache >/dev/null 2>&1 && gtk-update-icon-cache -q -t "$data_home/icons/hicolor" || true

echo "Tarvelo is installed in $program_dir and in the applications menu."
cd "$program_dir"
exec ./tarvelo
