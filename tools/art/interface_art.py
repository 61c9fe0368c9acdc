#!/usr/bin/env python3
"""Writes the interface sprites under data/art: shapes that say what each sprite stands
for (a class's colour and emblem, a tier's metal and level, a currency's symbol). Numbers are drawn as seven-segment paths because the sprite
rasteriser draws no text. Hero resources, tiers, traits and products are read from
data/sheets, so a new row gets its sprite by running this again."""

import csv
import re
import sys
from pathlib import Path

CLASS_COLOURS = {"Melee": "#d9482b", "Ranged": "#3f9e3a", "Tank": "#3a6fc4", "Wizard": "#8b4fc9"}
TIER_COLOURS = {"Bronze": ("#b7773f", "#7a4a22"), "Silver": ("#c9d1d9", "#7d8791"),
                "Gold": ("#f2c230", "#a37b10"), "Diamond": ("#7fe3f0", "#2f8fb0")}
CURRENCY = {1: "Gold", 2: "Energy", 3: "Gemstone", 4: "Pass"}

# Segments a..g of a digit in a 10 x 18 box.
SEGMENTS = {"a": (1, 0, 8, 2), "b": (8, 1, 2, 8), "c": (8, 9, 2, 8), "d": (1, 16, 8, 2),
            "e": (0, 9, 2, 8), "f": (0, 1, 2, 8), "g": (1, 8, 8, 2)}
DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
          "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def svg(body, size=128):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 128 128">\n{body}\n</svg>\n')


def number(value, cx, cy, height, colour="#ffffff"):
    text = str(value)
    scale = height / 18
    # A one is only its right-hand segments wide, so it takes a narrow cell: a lone 1
    # is centred and a 1 beside another digit keeps the usual gap.
    cells = [(2, -8) if ch == "1" else (10, 0) for ch in text]
    width = (sum(w for w, _ in cells) + 3 * (len(text) - 1)) * scale
    x = cx - width / 2
    y0 = cy - height / 2
    parts = []
    for ch, (cell, shift) in zip(text, cells):
        for seg in DIGITS[ch]:
            sx, sy, w, h = SEGMENTS[seg]
            parts.append(f'<rect x="{x + (sx + shift) * scale:.1f}" y="{y0 + sy * scale:.1f}" '
                         f'width="{w * scale:.1f}" height="{h * scale:.1f}" rx="{0.8 * scale:.1f}" fill="{colour}"/>')
        x += (cell + 3) * scale
    return "\n".join(parts)


def class_icon(cls, colour="#ffffff", s=1.0, dx=0, dy=0):
    t = f'transform="translate({dx} {dy}) scale({s})"'
    if cls == "Melee":  # a sword
        return (f'<g {t}><path d="M60 20 L68 20 L68 84 L60 84 Z" fill="{colour}"/>'
                f'<path d="M60 20 L64 10 L68 20 Z" fill="{colour}"/>'
                f'<rect x="46" y="84" width="36" height="8" rx="3" fill="{colour}"/>'
                f'<rect x="60" y="92" width="8" height="20" rx="2" fill="{colour}"/></g>')
    if cls == "Ranged":  # a bow with an arrow
        return (f'<g {t}><path d="M44 16 Q100 64 44 112" fill="none" stroke="{colour}" stroke-width="8"/>'
                f'<path d="M44 16 L44 112" stroke="{colour}" stroke-width="3"/>'
                f'<path d="M30 64 L100 64" stroke="{colour}" stroke-width="5"/>'
                f'<path d="M100 56 L114 64 L100 72 Z" fill="{colour}"/></g>')
    if cls == "Tank":  # a shield
        return (f'<g {t}><path d="M64 14 L106 28 L102 72 Q96 100 64 116 Q32 100 26 72 L22 28 Z" '
                f'fill="{colour}"/><path d="M64 30 L64 100 M40 52 L88 52" stroke="#00000055" stroke-width="8"/></g>')
    # Wizard: a staff with an orb
    return (f'<g {t}><rect x="60" y="40" width="8" height="76" rx="3" fill="{colour}"/>'
            f'<circle cx="64" cy="28" r="18" fill="{colour}"/><circle cx="64" cy="28" r="8" fill="#00000044"/></g>')


def plain_colours(text):
    # The rasteriser reads six-digit colours only: an alpha byte becomes an opacity.
    return re.sub(r'(fill|stroke)="#([0-9a-f]{6})([0-9a-f]{2})"',
                  lambda m: f'{m[1]}="#{m[2]}" {m[1]}-opacity="{int(m[3], 16) / 255:.2f}"', text)


def write(root, path, text):
    text = plain_colours(text)
    target = root / "data" / "art" / f"{path}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text)


def rows(root, table):
    with open(root / "data" / "sheets" / f"{table}.csv", newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def currency_icon(name, s=1.0, dx=0, dy=0):
    t = f'transform="translate({dx} {dy}) scale({s})"'
    if name == "Gold":
        return (f'<g {t}><circle cx="64" cy="64" r="48" fill="#f2c230" stroke="#a37b10" stroke-width="8"/>'
                f'<circle cx="64" cy="64" r="26" fill="none" stroke="#a37b10" stroke-width="6"/></g>')
    if name == "Energy":
        return f'<g {t}><path d="M74 10 L30 72 L60 72 L50 118 L98 52 L68 52 Z" fill="#ffd23f" stroke="#b07d00" stroke-width="5"/></g>'
    if name == "Gemstone":
        return (f'<g {t}><path d="M34 30 L94 30 L116 54 L64 116 L12 54 Z" fill="#e8457a" stroke="#8f1d45" stroke-width="5"/>'
                f'<path d="M12 54 L116 54 M48 30 L64 54 L80 30 M64 54 L64 116" stroke="#ffffff88" stroke-width="3"/></g>')
    return (f'<g {t}><path d="M14 36 L114 36 L114 56 Q102 64 114 72 L114 92 L14 92 L14 72 Q26 64 14 56 Z" '
            f'fill="#5bc0eb" stroke="#1d6f94" stroke-width="5"/><path d="M44 40 L44 88" stroke="#1d6f94" '
            f'stroke-width="4" stroke-dasharray="6 6"/></g>')


def main(root):
    root = Path(root)
    # A slot not yet open: a padlock in the frames' gold on the panels' ink.
    write(root, "ui/popup/Lock", svg(
        '<path d="M40 58 L40 40 Q40 16 64 16 Q88 16 88 40 L88 58" fill="none" stroke="#7a4306" stroke-width="18" '
        'stroke-linecap="round"/><path d="M40 58 L40 40 Q40 16 64 16 Q88 16 88 40 L88 58" fill="none" '
        'stroke="#f3cf72" stroke-width="9" stroke-linecap="round"/>'
        '<rect x="24" y="54" width="80" height="62" rx="12" fill="#f3cf72" stroke="#7a4306" stroke-width="6"/>'
        '<circle cx="64" cy="80" r="9" fill="#2b3658"/><rect x="60" y="82" width="8" height="20" rx="3" fill="#2b3658"/>'))
    for cls, colour in CLASS_COLOURS.items():
        write(root, f"Sprites/Classes/{cls}", svg(f'<circle cx="64" cy="64" r="60" fill="{colour}"/>' + class_icon(cls, "#ffffff", 0.8, 13, 13)))
        write(root, f"Sprites/Decks/{cls}", svg(
            f'<rect x="14" y="4" width="100" height="120" rx="10" fill="#2b2b33" stroke="{colour}" stroke-width="8"/>'
            f'<rect x="24" y="14" width="80" height="100" rx="6" fill="none" stroke="{colour}" stroke-width="3"/>'))
        write(root, f"Sprites/Decks/Flag{cls}", svg(
            f'<path d="M28 4 L100 4 L100 116 L64 96 L28 116 Z" fill="{colour}"/>' + class_icon(cls, "#ffffff", 0.45, 35, 20)))
        write(root, f"Sprites/ClassBgs/{cls}", svg(
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="#1a1a22"/></linearGradient></defs><rect width="128" height="128" fill="url(#g)"/>'
            + class_icon(cls, "#ffffff33", 0.9, 6, 6)))
    star = "M0 -10 L3 -3 L10 -3 L4 2 L6 10 L0 5 L-6 10 L-4 2 L-10 -3 L-3 -3 Z"
    for stars in (1, 2, 3):
        marks = "".join(f'<path transform="translate({64 + (i - (stars - 1) / 2) * 26} 64) scale(1.1)" d="{star}" fill="#ffd23f"/>'
                        for i in range(stars))
        write(root, f"BattleSprites/HpBars/hpBarStar{stars}", svg(
            f'<rect x="2" y="46" width="124" height="36" rx="8" fill="#222" stroke="#ffd23f" stroke-width="{stars * 2}"/>' + marks))
    for level in range(1, 16):
        write(root, f"BattleSprites/Levels/{level}", svg(
            f'<circle cx="64" cy="64" r="56" fill="#2d3a4a" stroke="#9fb3c8" stroke-width="6"/>' + number(level, 64, 64, 56)))
    for row in rows(root, "BattleLevel"):
        light, dark = TIER_COLOURS[row["Tier"]]
        gem = ('<path d="M64 22 L80 40 L64 58 L48 40 Z" fill="#ffffff99"/>' if row["Tier"] == "Diamond" else "")
        write(root, f"Sprites/Tiers/Tier_{row['Id']}", svg(
            f'<path d="M64 6 L116 24 L110 78 Q100 108 64 124 Q28 108 18 78 L12 24 Z" fill="{light}" stroke="{dark}" stroke-width="6"/>'
            + gem + number(row["Level"], 64, 82, 40, dark)))
    for rank, (light, dark) in {1: TIER_COLOURS["Gold"], 2: TIER_COLOURS["Silver"], 3: TIER_COLOURS["Bronze"]}.items():
        write(root, f"Sprites/Ranks/{rank}", svg(
            f'<path d="M40 4 L56 50 L72 50 L88 4 Z" fill="#c0392b"/><circle cx="64" cy="80" r="42" fill="{light}" '
            f'stroke="{dark}" stroke-width="6"/>' + number(rank, 64, 80, 40, dark)))
    products = rows(root, "InAppProduct")
    for row in products:
        kind = CURRENCY.get(int(row["RewardType"]), "Gold")
        # The bigger a bundle among those of its currency, the higher its pile of
        # symbols on the crate: one, two or three.
        amounts = sorted({int(r["RewardCounts"]) for r in products if r["RewardType"] == row["RewardType"]})
        rank = amounts.index(int(row["RewardCounts"]))
        pile = 1 + (rank * 3) // len(amounts)
        symbols = "".join(currency_icon(kind, 0.42, dx, dy)
                          for dx, dy in ((37, 52), (12, 44), (62, 44))[:pile][::-1])
        write(root, f"Sprites/InAppProducts/Product_{row['Id']}", svg(
            '<rect x="10" y="40" width="108" height="80" rx="8" fill="#8a5a2b" stroke="#4e3216" stroke-width="6"/>'
            '<rect x="4" y="28" width="120" height="26" rx="6" fill="#a86d35" stroke="#4e3216" stroke-width="6"/>'
            + symbols))
    for name in CURRENCY.values():
        write(root, f"Sprites/Currency/{name}", svg(currency_icon(name)))
    write(root, "Sprites/Flags/Korean", svg(
        '<rect x="4" y="24" width="120" height="80" fill="#ffffff" stroke="#333" stroke-width="2"/>'
        '<circle cx="64" cy="64" r="22" fill="#3a6fc4"/><path d="M42 64 A22 22 0 0 1 86 64 Z" fill="#cd2e3a"/>'))
    write(root, "Sprites/Flags/English", svg(
        '<rect x="4" y="24" width="120" height="80" fill="#1f3a8a"/>'
        '<path d="M4 24 L124 104 M124 24 L4 104" stroke="#ffffff" stroke-width="12"/>'
        '<path d="M64 24 L64 104 M4 64 L124 64" stroke="#ffffff" stroke-width="20"/>'
        '<path d="M64 24 L64 104 M4 64 L124 64" stroke="#cd2e3a" stroke-width="10"/>'))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
