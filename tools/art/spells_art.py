"""The spells' pictures (Sprites/Spells/Spell_<trait id>): a round medallion with the
spell's scene, shown on the band that announces a cast. One picture per castable spell
of data/sheets/Trait.csv (the spells group); a new spell needs its scene here."""

import csv
import math
import random
from pathlib import Path

from svgkit import doc, gradient, radial, star_path, write

def medallion(sky_top, sky_bottom, scene):
    return (f'<defs>{gradient("rim", "#f3cf72", "#a8741f")}{gradient("sky", sky_top, sky_bottom)}</defs>'
            '<circle cx="150" cy="150" r="146" fill="url(#rim)" stroke="#7a4306" stroke-width="4"/>'
            '<circle cx="150" cy="150" r="128" fill="url(#sky)"/>' + scene +
            '<circle cx="150" cy="150" r="128" fill="none" stroke="#3f4d7a" stroke-width="5"/>'
            '<circle cx="150" cy="150" r="136" fill="none" stroke="#fff2c0" stroke-opacity="0.5" stroke-width="2"/>')


def ground(colour):
    # The medallion's lower part, cut by the horizon: it ends on the inner circle.
    return f'<path d="M32.2 200 Q150 176 267.8 200 A128 128 0 0 1 32.2 200 Z" fill="{colour}"/>'


def starfall():
    # A burning star falling at a slant with its trail, the ground glowing where it lands.
    trail = "".join(f'<path d="M{96 + i * 10} {70 + i * 8} L{226 - i * 6} {190 - i * 4}" stroke="{c}" '
                    f'stroke-width="{30 - i * 8}" stroke-linecap="round" stroke-opacity="{0.5 + i * 0.15:.2f}"/>'
                    for i, c in enumerate(("#ff5a1a", "#ff8a1a", "#ffd23f")))
    scene = (f'<defs>{radial("impact", "#ffd23f", "#ff5a1a00")}</defs>' + ground("#3a2418")
             + '<ellipse cx="190" cy="214" rx="80" ry="30" fill="url(#impact)"/>' + trail
             + f'<path d="{star_path(206, 178, 44, 20)}" fill="#ffd23f" stroke="#ff5a1a" stroke-width="6" '
             'stroke-linejoin="round"/>' + f'<path d="{star_path(206, 178, 18, 8)}" fill="#fff8d8"/>'
             + "".join(f'<path d="{star_path(x, y, 10, 4)}" fill="#fff2c0"/>' for x, y in ((80, 90), (120, 60), (240, 84))))
    return medallion("#3a1a3a", "#a0402a", scene)


def frost_gale():
    # Hail and snowflakes driven sideways over a frozen field.
    rng = random.Random(5)
    flakes = []
    for _ in range(7):
        x, y, r = 60 + rng.random() * 180, 60 + rng.random() * 110, 10 + rng.random() * 12
        arms = "".join(f'<path d="M{x:.1f} {y:.1f} L{x + r * math.cos(math.radians(a)):.1f} '
                       f'{y + r * math.sin(math.radians(a)):.1f}" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
                       for a in range(0, 360, 60))
        flakes.append(arms)
    gusts = "".join(f'<path d="M{40 + i * 12} {96 + i * 40} Q150 {70 + i * 40} 260 {104 + i * 40}" fill="none" '
                    f'stroke="#dff6ff" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"/>' for i in range(3))
    scene = (ground("#bfe4f4") + '<path d="M60 220 L90 190 L110 214 L140 180 L170 216 L200 186 L236 222 Z" fill="#8fc8e4"/>'
             + gusts + "".join(flakes))
    return medallion("#1a3a6a", "#5aa0d0", scene)


def blight_mist():
    # A green cloud rolling over the ground with bubbles and a skull's hint in it.
    rng = random.Random(9)
    puffs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in (
        (100, 150, 46, "#4f9a3a"), (160, 130, 56, "#5fb04a"), (210, 160, 44, "#4f9a3a"),
        (130, 180, 40, "#6fc25a"), (190, 190, 38, "#6fc25a")))
    bubbles = "".join(f'<circle cx="{70 + rng.random() * 160:.0f}" cy="{70 + rng.random() * 60:.0f}" '
                      f'r="{5 + rng.random() * 8:.0f}" fill="none" stroke="#c8f2a0" stroke-width="3"/>' for _ in range(6))
    skull = ('<path d="M160 132 Q186 132 186 158 Q186 174 176 178 L176 190 L144 190 L144 178 Q134 174 134 158 '
             'Q134 132 160 132 Z" fill="#1f3a1a" fill-opacity="0.55"/>'
             '<circle cx="150" cy="160" r="7" fill="#9ae07a"/><circle cx="170" cy="160" r="7" fill="#9ae07a"/>')
    scene = ground("#2a3a1a") + puffs + skull + bubbles
    return medallion("#1a2a1a", "#4a6a2a", scene)


# The castable spells by their name's text id (data/sheets/String.csv).
SCENES = {"1304": starfall, "1305": frost_gale, "1306": blight_mist}
SPELLS_GROUP = "1502"


def main(root):
    with open(Path(root) / "data" / "sheets" / "Trait.csv", newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if row["TypeName"] == SPELLS_GROUP:
                if row["Name"] not in SCENES:
                    raise SystemExit(f"spell trait {row['Id']} has no scene in spells_art.py")
                write(root, f"Sprites/Spells/Spell_{row['Id']}", doc(SCENES[row["Name"]](), 300, 300))
