#!/bin/bash
# Installs the program fonts into the work folder's FONTS\ under the file
# names the program checks for, unchanged, with their licences:
#   FONTS\QV5FONT.fon   Liberation Sans Regular (fonts-liberation2, SIL OFL 1.1),
#                       stands in for the face "ZI Doriv Avev 8"
#   FONTS\BROADWAY.TTF  Apropal Bold (fonts-apropal, SIL OFL 1.1),
#                       stands in for the face "Broadway"
#   FONTS\Liberation*.ttf  the other faces of Liberation Sans, Serif and Mono
#                       (fonts-liberation2, SIL OFL 1.1): metric-compatible
#                       stand-ins for "Arial", "Times New Roman" and "Courier
#                       New", whose widths the report layouts were made for;
#                       Liberation Serif is the default report font
# The program loads both files itself (no system-wide install); data/README.md
# gives the face-name mapping.
# Run:   bash tools/media/make_fonts.sh
# Needs: apt-get install fonts-liberation2 fonts-apropal
set -euo pipefail
out="$(cd "$(dirname "$0")/../.." && pwd)/data/FONTS"
mkdir -p "$out"
cp /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf "$out/QV5FONT.fon"
cp /usr/share/fonts/opentype/apropal/Apropal-Bold.otf "$out/BROADWAY.TTF"
liberation=/usr/share/fonts/truetype/liberation2
for face in Sans-Bold Sans-Italic Sans-BoldItalic Serif-Regular Serif-Bold Serif-Italic Serif-BoldItalic \
            Mono-Regular Mono-Bold; do
  cp "$liberation/Liberation$face.ttf" "$out/"
done
{
  echo "QV5FONT.fon is Liberation Sans Regular from Debian's fonts-liberation2."
  echo "Liberation*.ttf are Liberation Sans, Serif and Mono from Debian's fonts-liberation2."
  echo "BROADWAY.TTF is Apropal Bold from Debian's fonts-apropal."
  echo "All are unmodified and licensed under the SIL Open Font License 1.1."
  echo
  echo "==== Liberation Sans, Serif and Mono (debian/copyright of fonts-liberation2) ===="
  zcat -f /usr/share/doc/fonts-liberation2/copyright
  echo
  echo "==== Apropal (debian/copyright of fonts-apropal) ===="
  zcat -f /usr/share/doc/fonts-apropal/copyright
} > "$out/FONT LICENCES.TXT"
