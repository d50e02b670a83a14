#!/usr/bin/env bash
# Installing and packaging, without touching the machine: `cmake --install` into a
# temporary DESTDIR and `cpack -G DEB` into a temporary folder, whose package is unpacked
# with `dpkg-deb -x`. From each tree the installed programs find their installed data
# (`tanks-sim maps` passes, and fails once an installed map is taken away), `tanks --help`
# runs, the game plays a few frames with the dummy video driver, and the desktop entry,
# icon and metadata are in place and valid; the package's control data names its runtime
# libraries as dependencies.
#   install_test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Nothing from the build or the source tree may stand in for what was installed, nor may
# the user's own saved maps; the user's settings stay as they are.
unset TANKS_DATA
export XDG_DATA_HOME="$work/user-data" TANKS_CONFIG_DIR="$work/config"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
app=org.tanksgame.Tanks
# The map editor is installed and must start from the trees whenever the build made it.
editor=()
[[ -x "$build/bin/tanks-edit" ]] && editor=(tanks-edit)

check_tree() {
    local root=$1 what=$2
    for file in usr/bin/tanks usr/bin/tanks-sim usr/share/tanks/Map/0.xml \
        usr/share/tanks/Scene/7.xml "usr/share/applications/$app.desktop" \
        "usr/share/icons/hicolor/scalable/apps/$app.svg" "usr/share/metainfo/$app.metainfo.xml"; do
        [[ -f "$root/$file" ]] || fail "$what lacks /$file"
    done
    out=$("$root/usr/bin/tanks-sim" maps 2>&1) || fail "$what: tanks-sim maps fails: $out"
    # The maps checked are the installed ones: without one of them the check fails.
    mv "$root/usr/share/tanks/Map/5.xml" "$work/5.xml"
    "$root/usr/bin/tanks-sim" maps >/dev/null 2>&1 &&
        fail "$what: tanks-sim maps passes without the installed map 5 (reads other data)"
    mv "$work/5.xml" "$root/usr/share/tanks/Map/5.xml"
    help=$("$root/usr/bin/tanks" --help 2>&1) || fail "$what: tanks --help fails: $help"
    grep -q -- --battle <<<"$help" || fail "$what: tanks --help prints no options: $help"
    # What the menu entry starts: the game plays a few frames on the installed maps.
    shot="$work/shot-${root##*/}.png"
    out=$("$root/usr/bin/tanks" --screenshot "$shot" --frames 3 2>&1) ||
        fail "$what: the game does not start: $out"
    [[ -s "$shot" ]] || fail "$what: the game drew no picture"
    for program in "${editor[@]}"; do
        [[ -x "$root/usr/bin/$program" ]] || fail "$what lacks /usr/bin/$program"
        out=$("$root/usr/bin/$program" --help 2>&1) || fail "$what: $program --help fails: $out"
    done
    desktop-file-validate "$root/usr/share/applications/$app.desktop" ||
        fail "$what: the desktop entry is not valid"
    grep -qx "Exec=tanks" "$root/usr/share/applications/$app.desktop" ||
        fail "$what: the desktop entry does not start tanks"
    appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app.metainfo.xml" \
        >"$work/appstream.txt" 2>&1 || fail "$what: metadata not valid: $(cat "$work/appstream.txt")"
}

DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >"$work/install.txt" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.txt")"
check_tree "$work/destdir" "the installed tree"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.txt" 2>&1 ||
    fail "cpack -G DEB: $(cat "$work/cpack.txt")"
debs=("$work"/package/tanks_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single tanks_*.deb: ${debs[*]}"
dpkg-deb -x "${debs[0]}" "$work/unpacked" || fail "dpkg-deb -x ${debs[0]}"
check_tree "$work/unpacked" "the package"

info=$(dpkg-deb -I "${debs[0]}") || fail "dpkg-deb -I ${debs[0]}"
grep -q '^ Package: tanks$' <<<"$info" || fail "the package is not named tanks: $info"
grep -q '^ Section: games$' <<<"$info" || fail "the package is not in the games section: $info"
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libpugixml1v5; do
    grep -qxF "$library" <<<"$names" ||
        fail "the package does not depend on $library: Depends: $depends"
done
echo "install and package: both trees work; Depends: $depends"
