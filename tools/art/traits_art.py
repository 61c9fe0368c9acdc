"""Trait icons (Sprites/Traits/Icon_trait<Id>): the frame's shape and colour tell the
trait's group (hero training, spells, fortune, royal guard, spellcraft, tactics), the
emblem inside the trait itself."""

import csv
from pathlib import Path

from interface_art import class_icon, currency_icon
from svgkit import doc, gradient, shade, star_path, write

INK = "#1b1530"

# Group (the trait's TypeName text id) -> frame path and colour.
GROUPS = {
    "1501": ("M64 6 A58 58 0 1 1 63.9 6 Z", "#d9482b"),  # hero training: a round medal
    "1502": ("M64 4 L116 34 L116 94 L64 124 L12 94 L12 34 Z", "#8b4fc9"),  # spells: a hexagon
    "1503": ("M64 4 L124 64 L64 124 L4 64 Z", "#e0a81a"),  # fortune: a diamond
    "1504": ("M64 6 L116 22 L110 78 Q100 108 64 124 Q28 108 18 78 L12 22 Z", "#3a6fc4"),  # royal guard: a shield
    "1505": ("M40 6 L88 6 L122 40 L122 88 L88 122 L40 122 L6 88 L6 40 Z", "#2a9a9a"),  # spellcraft: an octagon
    "1506": ("M20 8 L108 8 Q120 8 120 20 L120 108 Q120 120 108 120 L20 120 Q8 120 8 108 L8 20 Q8 8 20 8 Z",
             "#4f9a3a"),  # tactics: a rounded square
}

W = "#ffffff"


def crown(cx, cy, s=1.0):
    return (f'<path transform="translate({cx} {cy}) scale({s})" d="M-22 10 L-22 -10 L-11 0 L0 -16 L11 0 L22 -10 L22 10 Z" '
            f'fill="#ffd35a" stroke="{INK}" stroke-width="3"/>')


EMBLEMS = {
    1: lambda: class_icon("Tank", W, 0.62, 24, 24),
    2: lambda: class_icon("Melee", W, 0.62, 24, 24),
    3: lambda: class_icon("Wizard", W, 0.62, 24, 24),
    19: lambda: class_icon("Ranged", W, 0.62, 24, 24),
    4: lambda: ('<circle cx="74" cy="74" r="20" fill="#ff8a1a" stroke="#fff2c0" stroke-width="4"/>'
                '<path d="M60 60 L30 30 M66 52 L44 24 M52 66 L24 44" stroke="#fff2c0" stroke-width="6" stroke-linecap="round"/>'),
    5: lambda: "".join(f'<path transform="rotate({a} 64 64)" d="M64 24 L64 104 M52 34 L64 44 L76 34 M52 94 L64 84 L76 94" '
                       f'fill="none" stroke="#dff6ff" stroke-width="7" stroke-linecap="round"/>' for a in (0, 60, 120)),
    6: lambda: ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#9ae07a" stroke="#e8ffd0" stroke-width="3"/>'
                       for x, y, r in ((50, 76, 18), (78, 70, 14), (64, 46, 12))),
    7: lambda: crown(64, 40, 1.2) + class_icon("Melee", W, 0.45, 35, 50),
    8: lambda: crown(64, 40, 1.2) + '<path d="M64 104 L40 80 Q30 64 44 58 Q56 54 64 66 Q72 54 84 58 Q98 64 88 80 Z" ' \
                                     'fill="#ff6a7a" stroke="#ffffff" stroke-width="4"/>',
    9: lambda: ('<path d="M44 108 L48 50 L80 50 L84 108 Z" fill="#dfe6f0" stroke="#ffffff" stroke-width="3"/>'
                '<path d="M40 50 L40 34 L50 34 L50 42 L59 42 L59 34 L69 34 L69 42 L78 42 L78 34 L88 34 L88 50 Z" '
                'fill="#dfe6f0" stroke="#ffffff" stroke-width="3"/><rect x="58" y="64" width="12" height="18" rx="6" fill="#3a6fc4"/>'),
    10: lambda: ('<path d="M64 64 m-6 0 a6 6 0 1 1 12 0 a12 12 0 1 1 -24 0 a18 18 0 1 1 36 0 a24 24 0 1 1 -48 0 a30 30 0 1 1 60 0" '
                 'fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'),
    11: lambda: '<path d="M74 14 L36 70 L60 70 L52 114 L92 56 L68 56 Z" fill="#ffd23f" stroke="#ffffff" stroke-width="4"/>',
    12: lambda: ('<path d="M40 20 L88 20 L88 28 L70 64 L88 100 L88 108 L40 108 L40 100 L58 64 L40 28 Z" fill="#dff6ff" '
                 'stroke="#ffffff" stroke-width="4"/><path d="M50 100 L64 80 L78 100 Z" fill="#ffd23f"/>'),
    13: lambda: (f'<path d="{star_path(46, 58, 22, 9)}" fill="#ffd35a" stroke="#ffffff" stroke-width="3"/>'
                 f'<path d="{star_path(82, 74, 22, 9)}" fill="#ffd35a" stroke="#ffffff" stroke-width="3"/>'),
    14: lambda: crown(64, 36, 1.1) + '<path d="M28 108 L28 60 L100 60 L100 108 Z M40 60 L40 50 M64 60 L64 50 M88 60 L88 50" ' \
                                      'fill="#c9c2d8" stroke="#ffffff" stroke-width="5"/>',
    15: lambda: ('<rect x="40" y="20" width="7" height="92" fill="#ffffff"/>'
                 '<path d="M47 24 L96 24 L84 44 L96 64 L47 64 Z" fill="#ffd35a" stroke="#ffffff" stroke-width="3"/>'),
    16: lambda: currency_icon("Gold", 0.66, 22, 22) + f'<path d="{star_path(96, 30, 14, 4, 4)}" fill="#ffffff"/>',
    17: lambda: ('<rect x="38" y="26" width="52" height="84" rx="10" fill="none" stroke="#ffffff" stroke-width="6"/>'
                 '<rect x="54" y="16" width="20" height="10" fill="#ffffff"/>' + currency_icon("Energy", 0.5, 32, 36)),
    18: lambda: ('<circle cx="58" cy="70" r="34" fill="none" stroke="#ffffff" stroke-width="6"/>'
                 '<path d="M58 70 L58 48 M58 70 L74 78" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
                 + currency_icon("Energy", 0.36, 62, 10)),
}


def icon(group, trait):
    frame, colour = GROUPS[group]
    body = (f'<defs>{gradient("g", shade(colour, 0.25), shade(colour, -0.35))}</defs>'
            f'<path d="{frame}" fill="url(#g)" stroke="{INK}" stroke-width="5"/>'
            f'<path d="{frame}" transform="translate(64 64) scale(0.86) translate(-64 -64)" fill="none" '
            f'stroke="{shade(colour, 0.55)}" stroke-width="3"/>' + EMBLEMS[trait]())
    return doc(body, 128, 128)


def main(root):
    with open(Path(root) / "data" / "sheets" / "Trait.csv", newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            write(root, f"Sprites/Traits/Icon_trait{row['Id']}", icon(row["TypeName"], int(row["Id"])))
