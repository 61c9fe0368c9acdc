#!/usr/bin/env python3
"""Rasterises SVG art to PNG with the same SDL_image the game draws with, so what an
artist previews is what the game shows. With several inputs, lays them out on one
contact sheet (each cell `--cell` pixels, on a checker so transparency shows).

    tools/art/preview.py out.png data/art/battle/Heroes/torvin/*.svg
"""

import argparse
import ctypes
import ctypes.util
import re
from pathlib import Path

_image = ctypes.CDLL(ctypes.util.find_library("SDL2_image") or "libSDL2_image-2.0.so.0")
_image.IMG_Load.restype = ctypes.c_void_p
_image.IMG_Load.argtypes = [ctypes.c_char_p]
_image.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]


def sized(text, width, height):
    """`text` with its declared size set to width x height (the viewBox keeps the drawing)."""
    text = re.sub(r'<svg([^>]*?) width="[^"]*"', r'<svg\1', text, count=1)
    text = re.sub(r'<svg([^>]*?) height="[^"]*"', r'<svg\1', text, count=1)
    return text.replace("<svg", f'<svg width="{width}" height="{height}"', 1)


def rasterise(svg_text, out):
    tmp = Path(out).with_suffix(".tmp.svg")
    tmp.write_text(svg_text)
    surface = _image.IMG_Load(str(tmp).encode())
    tmp.unlink()
    if not surface:
        raise SystemExit(f"cannot rasterise {out}")
    _image.IMG_SavePNG(surface, str(out).encode())


def sheet(files, cell, columns):
    rows = (len(files) + columns - 1) // columns
    parts = []
    for i, f in enumerate(files):
        text = Path(f).read_text()
        view = re.search(r'viewBox="([^"]+)"', text)
        inner = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S)
        x, y = (i % columns) * cell, (i // columns) * cell
        vx, vy, vw, vh = map(float, view[1].split())
        k = cell / max(vw, vh)
        # The rasteriser draws no nested documents: each drawing goes in as a group.
        parts.append(f'<g transform="translate({x + (cell - vw * k) / 2 - vx * k} {y + (cell - vh * k) / 2 - vy * k}) '
                     f'scale({k})">{inner}</g>')
    w, h = columns * cell, rows * cell
    checker = "".join(f'<rect x="{x}" y="{y}" width="16" height="16" fill="#c8c8d0"/>'
                      for y in range(0, h, 16) for x in range(0, w, 16) if (x // 16 + y // 16) % 2 == 0)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="#e8e8ee"/>{checker}{"".join(parts)}</svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("svg", nargs="+")
    parser.add_argument("--cell", type=int, default=160)
    parser.add_argument("--columns", type=int, default=8)
    args = parser.parse_args()
    if len(args.svg) == 1:
        rasterise(Path(args.svg[0]).read_text(), args.out)
    else:
        rasterise(sheet(args.svg, args.cell, min(args.columns, len(args.svg))), args.out)


if __name__ == "__main__":
    main()
