"""The lane's four backgrounds and the lobby's scene, drawn as layers that move at their
own speeds. A battle background is a far layer over its sky, a near layer and the ground,
whose top edge is the line the heroes walk on (y = 0 on the lane); each is a node of
the background's template (Prefabs/Backgrounds/<Name>) with its parallax layer.

Sizes: 100 design pixels are one world unit. The lane's camera sees 23 units across
and 13 down, from 4.5 below the ground line to 8.5 above it; layers are drawn wider
than that so a moving camera never finds their edge."""

import math
import random
from pathlib import Path

from svgkit import doc, gradient, mix, radial, shade, write

WIDTH = 2800  # design pixels: 28 world units

SCENES = {
    # sky top, sky bottom, far, near, ground top, ground body, accent
    "Desert": dict(sky=("#f6b26b", "#fde7b0"), far="#d9955a", near="#c07a3e", ground=("#e8c27a", "#c99a52"),
                   line="#8a5a2b", accent="#fff2c0"),
    "Field": dict(sky=("#6fb6f0", "#d6f0ff"), far="#7fb86a", near="#4f9a3a", ground=("#7cc45a", "#4d8a34"),
                  line="#2f5a22", accent="#ffffff"),
    "Forest": dict(sky=("#3f7a8a", "#b8e0c8"), far="#2f5a4a", near="#1f4a2a", ground=("#5a8a3a", "#3a5a2a"),
                   line="#1a3a1a", accent="#e8f6c0"),
    "SnowMountain": dict(sky=("#8fb0d8", "#eef6ff"), far="#a9bcd8", near="#7f9ab8", ground=("#f4f8fc", "#c9d8e8"),
                         line="#7f9ab8", accent="#ffffff"),
}


def ridge(rng, y_base, amplitude, step, jag=0.5, width=WIDTH, peaks=False):
    """A skyline path from left to right, closed along the bottom of its layer."""
    pts = []
    x = -50
    while x <= width + 50:
        if peaks:
            y = y_base - amplitude * (0.35 + 0.65 * rng.random())
            pts.append((x, y))
            x += step * (0.6 + 0.8 * rng.random())
            pts.append((x, y_base - amplitude * 0.1 * rng.random()))
            x += step * (0.4 + 0.5 * rng.random())
        else:
            y = y_base - amplitude * (0.5 + 0.5 * math.sin(x / (step * 1.7) + rng.random() * jag))
            pts.append((x, y))
            x += step
    d = f"M{pts[0][0]:.0f} 2000 " + " ".join(f"L{x:.0f} {y:.0f}" for x, y in pts) + f" L{pts[-1][0]:.0f} 2000 Z"
    return d


def cloud(x, y, s, colour):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="{colour}" fill-opacity="0.85">'
            f'<ellipse cx="0" cy="0" rx="60" ry="22"/><ellipse cx="-30" cy="-10" rx="30" ry="22"/>'
            f'<ellipse cx="22" cy="-16" rx="36" ry="28"/></g>')


def sky(name, c):
    rng = random.Random(name)
    h = 1000
    body = f'<defs>{gradient("s", c["sky"][0], c["sky"][1])}{radial("sun", c["accent"], c["sky"][1])}</defs>'
    body += f'<rect width="{WIDTH}" height="{h}" fill="url(#s)"/>'
    sun_x = 600 + rng.random() * 1600
    body += f'<circle cx="{sun_x:.0f}" cy="200" r="90" fill="url(#sun)" fill-opacity="0.45"/>'
    body += f'<circle cx="{sun_x:.0f}" cy="200" r="40" fill="{c["accent"]}" fill-opacity="0.9"/>'
    for _ in range(7):
        body += cloud(rng.random() * WIDTH, 120 + rng.random() * 380, 0.8 + rng.random() * 1.2, "#ffffff")
    if name == "SnowMountain":
        for _ in range(60):
            body += f'<circle cx="{rng.random() * WIDTH:.0f}" cy="{rng.random() * h:.0f}" r="{2 + rng.random() * 3:.1f}" ' \
                    f'fill="#ffffff" fill-opacity="0.8"/>'
    return doc(body, WIDTH, h)


def far(name, c):
    rng = random.Random(name + "far")
    h = 500
    body = ""
    if name == "SnowMountain":
        d = ridge(rng, 480, 420, 220, peaks=True)
        body += f'<path d="{d}" fill="{c["far"]}"/>'
        # Snow caps: the same ridge, lighter, clipped by drawing a thinner band.
        body += f'<path d="{ridge(random.Random(name + "far"), 480, 420, 220, peaks=True)}" fill="#ffffff" ' \
                f'fill-opacity="0.35"/>'
    elif name == "Desert":
        body += f'<path d="{ridge(rng, 470, 170, 160)}" fill="{shade(c["far"], 0.15)}"/>'
        body += f'<path d="{ridge(rng, 490, 110, 220)}" fill="{c["far"]}"/>'
        for i in range(3):  # mesas
            x = 300 + i * 900 + rng.random() * 300
            body += f'<path d="M{x:.0f} 500 L{x + 40:.0f} 300 L{x + 260:.0f} 300 L{x + 300:.0f} 500 Z" ' \
                    f'fill="{shade(c["far"], -0.12)}"/>'
    elif name == "Forest":
        body += f'<path d="{ridge(rng, 480, 200, 180)}" fill="{shade(c["far"], 0.2)}"/>'
        for i in range(46):
            x = i * 62 + rng.random() * 30
            top = 120 + rng.random() * 160
            body += f'<path d="M{x - 40:.0f} 500 L{x:.0f} {top:.0f} L{x + 40:.0f} 500 Z" fill="{c["far"]}"/>'
    else:
        body += f'<path d="{ridge(rng, 480, 240, 240)}" fill="{shade(c["far"], 0.25)}"/>'
        body += f'<path d="{ridge(rng, 500, 150, 180)}" fill="{c["far"]}"/>'
        for i in range(5):  # a windmill or two and far keeps
            x = 200 + i * 560 + rng.random() * 200
            body += f'<rect x="{x:.0f}" y="330" width="26" height="120" fill="{shade(c["far"], -0.3)}"/>' \
                    f'<path d="M{x - 6:.0f} 330 L{x + 13:.0f} 300 L{x + 32:.0f} 330 Z" fill="{shade(c["far"], -0.3)}"/>'
    return doc(body, WIDTH, h)


def near(name, c):
    rng = random.Random(name + "near")
    h = 260
    body = f'<path d="{ridge(rng, 250, 90, 120)}" fill="{c["near"]}"/>'
    for i in range(22):
        x = rng.random() * WIDTH
        if name == "Desert":
            # Cacti and rocks.
            body += (f'<rect x="{x:.0f}" y="120" width="22" height="130" rx="11" fill="{shade(c["near"], -0.05)}"/>'
                     f'<rect x="{x - 22:.0f}" y="160" width="16" height="50" rx="8" fill="{shade(c["near"], -0.05)}"/>'
                     if i % 3 == 0 else
                     f'<ellipse cx="{x:.0f}" cy="240" rx="{30 + rng.random() * 40:.0f}" ry="22" '
                     f'fill="{shade(c["near"], -0.2)}"/>')
        elif name == "Forest":
            t = 20 + rng.random() * 60
            body += (f'<rect x="{x - 8:.0f}" y="{t + 80:.0f}" width="16" height="{250 - t:.0f}" fill="#3a2a1a"/>'
                     f'<path d="M{x - 60:.0f} {t + 120:.0f} L{x:.0f} {t:.0f} L{x + 60:.0f} {t + 120:.0f} Z" '
                     f'fill="{shade(c["near"], -0.1)}"/>'
                     f'<path d="M{x - 48:.0f} {t + 70:.0f} L{x:.0f} {t - 30:.0f} L{x + 48:.0f} {t + 70:.0f} Z" '
                     f'fill="{shade(c["near"], 0.05)}"/>')
        elif name == "SnowMountain":
            t = 60 + rng.random() * 60
            body += (f'<path d="M{x - 50:.0f} 250 L{x:.0f} {t:.0f} L{x + 50:.0f} 250 Z" fill="#3f6a5a"/>'
                     f'<path d="M{x - 22:.0f} {t + 60:.0f} L{x:.0f} {t:.0f} L{x + 22:.0f} {t + 60:.0f} Z" fill="#ffffff"/>')
        else:
            r = 30 + rng.random() * 40
            body += f'<circle cx="{x:.0f}" cy="{250 - r * 0.6:.0f}" r="{r:.0f}" fill="{shade(c["near"], -0.08)}"/>'
            body += f'<circle cx="{x - r * 0.4:.0f}" cy="{250 - r:.0f}" r="{r * 0.4:.0f}" fill="{shade(c["near"], 0.12)}"/>'
    return doc(body, WIDTH, h)


GROUND_HEIGHT = 200  # design pixels below the walking line; the camera clears to the rest


def ground(name, c):
    rng = random.Random(name + "ground")
    h = GROUND_HEIGHT
    top, base = c["ground"]
    # The ground fades to its base colour, which the camera clears the rest of the screen to.
    body = f'<defs>{gradient("g", top, base)}</defs><rect y="16" width="{WIDTH}" height="{h - 16}" fill="url(#g)"/>'
    # The walking line: a lit edge over a darker lip, the lane's one firm horizontal. The
    # layer has no transparent pixel, so it is copied rather than blended.
    body += f'<rect y="0" width="{WIDTH}" height="24" fill="{shade(top, 0.25)}"/>'
    body += f'<rect y="22" width="{WIDTH}" height="6" fill="{c["line"]}"/>'
    for _ in range(60):
        x, y = rng.random() * WIDTH, 50 + rng.random() * (h - 60)
        w = 10 + rng.random() * 40
        body += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{w:.0f}" ry="{w * 0.25:.0f}" fill="{shade(base, -0.12)}" ' \
                f'fill-opacity="0.5"/>'
    if name in ("Field", "Forest"):
        for _ in range(90):
            x = rng.random() * WIDTH
            body += f'<path d="M{x:.0f} 16 L{x + 4:.0f} 2 L{x + 8:.0f} 16 Z" fill="{shade(top, -0.15)}"/>'
    return doc(body, WIDTH, h)


def far_over_sky(name, c):
    """The far layer painted over its sky: one picture with no transparent pixel, so it
    is copied rather than blended (the dearest part of a full-screen layer)."""
    import re
    inner = lambda text: re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S)  # noqa: E731
    # The far layer's top (4.95 on the lane) sits 405 pixels below the sky's (9).
    return doc(inner(sky(name, c)) + f'<g transform="translate(0 405)">{inner(far(name, c))}</g>', WIDTH, 1000)


# Layer, drawing, centre y on the lane (world units), height, sorting layer, parallax layer.
LAYERS = [("Far", far_over_sky, 4.0, 10.0, -3, 0), ("Near", near, 1.2, 2.6, -2, 1),
          ("Ground", ground, 0.15 - GROUND_HEIGHT / 200, GROUND_HEIGHT / 100, -1, 2)]


def template(name):
    lines = [f"# The {name} battle background: the far layer over its sky, the near layer and the ground.",
             f"node {name}",
             "  component BackgroundReturner", "  component CameraBackdrop", f"    color {SCENES[name]['ground'][1]}"]
    for layer, _, y, height, sorting, speed in LAYERS:
        lines += [f"  node {layer}", f"    position 0 {y}", "    component SpriteRenderer",
                  f"      sprite battle/Backgrounds/{name}/{layer}", f"      size {WIDTH / 100:.0f} {height}",
                  f"      sortingLayer {sorting}", "    component BackgroundMover", f"      layer {speed}"]
    return "\n".join(lines) + "\n"


# The lobby: a canvas-sized scene in layers (1920 x 1080 reference pixels).


def lobby(root):
    rng = random.Random("lobby")
    sky_body = f'<defs>{gradient("s", "#2b3f8a", "#f2a86a")}{radial("glow", "#fff2c0", "#f2a86a")}</defs>' \
               f'<rect width="1920" height="1080" fill="url(#s)"/>' \
               f'<circle cx="1420" cy="520" r="260" fill="url(#glow)" fill-opacity="0.6"/>' \
               f'<circle cx="1420" cy="520" r="110" fill="#fff2c0"/>'
    for _ in range(50):
        sky_body += f'<circle cx="{rng.random() * 1920:.0f}" cy="{rng.random() * 380:.0f}" r="{1.5 + rng.random() * 2.5:.1f}" ' \
                    f'fill="#ffffff" fill-opacity="{0.4 + rng.random() * 0.5:.2f}"/>'
    write(root, "lobby/Sky", doc(sky_body, 1920, 1080))
    mountains = f'<path d="{ridge(rng, 480, 380, 200, peaks=True, width=1920)}" fill="#5a5a9a"/>' \
                f'<path d="{ridge(rng, 500, 220, 150, width=1920)}" fill="#46467e"/>'
    write(root, "lobby/Mountains", doc(mountains, 1920, 500))
    hills = f'<path d="{ridge(rng, 400, 160, 160, width=1920)}" fill="#2f5a4a"/>' \
            f'<path d="{ridge(rng, 400, 90, 120, width=1920)}" fill="#24483a"/>'
    write(root, "lobby/Hills", doc(hills, 1920, 400))
    stone, dark, roof = "#c9c2d8", "#8a84a0", "#3b5bc0"
    castle = (f'<rect x="180" y="300" width="440" height="400" fill="{stone}" stroke="#2a2440" stroke-width="6"/>'
              + "".join(f'<rect x="{180 + i * 55}" y="270" width="35" height="40" fill="{stone}" stroke="#2a2440" '
                        f'stroke-width="5"/>' for i in range(8))
              + "".join(f'<rect x="{x}" y="160" width="130" height="540" fill="{dark}" stroke="#2a2440" stroke-width="6"/>'
                        f'<path d="M{x - 20} 170 L{x + 65} 30 L{x + 150} 170 Z" fill="{roof}" stroke="#2a2440" stroke-width="6"/>'
                        f'<rect x="{x + 45}" y="240" width="40" height="70" rx="20" fill="#ffd35a"/>' for x in (90, 580))
              + f'<rect x="330" y="120" width="140" height="580" fill="{stone}" stroke="#2a2440" stroke-width="6"/>'
              f'<path d="M310 130 L400 -20 L490 130 Z" fill="{roof}" stroke="#2a2440" stroke-width="6"/>'
              f'<path d="M340 700 L340 560 Q400 480 460 560 L460 700 Z" fill="#4a2a1a" stroke="#2a2440" stroke-width="6"/>'
              + "".join(f'<rect x="{x}" y="{y}" width="34" height="56" rx="17" fill="#ffd35a"/>'
                        for x, y in ((383, 220), (383, 360), (240, 420), (520, 420))))
    write(root, "lobby/Castle", doc(castle, 800, 740, "0 -40 800 740"))
    for n, sway in enumerate((0, 14, -10)):
        # Three frames of a flag in the wind, shown in turn.
        d = (f"M10 10 Q60 {10 + sway} 110 {16 - sway / 2} L110 {76 - sway / 2} Q60 {70 + sway} 10 70 Z")
        write(root, f"lobby/Flag{n}", doc(f'<rect x="2" y="0" width="8" height="160" fill="#5a3a22"/>'
                                         f'<path d="{d}" fill="#3b7be0" stroke="#1b1530" stroke-width="4"/>'
                                         f'<circle cx="60" cy="{42 + sway / 4:.0f}" r="14" fill="#ffd35a"/>', 120, 160))
    write(root, "lobby/Cloud", doc(cloud(200, 100, 2.6, "#ffffff"), 400, 160))
    ground_body = f'<defs>{gradient("g", "#4f8a3a", "#2f5a22")}</defs><rect width="1920" height="260" fill="url(#g)"/>' \
                  f'<rect width="1920" height="12" fill="#7cc45a"/>' \
                  f'<path d="M760 260 Q900 120 960 0 L1000 0 Q1040 120 1180 260 Z" fill="#c9a46a"/>'
    write(root, "lobby/Ground", doc(ground_body, 1920, 260))


def still(name, c):
    """The whole scene in one picture (Sprites/Backgrounds/<Name>, 1920 x 1080) for the
    screens that show a background without a camera: the layers as the lane shows them."""
    import re
    inner = lambda text: re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", text, flags=re.S)  # noqa: E731
    top = 8.5  # the lane's view runs from 8.5 above the walking line down to 4.5 below
    body = ""
    for layer, draw, y, height, *_ in LAYERS:
        picture = draw(name, c)
        natural = float(re.search(r'height="([\d.]+)"', picture)[1])
        body += (f'<g transform="translate(0 {(top - (y + height / 2)) * 100:.0f}) scale(1 {height * 100 / natural:.4f})">'
                 f'{inner(picture)}</g>')
        bottom = (top - (y - height / 2)) * 100
    # Below the ground strip the lane shows the camera's clear colour, the ground's base.
    body += f'<rect y="{bottom:.0f}" width="{WIDTH}" height="{1300 - bottom:.0f}" fill="{c["ground"][1]}"/>'
    return doc(body, 1920, 1080, f"{(WIDTH - 2311) / 2:.0f} 0 2311 1300")


def main(root):
    root = Path(root)
    for name, colours in SCENES.items():
        write(root, f"Sprites/Backgrounds/{name}", still(name, colours))
        for layer, draw, *_ in LAYERS:
            write(root, f"battle/Backgrounds/{name}/{layer}", draw(name, colours))
        target = root / "data" / "templates" / "Prefabs" / "Backgrounds" / f"{name}.tmpl"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(template(name))
    lobby(root)
