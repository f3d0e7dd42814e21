#!/usr/bin/env bash
# The Debian package as a learner gets it. Builds the .deb from the build tree with CPack, has lintian
# check it (no error allowed), checks its control fields and files, then extracts it into a temporary
# root and starts the program there on the offscreen platform: a small driver plugin installs the
# shipped pack, which must come from the extracted /usr/lib/kelvara/content_packs.
#
# Usage: package_test.sh BUILD_DIR SOURCE_DIR QT_PLUGIN_DIR
set -euo pipefail
build=$1
source=$2
plugins=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(echo "$work"/out/kelvara_*_*.deb)
echo "== $(basename "$deb")"

echo "== lintian"
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v "running with root privileges" || fail "lintian reports errors"

echo "== control"
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libsodium23 libstdc++6 libc6; do
    [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
        fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb --field "$deb" Recommends)" = "python3, bubblewrap" ] || fail "Recommends is not python3, bubblewrap"
[ "$(dpkg-deb --field "$deb" Section)" = "education" ] || fail "Section is not education"

echo "== contents"
dpkg-deb -c "$deb" | awk '{print $1, $6, $7, $8}'
root=$work/root
dpkg-deb -x "$deb" "$root"
[ "$(readlink "$root/usr/bin/kelvara")" = "../lib/kelvara/kelvara" ] || fail "/usr/bin/kelvara is not a link to ../lib/kelvara/kelvara"
[ -x "$root/usr/lib/kelvara/kelvara" ] || fail "no program in /usr/lib/kelvara"
[ -x "$root/usr/lib/kelvara/kelvara_launcher" ] || fail "no launcher of practice runs in /usr/lib/kelvara"
[ -x "$root/usr/lib/kelvara/kelvara_signal_teller" ] || fail "no signal teller of practice runs in /usr/lib/kelvara"
[ -f "$root/usr/lib/kelvara/editor/libkelvara_editor.so" ] || fail "no code editor library in /usr/lib/kelvara/editor"
diff -r --exclude=__pycache__ --exclude=checks "$source/content_packs" "$root/usr/lib/kelvara/content_packs" ||
    fail "/usr/lib/kelvara/content_packs differs from the source's content_packs"
# The exercises' check files, without the teachers' tools beside them.
diff -r --exclude=__pycache__ --exclude=run_checks.py --exclude=README.md --exclude=exercises \
    "$source/content/checks" "$root/usr/lib/kelvara/content_packs/checks" ||
    fail "/usr/lib/kelvara/content_packs/checks differs from the source's content/checks"
# The practice exercises' check files, each where the app looks for it, and nothing else.
(cd "$source/content/exercises" && find . -name checks.py | sort) > "$work/exercise-checks.source"
(cd "$root/usr/lib/kelvara/content_packs/checks/exercises" && find . -type f | sort) > "$work/exercise-checks.package"
cmp -s "$work/exercise-checks.source" "$work/exercise-checks.package" ||
    fail "/usr/lib/kelvara/content_packs/checks/exercises does not hold exactly the exercises' checks.py files"
while read -r file; do
    cmp -s "$source/content/exercises/$file" "$root/usr/lib/kelvara/content_packs/checks/exercises/$file" ||
        fail "/usr/lib/kelvara/content_packs/checks/exercises/$file differs from the source's"
done < "$work/exercise-checks.source"
[ -z "$(find "$root/usr/lib/kelvara/content_packs/checks/exercises" -type d -empty)" ] ||
    fail "/usr/lib/kelvara/content_packs/checks/exercises holds empty folders"
for file in usr/share/applications/org.kelvara.Kelvara.desktop usr/share/metainfo/org.kelvara.Kelvara.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.kelvara.Kelvara.svg usr/share/man/man1/kelvara.1.gz \
    usr/share/doc/kelvara/copyright usr/share/doc/kelvara/changelog.gz; do
    [ -f "$root/$file" ] || fail "missing /$file"
done
for size in 48 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.kelvara.Kelvara.png" |
        grep -q "PNG image data, $size x $size," || fail "no ${size}x${size} PNG icon"
done
grep -qx "Exec=kelvara" "$root/usr/share/applications/org.kelvara.Kelvara.desktop" || fail "menu entry does not run kelvara"

echo "== start from the extracted files"
# One more line break at the end of the extracted pack keeps it valid and tells it apart from the
# source tree's copy, so the installed copy shows which one the program found.
pack=$root/usr/lib/kelvara/content_packs/files-and-folders.json
echo >>"$pack"
data=$work/data
mkdir -p "$data"
status=0
APPDATA=$data QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=kelvara_offscreen_driver \
    timeout 120 "$root/usr/bin/kelvara" || status=$?
[ "$status" -eq 0 ] || fail "the extracted program ended with status $status"
installed="$data/Kelvara - Trelvan/Packs/files-and-folders/files-and-folders.json"
cmp -s "$pack" "$installed" || fail "the installed pack is not the extracted package's content_packs/files-and-folders.json"

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "every package check passed"
