#!/usr/bin/env bash
# Builds the Debian package from the dev build, unpacks it into a scratch root and runs the unpacked
# command-line program on the files the package ships, as a fresh user would.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/dev
(cd "$BUILD" && cpack -G DEB >/dev/null)
DEB=$(ls -t "$BUILD"/kr9gear_*.deb | head -1)
echo "Package: $DEB"
dpkg-deb --info "$DEB" | sed -n '/Package:/,/Description:/p'
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
dpkg-deb -x "$DEB" "$SCRATCH/root"
ROOT="$SCRATCH/root"
for f in usr/bin/kr9gear usr/bin/kr9gear-cli usr/share/kr9gear/gears.txt usr/share/kr9gear/corvane_kr9.ldf \
         usr/share/kr9gear/help/html/index.htm usr/share/kr9gear/translations/kr9gear_de.qm usr/share/applications/org.kr9gear.KR9Gear.desktop \
         usr/share/metainfo/org.kr9gear.KR9Gear.metainfo.xml usr/share/man/man1/kr9gear-cli.1 usr/share/doc/kr9gear/copyright \
         usr/share/icons/hicolor/128x128/apps/org.kr9gear.KR9Gear.png; do
  [ -e "$ROOT/$f" ] || { echo "missing from the package: $f" >&2; exit 1; }
done
# A fresh user: no settings, no gears.txt yet (the program installs the shipped one).
export HOME="$SCRATCH/home" XDG_CONFIG_HOME="$SCRATCH/home/.config" XDG_DATA_HOME="$SCRATCH/home/.local/share"
mkdir -p "$HOME"
"$ROOT/usr/bin/kr9gear-cli" --version
"$ROOT/usr/bin/kr9gear-cli" machines
"$ROOT/usr/bin/kr9gear-cli" search --set standard --unit tpi --low 8 --high 120 --filter > "$SCRATCH/out.csv"
[ -f "$XDG_DATA_HOME/kr9gear_win32/gears.txt" ] || { echo "gears.txt was not installed for the user" >&2; exit 1; }
ROWS=$(($(wc -l < "$SCRATCH/out.csv") - 1))
echo "Unpacked kr9gear-cli search: $ROWS trains"
[ "$ROWS" -gt 0 ] || { echo "the unpacked search found nothing" >&2; exit 1; }
# The command line draws with QtGui alone: no widget library, and its pictures are made from the package too.
if ldd "$ROOT/usr/bin/kr9gear-cli" | grep -E 'libQt6(Widgets|PrintSupport)'; then
  echo "the packaged kr9gear-cli loads a widget library" >&2
  exit 1
fi
"$ROOT/usr/bin/kr9gear-cli" check --setup 2 --train 35,30,25,60,0,20 --png "$SCRATCH/train.png" > /dev/null
"$ROOT/usr/bin/kr9gear-cli" chart --set standard --pdf "$SCRATCH/chart.pdf" > /dev/null
file "$SCRATCH/train.png" | grep -q "PNG image data, 1200 x 640" || { echo "the unpacked check drew no picture" >&2; exit 1; }
head -c 5 "$SCRATCH/chart.pdf" | grep -q "%PDF-" || { echo "the unpacked chart wrote no PDF" >&2; exit 1; }
echo "Unpacked kr9gear-cli: no widget library; check --png and chart --pdf draw"
