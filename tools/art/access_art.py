#!/usr/bin/env python3
"""Writes the colour-blind marks under data/art: hit-point fills that tell the two sides
apart by pattern (the player's with chevrons pointing the way its heroes run, the
opponent's hatched), and class flags whose outline is the class's own shape, so no
mark relies on its colour alone."""

import sys
from pathlib import Path

import interface_art

# Outlines in the flag's 128 x 128 box: a pennant, a disc, a square and a diamond.
CLASS_SHAPES = {
    "Melee": "M20 6 L108 6 L64 122 Z",
    "Ranged": "M64 6 A58 58 0 1 1 63.9 6 Z",
    "Tank": "M14 10 L114 10 L114 118 L14 118 Z",
    "Wizard": "M64 2 L124 64 L64 126 L4 64 Z",
}
# Where the class emblem sits inside each outline (scale, dx, dy).
EMBLEM = {"Melee": (0.42, 37, 10), "Ranged": (0.55, 29, 29), "Tank": (0.55, 29, 29), "Wizard": (0.5, 32, 32)}


def fill(colour, pattern):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="16" viewBox="0 0 128 16">\n'
            f'<rect x="0" y="0" width="128" height="16" fill="{colour}"/>{pattern}\n</svg>\n')


def hatch(x):
    # One stripe rising to the right from x at the bottom edge, as a filled band kept
    # inside the bar (the rasteriser does not clip to the picture's box).
    def at(px):
        return min(max(px, 0), 128)
    return f"M{at(x)} 16 L{at(x + 5)} 16 L{at(x + 21)} 0 L{at(x + 16)} 0 Z"


def main(root):
    root = Path(root)
    chevrons = "".join(f'<path d="M{x} 3 L{x + 6} 8 L{x} 13" fill="none" stroke="#ffffff" stroke-width="2.5"/>'
                       for x in range(6, 128, 16))
    interface_art.write(root, "battle/HpFillMineMarked", fill("#3b9bff", chevrons))
    hatching = "".join(f'<path d="{hatch(x)}" fill="#3a0d08"/>' for x in range(-20, 128, 10))
    interface_art.write(root, "battle/HpFillYoursMarked", fill("#ff4b3b", hatching))
    for cls, colour in interface_art.CLASS_COLOURS.items():
        s, dx, dy = EMBLEM[cls]
        interface_art.write(root, f"Sprites/Decks/Shape{cls}", interface_art.svg(
            f'<path d="{CLASS_SHAPES[cls]}" fill="{colour}" stroke="#ffffff" stroke-width="6"/>'
            + interface_art.class_icon(cls, "#ffffff", s, dx, dy)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
