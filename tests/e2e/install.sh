#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates what a desktop reads (desktop
# entry, AppStream metadata, icons, man page) and plays level 1 with the installed
# program from the root folder, with nothing of the build tree in its environment.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

for f in bin/holdline share/holdline/game.json share/holdline/levels/level_1.json \
         share/applications/holdline.desktop share/metainfo/holdline.metainfo.xml share/man/man6/holdline.6; do
  [ -s "$prefix/$f" ] || fail "missing $f"
done
desktop-file-validate "$prefix/share/applications/holdline.desktop" || fail "desktop entry"
echo "desktop-file-validate: no complaints"
appstreamcli validate --no-net "$prefix/share/metainfo/holdline.metainfo.xml" || fail "AppStream metadata"

# Each icon is a PNG of its folder's size (width and height from the IHDR chunk).
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }
for size in 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/holdline.png
  [ -s "$icon" ] || fail "missing icon $size"
  [ "$(od -An -c -j1 -N3 "$icon" | tr -d ' ')" = "PNG" ] || fail "icon $size is not a PNG"
  [ "$(be32 "$icon" 16)" = "$size" ] && [ "$(be32 "$icon" 20)" = "$size" ] || fail "icon $size has another size"
done
echo "icons: 48 64 128 256 512"

# The man page lists the same options as --help.
options=$("$prefix/bin/holdline" --help | grep -o -- '^  -[-a-z,]*' | tr -d ' ' | tr ',' '\n')
[ "$(echo "$options" | wc -l)" -gt 20 ] || fail "--help lists too few options: $options"
for opt in $options; do
  grep -qF -- "${opt//-/\\-}" "$prefix/share/man/man6/holdline.6" || fail "man page lacks $opt"
done
echo "man page: the $(echo "$options" | wc -l) options of --help"

# The installed game from /, with a home of its own and no hint of the build tree.
home=$work/home
mkdir -p "$home"
run() { (cd / && env -i PATH=/usr/bin:/bin HOME="$home" "$prefix/bin/holdline" "$@" 2>>"$work/game.log"); }
out=$(run --headless --autoplay --level 1 --seed 3 --json) || fail "autoplay: $out"
echo "$out" | grep -q '"result": *"victory"' || fail "level 1 was not won: $out"
echo "autoplay from /: victory"
[ -s "$home/.local/share/holdline/PlayerData.xml" ] || fail "no save in the home folder"

# It reads the installed content, not the source tree's: a broken installed file is named.
echo '[ {"strNAME": 3} ]' >"$prefix/share/holdline/guns.json"
if check=$(run --check-content); then fail "broken installed content passed: $check"; fi
echo "$check" | grep -q guns.json || fail "the broken file is not named: $check"
echo "installed content is the one read"
