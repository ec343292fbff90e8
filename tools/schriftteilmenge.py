#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes the game's fonts: Liberation Sans Regular and Bold cut down to the
letters German texts and the names in the question bank need, and renamed
Wissolant Sans.

The whole fonts carry some 2,600 glyphs each; the game draws from about 400.
Cut down, a font is 57 KB instead of 410, and drawing text keeps far fewer of
the program's pages in memory. A changed font may not keep the name
"Liberation" (a Reserved Font Name under the SIL Open Font License), hence the
new one. Outlines, hinting, kerning and metrics stay as they are, so texts
measure and look exactly as before.

    apt-get install fonts-liberation2 python3-fonttools
    tools/schriftteilmenge.py /usr/share/fonts/truetype/liberation2 assets/fonts

Same input, same bytes: the fonts' own time stamps are kept.
"""

import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Latin-1 and Latin Extended-A (the question bank names Dvořák, Janáček,
# Erdős), the Romanian comma letters, the spacing accents, and the dashes,
# quotes, ellipsis, per mille, euro, trade mark and minus signs.
ZEICHEN = "U+0020-007E,U+00A0-017F,U+0218-021B,U+02C6-02DD,U+2010-2027,U+2030-203A,U+2044,U+20AC,U+2122,U+2212"

ALT, NEU = "Liberation Sans", "Wissolant Sans"
# Family, unique name, full name, PostScript name, typographic family.
NAMENSFELDER = {1, 3, 4, 6, 16, 21}
EINDEUTIG = 3
BESCHREIBUNG = 10


def teilmenge(quelle: pathlib.Path, ziel: pathlib.Path) -> None:
    schrift = TTFont(quelle, recalcTimestamp=False)
    optionen = subset.Options()
    optionen.layout_features = ["*"]
    optionen.name_IDs = ["*"]
    optionen.name_languages = ["*"]
    optionen.legacy_kern = True
    optionen.notdef_outline = True
    teiler = subset.Subsetter(options=optionen)
    teiler.populate(unicodes=subset.parse_unicodes(ZEICHEN))
    teiler.subset(schrift)

    namen = schrift["name"]
    for eintrag in namen.names:
        text = eintrag.toUnicode()
        if eintrag.nameID == EINDEUTIG:
            text = f"{NEU} {namen.getDebugName(2)}; {namen.getDebugName(5)}"
        elif eintrag.nameID in NAMENSFELDER:
            text = text.replace(ALT, NEU).replace(ALT.replace(" ", ""), NEU.replace(" ", ""))
        elif eintrag.nameID == BESCHREIBUNG:
            text += (f" This is a subset of {ALT}, renamed {NEU} because the SIL Open Font"
                     " License reserves the original name for unchanged fonts.")
        eintrag.string = text
    for eintrag in namen.names:
        if eintrag.nameID in NAMENSFELDER and "Liberation" in eintrag.toUnicode():
            sys.exit(f"{quelle}: name {eintrag.nameID} still says Liberation")
    schrift.save(ziel)


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit("schriftteilmenge.py <folder with LiberationSans-*.ttf> <target folder>")
    quelle, ziel = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    for stil in ("Regular", "Bold"):
        teilmenge(quelle / f"LiberationSans-{stil}.ttf", ziel / f"WissolantSans-{stil}.ttf")


if __name__ == "__main__":
    main()
