"""The heroes and Kings of the lane, drawn as parts (shadow, legs, body, head, arms with
what they hold, the side's banner) that the pose player moves. Each part is its own
SVG under data/art/battle/Heroes/<resource>/; the rig (where each part sits, its size,
its joint and its drawing order) is written into the unit's template, so art and
placement are made together and cannot drift apart.

Class reads from the outline: a Tank carries a big shield in front, a Ranged hero a
bow (or a crossbow, or throwing stars), a Wizard a tall staff and a hat or hood, a
Melee hero a blade or an axe. The player's side carries a square blue pennant with a
round badge; the opponent's a forked red pennant with a spiked badge, so the two sides
differ in shape as well as colour. Portraits for cards and screens are drawn from the
same parts."""

import csv
import math
import re
from pathlib import Path

from interface_art import CLASS_COLOURS
from svgkit import doc, mix, shade, write

INK = "#1b1530"
LINE = 2.4  # outline width in design pixels (100 design pixels = 1 world unit)
SKINS = ["#f6d7b8", "#e8b48e", "#c98b60", "#8d5a3b", "#f1c9a5"]

SIDES = {
    "Mine": {"main": "#3b7be0", "dark": "#1d3f8a", "light": "#9cc4ff"},
    "Yours": {"main": "#d8443a", "dark": "#7d1a1f", "light": "#ffaa96"},
}

# Each hero: body colours, skin, hair, head style, body style, what each hand holds.
HEROES = {
    "torvin": dict(main="#b8c2d6", trim="#d9a441", skin=0, hair="#7a4a22", head="knight", body="plate",
                   front="sword", back="fist"),
    "mira": dict(main="#4f9a3a", trim="#a8d86a", skin=1, hair="#c2552a", head="ponytail", body="leather",
                 front="shortbow", back="fist"),
    "grom": dict(main="#7d8791", trim="#a35a2a", skin=2, hair="#5a3a22", head="horned", body="plate",
                 front="towershield", back="mace"),
    "elowen": dict(main="#f2f2e6", trim="#6cc28a", skin=0, hair="#e8d27a", head="hood", body="robe",
                   front="leafstaff", back="glow"),
    "kael": dict(main="#8a5a2b", trim="#d9482b", skin=3, hair="#2a1a12", head="bandana", body="leather",
                 front="axe", back="axe"),
    "sylva": dict(main="#2f6b3a", trim="#c9b37a", skin=1, hair="#3a2a1a", head="hood", body="leather",
                  front="longbow", back="fist"),
    "brannoc": dict(main="#8a6a3a", trim="#c9a24a", skin=2, hair="#b8642a", head="bald", body="plate",
                    front="roundshield", back="hammer"),
    "isolde": dict(main="#b0302a", trim="#f2a23a", skin=0, hair="#f2d27a", head="witchhat", body="robe",
                   front="flamestaff", back="glow"),
    "rook": dict(main="#5b6f8a", trim="#e0c060", skin=4, hair="#4a3a2a", head="kettle", body="plate",
                 front="spear", back="fist"),
    "nyx": dict(main="#2b2b3a", trim="#8b4fc9", skin=1, hair="#1a1a22", head="mask", body="leather",
                front="stars", back="dagger"),
    "oberon": dict(main="#3a4fa0", trim="#e8d27a", skin=0, hair="#e8e8f0", head="sage", body="robe",
                   front="crookstaff", back="glow"),
    "hilda": dict(main="#a9b8c9", trim="#e8d27a", skin=0, hair="#e8b04a", head="winged", body="plate",
                  front="kiteshield", back="mace"),
    "zephyr": dict(main="#2a8a9a", trim="#f2f2e6", skin=4, hair="#2a1a12", head="feathercap", body="leather",
                   front="rapier", back="fist"),
    "vesper": dict(main="#5a3a6a", trim="#c9a7ff", skin=2, hair="#1a1a22", head="hood", body="robe",
                   front="quillstaff", back="book"),
    "dorrik": dict(main="#6a4a3a", trim="#c0c8d0", skin=3, hair="#3a2a1a", head="boar", body="plate",
                   front="spikeshield", back="hammer"),
    "liora": dict(main="#c9a24a", trim="#3a6fc4", skin=1, hair="#7a3a1a", head="beret", body="leather",
                  front="crossbow", back="fist"),
    "fenric": dict(main="#6a6a72", trim="#c9c9d0", skin=3, hair="#3a3a42", head="wolf", body="leather",
                   front="greatsword", back="fist"),
    "thessaly": dict(main="#3a1a5a", trim="#b06cff", skin=4, hair="#e8e8f0", head="circlet", body="robe",
                     front="voidstaff", back="glow"),
    "aurelian": dict(main="#e0b040", trim="#5bc0eb", skin=0, hair="#f2d27a", head="sunhelm", body="plate",
                     front="stormbow", back="fist"),
    "morwen": dict(main="#4a5260", trim="#9ab0c8", skin=2, hair="#1a1a22", head="greathelm", body="plate",
                   front="ironshield", back="mace"),
}

# Kings: two looks for each side, by the King's row (odd ids wear the first).
KINGS = {
    "Mine": [dict(main="#2f5fc0", trim="#ffd35a", skin=0, hair="#7a4a22", crown="gold", weapon="greatsword",
                  cape="#1d3f8a"),
             dict(main="#e8eef8", trim="#5bc0eb", skin=4, hair="#e8e8f0", crown="silver", weapon="sceptre",
                  cape="#3b7be0")],
    "Yours": [dict(main="#7a1f24", trim="#c0c8d0", skin=2, hair="#1a1a22", crown="horned", weapon="warAxe",
                   cape="#4a0f14"),
              dict(main="#3a1a2a", trim="#f2a23a", skin=3, hair="#b83a1a", crown="ember", weapon="emberstaff",
                   cape="#d8443a")],
}


def p(d, fill, stroke=INK, width=LINE, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" {extra}/>'


def circle(cx, cy, r, fill, stroke=INK, width=LINE):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>'


def rect(x, y, w, h, fill, r=2, stroke=INK, width=LINE):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}"/>')


class Part:
    """One drawn part: its SVG body in a box centred on (0, 0), y down, and its joint
    (where it turns) in the same box. Sizes in design pixels."""

    def __init__(self, body, w, h, joint=(0.0, 0.0)):
        self.body, self.w, self.h, self.joint = body, w, h, joint

    def svg(self):
        return doc(self.body, round(self.w * 2), round(self.h * 2), f"{-self.w / 2} {-self.h / 2} {self.w} {self.h}")


# Heads: a face in a 50 x 56 box, the neck at (0, 22). Facing right.


def face(skin, eye=INK):
    return (circle(0, 2, 17, skin) + circle(7, 1, 2.6, eye, eye, 0) + circle(-1, 1, 2.6, eye, eye, 0)
            + f'<path d="M2 10 Q6 12 9 9" fill="none" stroke="{INK}" stroke-width="1.6"/>')


def head(h, side=None):
    skin = SKINS[h["skin"]]
    main, trim, hair = h["main"], h["trim"], h["hair"]
    style = h["head"]
    metal = "#c0c8d6"
    parts = []
    if style == "knight":
        parts += [face(skin), p("M-18 -2 Q-18 -20 0 -20 Q18 -20 19 -4 L19 2 L4 2 L4 -4 L-18 4 Z", metal),
                  p("M-4 -20 Q-14 -34 -22 -30 Q-14 -26 -10 -18 Z", "#d9482b")]
    elif style == "ponytail":
        parts += [p("M-14 -6 Q-30 4 -26 20 Q-20 10 -12 6 Z", hair), face(skin),
                  p("M-17 0 Q-18 -18 2 -18 Q16 -18 18 -6 Q6 -12 -6 -6 Z", hair)]
    elif style == "horned":
        parts += [face(skin), p("M-6 10 Q2 24 14 12 Q8 20 0 18 Z", hair),
                  p("M-18 0 Q-18 -19 0 -19 Q18 -19 18 0 Z", metal),
                  p("M-14 -12 Q-26 -20 -24 -32 Q-18 -22 -8 -18 Z", "#f2ecd8"),
                  p("M12 -12 Q24 -20 22 -32 Q16 -22 6 -18 Z", "#f2ecd8")]
    elif style == "hood":
        parts += [p("M-22 12 Q-24 -22 2 -24 Q22 -22 22 4 L20 14 Z", main), face(skin),
                  p("M-18 -4 Q-14 -20 4 -20 Q18 -18 20 -2 Q8 -12 -8 -10 Z", main),
                  p("M-22 12 Q-24 -22 2 -24 Q22 -22 22 4", "none", trim, 2)]
    elif style == "bandana":
        parts += [face(skin), p("M-17 -2 Q-18 -18 0 -18 Q16 -18 18 -4 Z", trim),
                  p("M-16 -6 L-28 -2 L-26 6 L-14 0 Z", trim), p("M-6 10 Q2 18 12 10 Q6 16 0 15 Z", hair)]
    elif style == "bald":
        parts += [face(skin), p("M-10 8 Q-2 26 16 10 Q12 22 2 22 Q-8 20 -10 8 Z", hair),
                  f'<path d="M-8 -10 Q0 -14 8 -12" fill="none" stroke="{shade(skin, -0.3)}" stroke-width="1.6"/>']
    elif style == "witchhat":
        parts += [face(skin), p("M-18 -2 Q-20 8 -14 16 L-12 -2 Z", hair),
                  p("M-26 -8 Q0 -16 26 -8 Q0 -2 -26 -8 Z", main), p("M-14 -10 L2 -42 L14 -10 Z", main),
                  p("M-13 -12 L13 -12 L12 -8 L-12 -8 Z", trim)]
    elif style == "kettle":
        parts += [face(skin), p("M-24 -4 Q0 -10 24 -4 L20 0 L-20 0 Z", metal),
                  p("M-15 -4 Q-14 -20 0 -20 Q14 -20 15 -4 Z", metal)]
    elif style == "mask":
        parts += [p("M-19 10 Q-22 -20 0 -21 Q20 -20 20 0 L18 12 Z", main),
                  p("M-10 -2 L18 -4 L18 4 L-10 4 Z", skin), circle(9, 0, 2.4, trim, trim, 0),
                  circle(1, 0, 2.4, trim, trim, 0), p("M-19 6 L-32 12 L-30 2 Z", trim)]
    elif style == "sage":
        parts += [face(skin), p("M-6 6 Q-4 30 8 36 Q14 26 18 6 Q6 12 -6 6 Z", hair),
                  p("M-26 -6 Q0 -14 26 -6 Q0 0 -26 -6 Z", main), p("M-14 -8 Q-6 -30 -16 -46 Q8 -34 14 -8 Z", main),
                  circle(-15, -45, 3, trim)]
    elif style == "winged":
        parts += [p("M-16 0 Q-22 14 -16 26 Q-12 16 -10 6 Z", hair), face(skin),
                  p("M-18 0 Q-18 -19 0 -19 Q18 -19 18 0 Z", "#c0c8d6"),
                  p("M-12 -10 Q-30 -22 -34 -14 Q-30 -8 -16 -4 Z", "#f2f2f6"),
                  p("M-14 -6 Q-28 -10 -30 -2 Q-24 0 -16 0 Z", "#f2f2f6")]
    elif style == "feathercap":
        parts += [face(skin), p("M-18 -2 Q-16 -18 2 -18 Q18 -16 22 -4 Z", main),
                  p("M-8 -14 Q-24 -34 -34 -30 Q-22 -22 -14 -10 Z", trim)]
    elif style == "boar":
        parts += [face(skin), p("M-18 2 Q-20 -20 2 -20 Q20 -18 22 -2 L26 4 L18 4 L16 -2 L-10 -2 L-18 6 Z",
                                "#6a4a3a"),
                  p("M18 4 Q26 10 22 16 Q20 10 14 8 Z", "#f2ecd8"), p("M-8 -18 L-4 -28 L2 -19 Z", "#6a4a3a")]
    elif style == "beret":
        parts += [p("M-14 -2 Q-22 10 -14 18 Q-10 8 -10 0 Z", hair), face(skin),
                  p("M-22 -6 Q-18 -22 4 -20 Q22 -18 18 -8 Q0 -4 -22 -6 Z", trim), circle(4, -20, 2.4, main)]
    elif style == "wolf":
        parts += [p("M-22 14 Q-26 -18 0 -20 Q22 -18 24 -4 L30 2 L18 4 L14 -4 Z", "#8a8a92"), face(skin),
                  p("M-18 -14 L-14 -30 L-6 -19 Z", "#8a8a92"), p("M2 -19 L8 -32 L12 -16 Z", "#8a8a92"),
                  circle(16, -8, 1.8, "#f2d27a", INK, 1)]
    elif style == "circlet":
        parts += [p("M-16 -4 Q-26 16 -18 30 Q-12 18 -12 4 Z", hair), face(skin),
                  p("M-17 -2 Q-16 -18 2 -18 Q16 -18 18 -4 Q6 -10 -8 -8 Z", hair),
                  p("M-16 -8 L-8 -16 L0 -10 L8 -18 L16 -8 Z", trim, INK, 1.6)]
    elif style == "sunhelm":
        parts += [face(skin), p("M-18 0 Q-18 -19 0 -19 Q18 -19 19 -2 L19 2 L8 2 L8 -4 L-18 6 Z", "#f2c230"),
                  p("M-6 -18 L-2 -30 L2 -18 Z M-14 -14 L-16 -26 L-8 -18 Z M6 -18 L12 -28 L12 -14 Z", "#f2c230")]
    elif style == "greathelm":
        parts += [p("M-19 16 L-19 -8 Q-18 -22 0 -22 Q18 -22 19 -8 L19 16 Z", "#5a6272"),
                  p("M2 -4 L18 -4 L18 0 L2 0 Z", INK, INK, 0), p("M8 -22 L8 16", "none", "#9ab0c8", 2)]
    else:
        raise ValueError(style)
    return Part("".join(parts), 72, 84, (0, 24))


# Bodies: a torso in a 46 x 46 box, the hip at (0, 18). The side's sash crosses it.


def body(h, side):
    main, trim = h["main"], h["trim"]
    s = SIDES[side]
    style = h["body"]
    if style == "plate":
        torso = p("M-16 -18 Q0 -22 16 -18 L15 12 Q0 18 -15 12 Z", main) + p("M-16 -18 Q0 -22 16 -18 L14 -10 L-14 -10 Z",
                                                                                shade(main, 0.3))
        torso += p("M-4 -6 L4 -6 L4 4 L-4 4 Z", trim, INK, 1.4)
    elif style == "leather":
        torso = p("M-14 -18 Q0 -21 14 -18 L14 12 Q0 16 -14 12 Z", main) + p("M-14 4 L14 4 L14 8 L-14 8 Z", trim, INK, 1.4)
    else:  # robe: longer, flares over the hips
        torso = p("M-13 -18 Q0 -21 13 -18 L20 20 Q0 26 -20 20 Z", main) + p("M-1 -18 L1 -18 L3 22 L-3 22 Z", trim,
                                                                              INK, 1.2)
    sash = p("M-14 -16 L-8 -18 L14 8 L12 13 Z", s["main"], INK, 1.4)
    badge = (circle(-8, -10, 4.2, s["light"], INK, 1.4) if side == "Mine"
             else p("M-8 -15 L-5 -11 L-2 -10 L-5 -8 L-8 -4 L-11 -8 L-14 -10 L-11 -11 Z", s["light"], INK, 1.2))
    return Part(torso + sash + badge, 46, 52, (0, 18))


def leg(h, front):
    boot = "#3a2a22" if h["body"] != "plate" else "#6a7080"
    cloth = shade(h["main"], -0.35 if not front else -0.2)
    return Part(rect(-5, -16, 10, 22, cloth, 3) + p("M-6 4 L6 4 L10 14 L-6 14 Z", boot), 22, 34, (0, -14))


def banner(side):
    """A pennant on a pole worn on the back; the cloth flies behind the hero."""
    s = SIDES[side]
    pole = rect(-1.6, -44, 3.2, 72, "#7a4a22", 1.2, INK, 1.4)
    if side == "Mine":
        flag = p("M-2 -42 L-28 -42 L-28 -16 L-2 -16 Z", s["main"]) + circle(-15, -29, 6, s["light"], INK, 1.4)
        tip = circle(0, -45, 3.4, "#ffd35a", INK, 1.4)
    else:
        flag = p("M-2 -42 L-30 -42 L-21 -29 L-30 -16 L-2 -16 Z", s["main"]) + p(
            "M-12 -38 L-10 -32 L-4 -29 L-10 -26 L-12 -20 L-14 -26 L-20 -29 L-14 -32 Z", s["light"], INK, 1.2)
        tip = p("M-4 -44 L0 -54 L4 -44 Z", "#c0c8d0", INK, 1.4)
    return Part(pole + flag + tip, 68, 116, (0, 26))


def hand(skin, x, y, r=5):
    return circle(x, y, r, skin)


def arm(h, held, skin):
    """An arm hanging from its shoulder at the box's joint, holding `held`. Box sizes
    vary with what is held; the shoulder is the joint."""
    sleeve = shade(h["main"], -0.15)
    # The arm runs down from the shoulder (0, 0) to the hand at (4, 22).
    limb = p("M-4 -2 Q-5 12 0 22 L8 22 Q6 10 5 -2 Z", sleeve)
    hx, hy = 4, 24
    trim = h["trim"]
    steel, wood, dark = "#dfe6f0", "#8a5a2b", "#3a3a48"
    art = ""
    if held == "fist":
        art = hand(skin, hx, hy)
    elif held == "glow":
        art = hand(skin, hx, hy) + circle(hx + 6, hy - 2, 6, mix(trim, "#ffffff", 0.4), trim, 1.4)
    elif held in ("sword", "rapier", "greatsword", "dagger"):
        length, width = {"sword": (40, 5), "rapier": (50, 2.6), "greatsword": (58, 8), "dagger": (16, 4)}[held]
        x0 = hx + 4 - width / 2
        art = (p(f"M{x0} {hy + 4} L{x0 + width} {hy + 4} L{x0 + width} {hy + length} L{hx + 4} {hy + length + 7} "
                 f"L{x0} {hy + length} Z", steel, INK, 1.8))
        if held == "rapier":
            art += (f'<path d="M{hx - 3} {hy + 3} Q{hx + 4} {hy + 12} {hx + 11} {hy + 3}" fill="none" stroke="{INK}" '
                    f'stroke-width="4.4"/><path d="M{hx - 3} {hy + 3} Q{hx + 4} {hy + 12} {hx + 11} {hy + 3}" '
                    f'fill="none" stroke="{trim}" stroke-width="2.2"/>')
        elif held != "dagger":
            art += rect(hx - 6 - width / 2, hy + 2, 20 + width, 4.5, trim, 1.5)
        art += hand(skin, hx + 4, hy, 4.5)
    elif held == "axe":
        art = (rect(hx + 2, hy - 4, 4, 38, wood, 1.5)
               + p(f"M{hx + 6} {hy + 34} Q{hx + 22} {hy + 36} {hx + 20} {hy + 20} Q{hx + 12} {hy + 26} {hx + 6} {hy + 22} Z",
                   steel) + hand(skin, hx + 4, hy, 4.5))
    elif held == "spear":
        art = (rect(hx + 2, hy - 62, 4, 74, wood, 1.5) + p(f"M{hx} {hy - 62} L{hx + 4} {hy - 76} L{hx + 8} {hy - 62} Z",
                                                           steel)
               + p(f"M{hx + 6} {hy - 58} L{hx + 24} {hy - 56} L{hx + 20} {hy - 50} L{hx + 24} {hy - 44} L{hx + 6} {hy - 46} Z",
                   trim, INK, 1.6) + hand(skin, hx + 4, hy, 4.5))
    elif held in ("shortbow", "longbow", "stormbow"):
        reach = {"shortbow": 24, "longbow": 34, "stormbow": 30}[held]
        wood_c = {"shortbow": wood, "longbow": "#6a3a1a", "stormbow": "#f2c230"}[held]
        by = hy + 2
        art = (f'<path d="M{hx - reach} {by - 4} Q{hx} {by + 14} {hx + reach} {by - 4}" fill="none" stroke="{INK}" '
               f'stroke-width="6"/><path d="M{hx - reach} {by - 4} Q{hx} {by + 14} {hx + reach} {by - 4}" fill="none" '
               f'stroke="{wood_c}" stroke-width="3"/>'
               f'<path d="M{hx - reach} {by - 4} L{hx + reach} {by - 4}" stroke="#f2ecd8" stroke-width="1.2"/>'
               + hand(skin, hx, by + 4, 4.5))
        if held == "stormbow":
            art += p(f"M{hx - 14} {by + 12} L{hx - 4} {by + 8} L{hx - 4} {by + 14} L{hx + 8} {by + 10}", "none",
                     "#5bc0eb", 2)
    elif held == "crossbow":
        art = (rect(hx + 1, hy - 4, 6, 28, wood, 1.5)
               + f'<path d="M{hx - 12} {hy + 18} Q{hx + 4} {hy + 26} {hx + 20} {hy + 18}" fill="none" stroke="{INK}" '
               f'stroke-width="5"/><path d="M{hx - 12} {hy + 18} Q{hx + 4} {hy + 26} {hx + 20} {hy + 18}" fill="none" '
               f'stroke="{steel}" stroke-width="2.4"/>' + hand(skin, hx + 4, hy, 4.5))
    elif held == "stars":
        from svgkit import star_path
        art = hand(skin, hx, hy) + p(star_path(hx + 9, hy - 6, 8, 3, 4), steel, INK, 1.6) + circle(hx + 9, hy - 6, 1.5,
                                                                                                   dark, dark, 0)
    elif held in ("towershield", "roundshield", "kiteshield", "spikeshield", "ironshield"):
        face_c = {"towershield": "#8a5a2b", "roundshield": h["trim"], "kiteshield": "#e8eef8",
                  "spikeshield": "#6a4a3a", "ironshield": "#5a6272"}[held]
        sx, sy = hx + 8, hy - 2
        if held == "towershield":
            shape = p(f"M{sx - 12} {sy - 26} L{sx + 12} {sy - 26} L{sx + 12} {sy + 20} L{sx} {sy + 28} L{sx - 12} {sy + 20} Z",
                      face_c) + rect(sx - 2, sy - 24, 4, 48, "#c0c8d0", 1, INK, 1)
        elif held == "roundshield":
            shape = circle(sx, sy, 20, face_c) + circle(sx, sy, 6, "#c0c8d0") + f'<circle cx="{sx}" cy="{sy}" r="14" ' \
                f'fill="none" stroke="{shade(face_c, -0.3)}" stroke-width="2"/>'
        elif held == "kiteshield":
            shape = p(f"M{sx - 14} {sy - 20} Q{sx} {sy - 26} {sx + 14} {sy - 20} Q{sx + 12} {sy + 10} {sx} {sy + 28} "
                      f"Q{sx - 12} {sy + 10} {sx - 14} {sy - 20} Z", face_c) + p(
                f"M{sx - 2} {sy - 20} L{sx + 2} {sy - 20} L{sx + 2} {sy + 18} L{sx - 2} {sy + 18} Z", h["trim"], INK, 1)
        elif held == "spikeshield":
            shape = (p(f"M{sx - 14} {sy - 22} L{sx + 14} {sy - 22} L{sx + 14} {sy + 16} L{sx - 14} {sy + 16} Z", face_c)
                     + p(f"M{sx + 14} {sy - 14} L{sx + 24} {sy - 10} L{sx + 14} {sy - 6} Z M{sx + 14} {sy + 2} L{sx + 24} "
                         f"{sy + 6} L{sx + 14} {sy + 10} Z", "#c0c8d0", INK, 1.4) + circle(sx, sy - 3, 5, "#c0c8d0"))
        else:
            shape = (p(f"M{sx - 14} {sy - 28} L{sx + 14} {sy - 28} L{sx + 14} {sy + 24} L{sx - 14} {sy + 24} Z", face_c)
                     + rect(sx - 10, sy - 24, 20, 44, "none", 2, "#9ab0c8", 2))
        art = hand(skin, hx, hy) + shape
    elif held == "mace":
        art = (rect(hx + 2, hy - 4, 4, 32, wood, 1.5) + circle(hx + 4, hy + 32, 8, "#9aa2b0")
               + p(f"M{hx + 4} {hy + 44} L{hx + 7} {hy + 38} L{hx + 1} {hy + 38} Z", "#9aa2b0", INK, 1.2)
               + hand(skin, hx + 4, hy, 4.5))
    elif held == "hammer":
        art = (rect(hx + 2, hy - 4, 4, 36, wood, 1.5) + rect(hx - 8, hy + 30, 24, 14, "#9aa2b0", 2)
               + hand(skin, hx + 4, hy, 4.5))
    elif held in ("leafstaff", "flamestaff", "crookstaff", "quillstaff", "voidstaff"):
        top = {"leafstaff": ("#6cc28a", "leaf"), "flamestaff": ("#f2a23a", "flame"), "crookstaff": (trim, "crook"),
               "quillstaff": ("#f2f2f6", "quill"), "voidstaff": ("#b06cff", "orb")}[held]
        colour, kind = top
        staff = rect(hx + 2, hy - 58, 4, 76, wood, 1.5)
        tx, ty = hx + 4, hy - 62
        if kind == "leaf":
            crown = p(f"M{tx} {ty + 6} Q{tx - 14} {ty - 6} {tx} {ty - 16} Q{tx + 14} {ty - 6} {tx} {ty + 6} Z", colour)
        elif kind == "flame":
            crown = circle(tx, ty, 7, "#ffd35a") + p(f"M{tx - 6} {ty} Q{tx - 8} {ty - 12} {tx} {ty - 20} Q{tx + 2} "
                                                     f"{ty - 10} {tx + 8} {ty - 8} Q{tx + 8} {ty + 4} {tx - 6} {ty} Z",
                                                     colour)
        elif kind == "crook":
            crown = f'<path d="M{tx} {ty + 6} Q{tx} {ty - 14} {tx - 12} {ty - 10} Q{tx - 14} {ty} {tx - 6} {ty}" ' \
                    f'fill="none" stroke="{INK}" stroke-width="7"/><path d="M{tx} {ty + 6} Q{tx} {ty - 14} {tx - 12} ' \
                    f'{ty - 10} Q{tx - 14} {ty} {tx - 6} {ty}" fill="none" stroke="{wood}" stroke-width="3.6"/>' + \
                    circle(tx - 6, ty - 2, 3.5, colour)
        elif kind == "quill":
            crown = p(f"M{tx} {ty + 8} Q{tx - 10} {ty - 10} {tx + 4} {ty - 24} Q{tx + 8} {ty - 8} {tx} {ty + 8} Z", colour)
        else:
            crown = circle(tx, ty, 9, colour) + circle(tx - 2, ty - 2, 3.5, "#1a0a2a", "#1a0a2a", 0)
        art = staff + crown + hand(skin, hx + 4, hy, 4.5)
    elif held == "book":
        art = hand(skin, hx, hy) + rect(hx - 2, hy - 8, 16, 20, trim, 2) + rect(hx, hy - 6, 12, 16, "#f2ecd8", 1, INK,
                                                                                1)
    else:
        raise ValueError(held)
    return limb + art


def bounds(body):
    """The box of a drawing by its numbers: a generous estimate from every coordinate
    pair in its paths, circles and rectangles (good enough to frame a part)."""
    lo_x, lo_y, hi_x, hi_y = 1e9, 1e9, -1e9, -1e9
    for m in re.finditer(r'<circle cx="([-\d.]+)" cy="([-\d.]+)" r="([-\d.]+)"', body):
        x, y, r = map(float, m.groups())
        lo_x, lo_y, hi_x, hi_y = min(lo_x, x - r), min(lo_y, y - r), max(hi_x, x + r), max(hi_y, y + r)
    for m in re.finditer(r'<rect x="([-\d.]+)" y="([-\d.]+)" width="([-\d.]+)" height="([-\d.]+)"', body):
        x, y, w, h = map(float, m.groups())
        lo_x, lo_y, hi_x, hi_y = min(lo_x, x), min(lo_y, y), max(hi_x, x + w), max(hi_y, y + h)
    for m in re.finditer(r' d="([^"]+)"', body):
        nums = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", m[1])]
        for x, y in zip(nums[0::2], nums[1::2]):
            lo_x, lo_y, hi_x, hi_y = min(lo_x, x), min(lo_y, y), max(hi_x, x), max(hi_y, y)
    return lo_x - 4, lo_y - 4, hi_x + 4, hi_y + 4


def framed(body, box):
    """A part whose joint is the drawing's origin, in a box centred on its own middle."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w, h = x1 - x0, y1 - y0
    return Part(f'<g transform="translate({-cx:.1f} {-cy:.1f})">{body}</g>', w, h, (-cx, -cy))


def shadow():
    return Part('<ellipse cx="0" cy="0" rx="34" ry="7" fill="#000000" fill-opacity="0.28"/>', 72, 16)


# Where each part's joint sits on the unit, in design pixels from the feet (y up), and
# its drawing order. The back arm and leg go behind the body, the front ones before it.
# (Heroes stand on the ground's lit edge without a shadow of their own: forty more
# blended sprites cost more than they show.)
RIG = [
    # name, joint x, joint y, order
    ("Banner", -16, 58, 1),
    ("ArmBack", -9, 66, 2),
    ("LegBack", -7, 32, 3),
    ("LegFront", 7, 32, 4),
    ("Body", 0, 32, 5),
    ("Head", 2, 70, 6),
    ("ArmFront", 10, 66, 7),
]


# How each held thing is swung, which names the hero's pose file.
FAMILIES = {"sword": "Blade", "rapier": "Blade", "greatsword": "Blade", "axe": "Blade", "spear": "Spear",
            "shortbow": "Bow", "longbow": "Bow", "stormbow": "Bow", "crossbow": "Crossbow", "stars": "Throw",
            "towershield": "Shield", "roundshield": "Shield", "kiteshield": "Shield", "spikeshield": "Shield",
            "ironshield": "Shield", "leafstaff": "Staff", "flamestaff": "Staff", "crookstaff": "Staff",
            "quillstaff": "Staff", "voidstaff": "Staff"}


def hero_parts(h):
    skin = SKINS[h["skin"]]
    parts = {"LegBack": leg(h, False), "LegFront": leg(h, True), "Head": head(h)}
    for name, held in (("ArmFront", h["front"]), ("ArmBack", h["back"])):
        drawn = arm(h, held, skin)
        parts[name] = framed(drawn, bounds(drawn))
    sided = {side: {"Body": body(h, side), "Banner": banner(side)} for side in SIDES}
    return parts, sided


def king_head(k):
    skin = SKINS[k["skin"]]
    crown = {"gold": ("#ffd35a", "M-16 -12 L-16 -30 L-8 -20 L0 -34 L8 -20 L16 -30 L16 -12 Z"),
             "silver": ("#e8eef8", "M-15 -12 L-12 -28 L-4 -18 L0 -30 L4 -18 L12 -28 L15 -12 Z"),
             "horned": ("#5a6272", "M-16 -12 L-26 -34 L-10 -20 L0 -26 L10 -20 L26 -34 L16 -12 Z"),
             "ember": ("#f2a23a", "M-15 -12 Q-18 -28 -8 -34 Q-8 -22 0 -20 Q2 -32 10 -36 Q8 -24 15 -12 Z")}[k["crown"]]
    beard = p("M-10 8 Q0 30 16 8 Q10 20 2 20 Q-6 18 -10 8 Z", k["hair"]) if k["crown"] in ("gold", "horned") else ""
    hair = p("M-17 -6 Q-24 14 -16 24 Q-12 12 -12 0 Z", k["hair"])
    body = (hair + face(skin) + beard + p(crown[1], crown[0]) + circle(0, -18, 2.6, "#d8443a", INK, 1.2))
    return Part(body, 72, 84, (0, 24))


def king_body(k, side):
    s = SIDES[side]
    torso = p("M-18 -20 Q0 -25 18 -20 L22 18 Q0 26 -22 18 Z", k["main"])
    torso += p("M-18 -20 Q0 -25 18 -20 L16 -12 Q0 -8 -16 -12 Z", "#f2f2f6")  # ermine collar
    torso += p("M-2 -12 L2 -12 L3 20 L-3 20 Z", k["trim"], INK, 1.2)
    badge = (circle(0, -2, 6, s["light"], INK, 1.4) if side == "Mine"
             else p("M0 -9 L3 -4 L8 -2 L3 0 L0 5 L-3 0 L-8 -2 L-3 -4 Z", s["light"], INK, 1.2))
    return Part(torso + badge, 52, 56, (0, 20))


def cape(k):
    return Part(p("M-10 -30 Q-30 0 -28 36 L10 36 Q4 0 8 -30 Z", k["cape"]), 48, 76, (0, -28))


def king_arm(k, skin):
    sleeve = shade(k["main"], -0.15)
    limb = p("M-5 -2 Q-6 12 0 24 L9 24 Q7 10 6 -2 Z", sleeve)
    hx, hy = 4, 26
    w = k["weapon"]
    if w == "greatsword":
        held = (p(f"M{hx + 1} {hy - 5} L{hx + 10} {hy - 5} L{hx + 10} {hy - 70} L{hx + 5} {hy - 80} L{hx + 1} {hy - 70} Z",
                  "#eef3ff") + rect(hx - 9, hy - 7, 28, 6, k["trim"], 2))
    elif w == "sceptre":
        held = rect(hx + 2, hy - 50, 5, 62, k["trim"], 2) + circle(hx + 4, hy - 54, 9, "#5bc0eb") + circle(
            hx + 4, hy - 54, 3.5, "#ffffff", "#ffffff", 0)
    elif w == "warAxe":
        held = (rect(hx + 2, hy - 56, 5, 68, "#5a3a22", 2)
                + p(f"M{hx + 7} {hy - 56} Q{hx + 32} {hy - 58} {hx + 28} {hy - 30} Q{hx + 16} {hy - 40} {hx + 7} {hy - 36} Z",
                    "#c0c8d0") + p(f"M{hx + 2} {hy - 54} Q{hx - 18} {hy - 50} {hx - 14} {hy - 34} Q{hx - 6} {hy - 40} "
                                   f"{hx + 2} {hy - 38} Z", "#c0c8d0"))
    else:
        held = rect(hx + 2, hy - 54, 5, 66, "#3a2a22", 2) + circle(hx + 4, hy - 58, 8, "#ffd35a") + p(
            f"M{hx - 4} {hy - 58} Q{hx - 6} {hy - 72} {hx + 4} {hy - 80} Q{hx + 6} {hy - 70} {hx + 12} {hy - 68} Q{hx + 12} "
            f"{hy - 54} {hx - 4} {hy - 58} Z", "#d8443a")
    return limb + held + circle(hx + 5, hy + 1, 5.5, skin)


# Every King's weapon fits this box about the shoulder, so the looks share one rig.
KING_ARM_BOX = (-36, -72, 48, 46)


KING_RIG = [
    ("Shadow", 0, 1, 0),
    ("Cape", -4, 82, 1),
    ("Banner", -22, 70, 2),
    ("ArmBack", -12, 80, 3),
    ("LegBack", -8, 38, 4),
    ("LegFront", 8, 38, 5),
    ("Body", 0, 38, 6),
    ("Head", 2, 84, 7),
    ("ArmFront", 13, 80, 8),
]


def king_parts(k, side):
    skin = SKINS[k["skin"]]
    h = dict(main=k["main"], body="plate")
    back = framed(p("M-5 -2 Q-6 12 0 24 L9 24 Q7 10 6 -2 Z", shade(k["main"], -0.3)) + circle(5, 27, 5.5, skin),
                  bounds(p("M-5 -2 Q-6 12 0 24 L9 24 Q7 10 6 -2 Z", "x") + circle(5, 27, 5.5, skin)))
    legpart = leg(h, True)
    legpart = Part(legpart.body, legpart.w, legpart.h, legpart.joint)
    return {"Shadow": Part(shadow().body.replace('rx="34"', 'rx="46"'), 96, 18), "Cape": cape(k),
            "Banner": banner(side), "ArmBack": back, "LegBack": leg(h, False), "LegFront": legpart,
            "Body": king_body(k, side), "Head": king_head(k), "ArmFront": framed(king_arm(k, skin), KING_ARM_BOX)}


# The rig in the template: under the animated "Sprite" node one node per part at its
# joint (the pose player turns and moves these), each with its drawing in "Art".


def rig_nodes(folder, parts, rig, sided_names, scale, indent="  "):
    # "Rig" turns the whole figure about its feet (a fall, a jump); the parts hang in it.
    lines = ["node Rig"]
    for name, jx, jy, order in rig:
        part = parts[name]
        # The drawing's centre from the joint: the box's y runs down, the unit's up.
        ax = -part.joint[0] * scale / 100
        ay = part.joint[1] * scale / 100
        w, h = part.w * scale / 100, part.h * scale / 100
        sprite = f"{folder}/{name}Mine" if name in sided_names else f"{folder}/{name}"
        lines += [f"{indent}node {name}", f"{indent}  position {jx * scale / 100:.3f} {jy * scale / 100:.3f}",
                  f"{indent}  node Art", f"{indent}    position {ax:.3f} {ay:.3f}",
                  f"{indent}    component SpriteRenderer", f"{indent}      sprite {sprite}",
                  f"{indent}      size {w:.3f} {h:.3f}", f"{indent}      sortingOrder {order}"]
        if name in sided_names:
            lines += [f"{indent}    component SideSprite", f"{indent}      mine {folder}/{name}Mine",
                      f"{indent}      yours {folder}/{name}Yours"]
    return lines


def replace_sprite_node(template, sprite_lines, controller, poses, indent="    ", after=None):
    """Swaps a template's drawing (its "Sprite" node at `indent`, the first one after the
    line `after` when given) for the rig, keeping the animation-event receiver it had."""
    text = template.read_text()
    from_here = text.index(after) if after else 0
    start = text.index(f"\n{indent}node Sprite\n", from_here) + 1
    # The node ends where a line is indented no deeper than it.
    end = start + len(f"{indent}node Sprite\n")
    while end < len(text):
        line_end = text.find("\n", end)
        line = text[end:line_end if line_end >= 0 else len(text)]
        if line.strip() and len(line) - len(line.lstrip()) <= len(indent):
            break
        end = line_end + 1 if line_end >= 0 else len(text)
    old = text[start:end]
    receiver = re.findall(r"\n *component (CharacterAnimation|KingAnimation)", old)
    inner = indent + "  "
    block = [f"{indent}node Sprite", f"{inner}component Animator", f"{inner}  controller {controller}",
             f"{inner}component PosePlayer", f"{inner}  poses {poses}"]
    block += [f"{inner}component {r}" for r in receiver] + [inner + line for line in sprite_lines]
    template.write_text(text[:start] + "\n".join(block) + "\n" + text[end:])


def replace_character_block(template, sprite_lines, controller, poses):
    """Swaps the unit template's drawing (the "Sprite" node under "Character") for the rig."""
    replace_sprite_node(template, sprite_lines, controller, poses)


HERO_SCALE = 1.4  # design pixels to world hundredths: a hero stands about 1.6 units tall
KING_SCALE = 1.5
# The lobby shows its figures larger, in the same parts and poses.
LOBBY_HERO_SCALE = 1.75
LOBBY_KING_SCALE = 2.1


def portrait(parts, sided, side="Mine"):
    """A bust for cards and screens: the standing figure framed from the belt up."""
    figure = dict(parts, **sided[side])
    del figure["Banner"]
    rig = [r for r in RIG if r[0] in figure]
    return assembled(figure, rig, "36 8 88 88", 128)


def skill_portrait(parts, sided, colour):
    """The bust lit by its skill: the same figure over a glow and rays of its class
    colour. The summon card turns to it once its grade unlocks the skill; the small mark
    in the card's corner says so, the portrait stays the hero."""
    figure = dict(parts, **sided["Mine"])
    del figure["Banner"]
    rig = [r for r in RIG if r[0] in figure]
    rays = "".join(
        f'<path d="M80 56 L{80 + 70 * math.cos(math.radians(a - 7)):.1f} {56 + 70 * math.sin(math.radians(a - 7)):.1f} '
        f'L{80 + 70 * math.cos(math.radians(a + 7)):.1f} {56 + 70 * math.sin(math.radians(a + 7)):.1f} Z" '
        f'fill="{shade(colour, 0.55)}" fill-opacity="0.45"/>' for a in range(0, 360, 30))
    glow = (f'<defs><radialGradient id="aura" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{shade(colour, 0.6)}"/>'
            f'<stop offset="0.6" stop-color="{colour}" stop-opacity="0.6"/><stop offset="1" stop-color="{colour}" '
            f'stop-opacity="0"/></radialGradient></defs><circle cx="80" cy="56" r="46" fill="url(#aura)"/>')
    return doc(glow + rays + standing(figure, rig), 128, 128, "36 8 88 88")


def main(root):
    root = Path(root)
    with open(root / "data" / "sheets" / "Character.csv", newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    for row in rows:
        res = row["Resource"]
        h = HEROES[res]
        parts, sided = hero_parts(h)
        folder = f"battle/Heroes/{res}"
        for name, part in parts.items():
            write(root, f"{folder}/{name}", part.svg())
        for side, drawn in sided.items():
            for name, part in drawn.items():
                write(root, f"{folder}/{name}{side}", part.svg())
        allparts = dict(parts, **sided["Mine"])
        lines = rig_nodes(folder, allparts, RIG, {"Body", "Banner"}, HERO_SCALE)
        replace_character_block(root / "data" / "templates" / "Prefabs" / "Characters" / f"{res}.tmpl", lines,
                                "anim/Character.controller.json", f"anim/poses/{FAMILIES[h['front']]}.poses.json")
        replace_sound_block(root / "data" / "templates" / "Prefabs" / "Characters" / f"{res}.tmpl", "FightSound",
                            hero_sounds(row["Class"]))
        place_over_head(root / "data" / "templates" / "Prefabs" / "Characters" / f"{res}.tmpl", 1.75, 1.95)
        lobby = root / "data" / "templates" / "Prefabs" / "LobbyCharacters" / f"{res}.tmpl"
        if lobby.exists():
            replace_sprite_node(lobby, rig_nodes(folder, allparts, RIG, {"Body", "Banner"}, LOBBY_HERO_SCALE),
                                "anim/LobbyCharacter.controller.json",
                                f"anim/poses/Lobby{FAMILIES[h['front']]}.poses.json", indent="  ")
        write(root, f"Sprites/Characters/{res}", portrait(parts, sided))
        write(root, f"Sprites/Characters/Skill{res}", skill_portrait(parts, sided, CLASS_COLOURS[row["Class"]]))
    write_kings(root)


def standing(parts, rig):
    """The unit's parts at rest with its feet at (80, 150) of a 160 x 160 drawing."""
    out = []
    for name, jx, jy, order in sorted(rig, key=lambda r: r[3]):
        part = parts[name]
        out.append(f'<g transform="translate({80 + jx - part.joint[0]} {150 - jy - part.joint[1]})">{part.body}</g>')
    return "".join(out)


def assembled(parts, rig, view="0 0 160 160", size=160):
    """The unit standing at rest seen through `view` (a check of the rig's proportions,
    and the figure of the screens)."""
    return doc(standing(parts, rig), size, size, view)


def king_rig_nodes(parts, scale, indent="  "):
    """The King's rig: every part is drawn per side and look (battle/Kings/<Side><look>/)."""
    lines = ["node Rig"]
    for name, jx, jy, order in KING_RIG:
        part = parts[name]
        look = {f"{key}": f"battle/Kings/{side}{n}/{name}" for key, side, n in
                (("mine", "Mine", 0), ("yours", "Yours", 0), ("mineSecond", "Mine", 1), ("yoursSecond", "Yours", 1))}
        lines += [f"{indent}node {name}", f"{indent}  position {jx * scale / 100:.3f} {jy * scale / 100:.3f}",
                  f"{indent}  node Art", f"{indent}    position {-part.joint[0] * scale / 100:.3f} "
                                         f"{part.joint[1] * scale / 100:.3f}",
                  f"{indent}    component SpriteRenderer", f"{indent}      sprite {look['mine']}",
                  f"{indent}      size {part.w * scale / 100:.3f} {part.h * scale / 100:.3f}",
                  f"{indent}      sortingOrder {order}", f"{indent}    component SideSprite"]
        lines += [f"{indent}      {key} {path}" for key, path in look.items()]
    return lines


def write_kings(root):
    sizes = None
    for side, looks in KINGS.items():
        for n, k in enumerate(looks):
            parts = king_parts(k, side)
            for name, part in parts.items():
                write(root, f"battle/Kings/{side}{n}/{name}", part.svg())
            # Parts share their boxes across looks, so any look frames the rig.
            sizes = sizes or parts
    for template in ("MyKing", "YourKing"):
        replace_character_block(root / "data" / "templates" / f"{template}.tmpl", king_rig_nodes(sizes, KING_SCALE),
                                "anim/King.controller.json", "anim/poses/King.poses.json")
        replace_sound_block(root / "data" / "templates" / f"{template}.tmpl", "KingSound", KING_SOUNDS)
        place_over_head(root / "data" / "templates" / f"{template}.tmpl", 2.4, 2.6)
    lobby = root / "data" / "templates" / "IntroAndLobby.tmpl"
    if lobby.exists():
        replace_sprite_node(lobby, king_rig_nodes(sizes, LOBBY_KING_SCALE), "anim/LobbyCharacter.controller.json",
                            "anim/poses/LobbyKing.poses.json", indent="      ", after="    node King\n")


def place_over_head(template, bar_y, number_y):
    """Puts the unit's bar and its floating numbers' spot above its drawn head."""
    text = template.read_text()
    text = re.sub(r"(  node HpFrame\n    position 0 )[-\d.]+", rf"\g<1>{bar_y}", text)
    text = re.sub(r"(  node DamageTextPos\n    position 0 )[-\d.]+", rf"\g<1>{number_y}", text)
    template.write_text(text)


def replace_sound_block(template, component, sounds):
    """Sets the unit's fight sounds (its "Sound" node) to `sounds`, property by line."""
    text = template.read_text()
    start = text.index("  node Sound\n")
    end = text.find("\n  node ", start + 1)
    rest = "\n" if end < 0 else text[end:]
    block = ["  node Sound", f"    component {component}"] + [f"      {k} {v}" for k, v in sounds]
    template.write_text(text[:start] + "\n".join(block) + rest)


def hero_sounds(cls):
    return [("playAttackSound", "true"), ("attackSound", f"audio/Effect/Hit{cls}.wav"),
            ("attackedSound", "audio/Effect/Hit.wav"), ("playDieSound", "true"), ("dieSound", "audio/Effect/Die.wav")]


KING_SOUNDS = [("longAttackSound", "audio/Effect/KingLongAttack.wav"), ("playAttackSound", "true"),
               ("attackSound", "audio/Effect/HitTank.wav"), ("attackedSound", "audio/Effect/KingHit.wav"),
               ("playDieSound", "true"), ("dieSound", "audio/Effect/KingFall.wav")]
