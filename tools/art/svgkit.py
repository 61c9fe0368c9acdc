"""Small helpers shared by the art generators: an SVG document, colour arithmetic and
the file writer. The game's rasteriser reads six-digit colours only, so an alpha byte
written as #rrggbbaa becomes an opacity attribute on the way out."""

import re
from pathlib import Path


def doc(body, width, height, view=None):
    view = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{view}">\n{body}\n</svg>\n')


def plain_colours(text):
    return re.sub(r'(fill|stroke|stop-color)="#([0-9a-fA-F]{6})([0-9a-fA-F]{2})"',
                  lambda m: f'{m[1]}="#{m[2]}" {"stop" if m[1] == "stop-color" else m[1]}-opacity='
                            f'"{int(m[3], 16) / 255:.2f}"', text)


def write(root, path, text):
    """Writes data/art/<path>.svg under the project root `root`."""
    target = Path(root) / "data" / "art" / f"{path}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(plain_colours(text))


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexof(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """`a` moved the fraction `t` of the way to `b`."""
    ra, rb = rgb(a), rgb(b)
    return hexof(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(colour, t):
    """Darker for t < 0, lighter for t > 0 (t from -1 to 1)."""
    return mix(colour, "#000000", -t) if t < 0 else mix(colour, "#ffffff", t)


def gradient(gid, top, bottom, vertical=True):
    # Percentages: the rasteriser reads bare fractions as user-space lengths.
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


def star_path(cx, cy, outer, inner, points=5, turn=-90.0):
    import math
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"
