#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack -G DEB` make of a finished build: installs into a
# temporary prefix, runs the installed programs (the CLI builds a real level with floor.dat found
# through the installed tree), validates the desktop entry, the AppStream metadata, the MIME type
# and the manual pages, and checks the Debian package's contents.
#   scripts/check-install.sh [BUILD_DIR]      (default: build; VM_LEVELS_DIR: the real levels)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
# The real levels: $VM_LEVELS_DIR, else the folder the build's tests use, else ../shared/levels.
levels=${VM_LEVELS_DIR:-$(sed -n 's/^VM_LEVELS_DIR:PATH=//p' "$build/CMakeCache.txt")}
levels=${levels:-$(realpath -m ../shared/levels)}
id=org.vaultmason.Vaultmason

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "check-install: $*" >&2
    exit 1
}
step() { echo "check-install: $*"; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

files=(
    bin/vaultmason bin/vaultmason-cli lib/vaultmason/vaultmason-render
    share/vaultmason/floor.dat share/vaultmason/solid.bmp share/vaultmason/vaultmason.jpg
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml
    share/man/man1/vaultmason.1.gz share/man/man1/vaultmason-cli.1.gz
)
for size in 16 22 24 32 48 64 128 256; do files+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done

step "installing into a temporary prefix"
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
for f in "${files[@]}"; do [ -f "$prefix/$f" ] || fail "the install lacks $f"; done
for p in bin/vaultmason bin/vaultmason-cli lib/vaultmason/vaultmason-render; do
    [ -x "$prefix/$p" ] || fail "$p is not executable"
done
# Only the render helper loads the GL libraries; the CLI starts without them.
if readelf -d "$prefix/bin/vaultmason-cli" | grep -q 'NEEDED.*lib\(GL\|GLU\|EGL\|OpenGL\)\.'; then
    fail "bin/vaultmason-cli needs a GL library"
fi

step "versions"
[ "$("$prefix/bin/vaultmason-cli" --version)" = "vaultmason-cli $version" ] || fail "vaultmason-cli --version"
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/vaultmason" --version 2> "$tmp/editor.log")" = "vaultmason $version" ] ||
    fail "vaultmason --version: $(cat "$tmp/editor.log")"

# The installed CLI started from another folder without --data-dir: floor.dat comes from
# share/vaultmason (nothing lies beside the installed program).
level=""
for name in TR2_TEST1.TR2 TR1_TEST1.PHD TR3_TEST1.TR2; do
    if [ -f "$levels/$name" ]; then
        level=$levels/$name
        break
    fi
done
if [ -z "$level" ]; then
    step "skipped the build on a real level: no real level files in $levels"
else
    step "building on $(basename "$level") with the installed vaultmason-cli"
    work=$tmp/work
    mkdir -p "$work"
    out=out.${level##*.}
    "$build/tests/cli/make-sample-project" "$work/sample.vlt" "$level" "$out"
    if ! (cd "$work" && "$prefix/bin/vaultmason-cli" build sample.vlt) > "$tmp/build.log" 2>&1; then
        cat "$tmp/build.log" >&2
        fail "the installed vaultmason-cli could not build"
    fi
    grep -q "^check: every cross-reference is valid$" "$tmp/build.log" || fail "the built level did not check"
    grep -q "^wrote $out " "$tmp/build.log" || fail "the build did not write $out"
    python3 tests/tools/check_level.py "$work/$out" > "$tmp/check.log" ||
        fail "the independent level reader refused the built level: $(cat "$tmp/check.log")"
    (cd "$work" && "$prefix/bin/vaultmason-cli" info "$out") | grep -q "^rooms: 2 / " ||
        fail "the built level does not hold the project's two rooms"
    (cd "$work" && "$prefix/bin/vaultmason-cli" render sample.vlt 1 room.png --size 64x48) > "$tmp/render.log" 2>&1 ||
        fail "the installed vaultmason-cli could not render: $(cat "$tmp/render.log")"
    [ -s "$work/room.png" ] || fail "render wrote no picture"
fi

step "desktop entry"
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Exec=vaultmason %f" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's Exec"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's Icon"
grep -qx "MimeType=application/x-vaultmason-project;" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry's MimeType"

step "AppStream metadata"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not launch the desktop entry"

step "MIME type"
xmllint --noout "$prefix/share/mime/packages/$id.xml"
update-mime-database "$prefix/share/mime" > "$tmp/mime.log" 2>&1 || {
    cat "$tmp/mime.log" >&2
    fail "update-mime-database refused the type"
}
[ -f "$prefix/share/mime/application/x-vaultmason-project.xml" ] || fail "update-mime-database made no type"
grep -q "^\*\.vlt" <(sed -n 's/^[0-9]*:application\/x-vaultmason-project://p' "$prefix/share/mime/globs2") ||
    fail "no *.vlt glob for the project type"

step "manual pages"
for page in vaultmason vaultmason-cli; do
    zcat "$prefix/share/man/man1/$page.1.gz" > "$tmp/$page.1"
    warnings=$(groff -man -Tascii -ww -z "$tmp/$page.1" 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done
# Every command and option the CLI prints in its usage is in its manual page.
sed 's/\\-/-/g' "$tmp/vaultmason-cli.1" > "$tmp/cli-page.txt"
usage=$("$prefix/bin/vaultmason-cli" --help)
for command in $(sed -n 's/^  vaultmason-cli \([a-z]\+\).*/\1/p' <<< "$usage"); do
    grep -Eq "^\.BI? $command( |$)" "$tmp/cli-page.txt" || fail "vaultmason-cli.1 does not describe '$command'"
done
for option in $(grep -oE -- '(^|[[ ])-(-[a-z][a-z-]*|[a-z])\b' <<< "$usage" | tr -d '[ '); do
    grep -q -- "$option\b" "$tmp/cli-page.txt" || fail "vaultmason-cli.1 does not describe '$option'"
done

step "Debian package"
(cd "$build" && cpack -G DEB -B "$tmp/package" > "$tmp/cpack.log") || {
    cat "$tmp/cpack.log" >&2
    fail "cpack -G DEB failed"
}
deb=$(ls "$tmp/package"/vaultmason_"$version"_*.deb)
dpkg-deb -c "$deb" | awk '{print $NF}' > "$tmp/contents"
for f in "${files[@]}"; do grep -qx "./usr/$f" "$tmp/contents" || fail "$(basename "$deb") lacks /usr/$f"; done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libc6; do
    grep -q "$lib" <<< "$depends" || fail "the package's dependencies lack $lib: $depends"
done
step "all good ($(basename "$deb"))"
