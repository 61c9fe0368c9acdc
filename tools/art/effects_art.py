"""The lane's effects (data/art/battle/Effect*.svg): glows are radial fades to nothing,
so an effect blends with whatever is behind it; each has a bright core the eye finds
first. Names are those of the effect templates and particle views that show them."""

import math
import random

from svgkit import doc, star_path, write

INK = "#1b1530"


def glow(gid, colour, alpha="ff"):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{colour}{alpha}"/>'
            f'<stop offset="0.55" stop-color="{colour}66"/><stop offset="1" stop-color="{colour}00"/></radialGradient>')


def rays(cx, cy, inner, outer, count, colour, width, turn=0.0):
    out = []
    for i in range(count):
        a = math.radians(turn + i * 360 / count)
        x0, y0 = cx + inner * math.cos(a), cy + inner * math.sin(a)
        x1, y1 = cx + outer * math.cos(a), cy + outer * math.sin(a)
        out.append(f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{colour}" stroke-width="{width}" '
                   f'stroke-linecap="round"/>')
    return "".join(out)


def sparkles(rng, count, colour, radius=56, size=(4, 9)):
    out = []
    for _ in range(count):
        a, r = rng.random() * math.tau, radius * (0.3 + 0.7 * rng.random())
        s = size[0] + rng.random() * (size[1] - size[0])
        out.append(f'<path d="{star_path(64 + r * math.cos(a), 64 + r * math.sin(a), s, s * 0.3, 4)}" fill="{colour}"/>')
    return "".join(out)


def hexagon(cx, cy, r, turn=30):
    pts = [(cx + r * math.cos(math.radians(turn + i * 60)), cy + r * math.sin(math.radians(turn + i * 60))) for i in range(6)]
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def effects():
    rng = random.Random(7)
    fx = {}
    fx["EffectFireAttack"] = (
        f'<defs>{glow("g", "#ff8a1a")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        '<path d="M64 8 Q86 40 92 60 Q100 92 64 116 Q28 92 36 60 Q42 40 64 8 Z" fill="#ff5a1a" stroke="#8a1a0a" stroke-width="3"/>'
        '<path d="M64 34 Q78 56 80 72 Q82 96 64 106 Q46 96 48 72 Q50 56 64 34 Z" fill="#ffb02a"/>'
        '<path d="M64 60 Q72 74 72 84 Q70 98 64 100 Q58 98 56 84 Q56 74 64 60 Z" fill="#fff2a0"/>')
    fx["EffectIceStormStun"] = (
        f'<defs>{glow("g", "#9fe6ff")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        + "".join(f'<path d="M64 64 L{64 + 14 * math.cos(math.radians(a - 90 - 14)):.1f} '
                  f'{64 + 14 * math.sin(math.radians(a - 90 - 14)):.1f} L{64 + 52 * math.cos(math.radians(a - 90)):.1f} '
                  f'{64 + 52 * math.sin(math.radians(a - 90)):.1f} L{64 + 14 * math.cos(math.radians(a - 90 + 14)):.1f} '
                  f'{64 + 14 * math.sin(math.radians(a - 90 + 14)):.1f} Z" fill="#dff6ff" stroke="#3a8ac0" stroke-width="2.5"/>'
                  for a in (0, 60, 120, 180, 240, 300))
        + f'<path d="{hexagon(64, 64, 12)}" fill="#ffffff" stroke="#3a8ac0" stroke-width="2.5"/>'
        + sparkles(rng, 6, "#ffffff"))
    bubbles = "".join(f'<circle cx="{30 + rng.random() * 68:.0f}" cy="{34 + rng.random() * 60:.0f}" r="{6 + rng.random() * 12:.0f}" '
                      f'fill="#7ad04a" fill-opacity="0.85" stroke="#2f6a1a" stroke-width="2.5"/>' for _ in range(7))
    fx["EffectPoisonDamage"] = (
        f'<defs>{glow("g", "#6ad03a")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>' + bubbles
        + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#e8ffd0"/>' for x, y in ((52, 52), (76, 60), (60, 80))))
    fx["EffectInvincibleKing"] = (
        f'<defs>{glow("g", "#ffd35a", "00")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        '<circle cx="64" cy="64" r="56" fill="none" stroke="#ffd35a" stroke-width="6" stroke-opacity="0.9"/>'
        '<circle cx="64" cy="64" r="46" fill="none" stroke="#fff2c0" stroke-width="2" stroke-opacity="0.8"/>'
        + "".join(f'<path d="{hexagon(64 + 40 * math.cos(math.radians(a)), 64 + 40 * math.sin(math.radians(a)), 9)}" '
                  f'fill="#fff2c0" fill-opacity="0.35" stroke="#ffd35a" stroke-width="2"/>' for a in range(0, 360, 45))
        + sparkles(rng, 5, "#ffffff", 60))
    fx["EffectShield"] = (
        f'<defs>{glow("g", "#5aa8ff", "00")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        '<path d="M64 10 L108 26 L104 70 Q96 102 64 118 Q32 102 24 70 L20 26 Z" fill="#9cc4ff" fill-opacity="0.45" '
        'stroke="#e8f2ff" stroke-width="5"/>'
        '<path d="M64 26 L94 37 L91 68 Q85 92 64 103 Q43 92 37 68 L34 37 Z" fill="none" stroke="#5aa8ff" stroke-width="3"/>')
    cross = "M54 28 L74 28 L74 54 L100 54 L100 74 L74 74 L74 100 L54 100 L54 74 L28 74 L28 54 L54 54 Z"
    fx["EffectHeal"] = (f'<defs>{glow("g", "#7affa0")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
                        f'<path d="{cross}" fill="#5ae07a" stroke="#1a6a2a" stroke-width="4"/>'
                        '<path d="M58 34 L70 34 L70 40 L58 40 Z" fill="#d0ffd8"/>' + sparkles(rng, 5, "#ffffff"))
    fx["EffectHealer"] = (
        f'<defs>{glow("g", "#7affa0", "00")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        '<ellipse cx="64" cy="104" rx="50" ry="14" fill="none" stroke="#7affa0" stroke-width="4"/>'
        + "".join(f'<path transform="translate({x} {y}) scale({s})" d="{cross}" fill="#7affa0" stroke="#1a6a2a" '
                  f'stroke-width="6"/>' for x, y, s in ((20, 40, 0.22), (78, 20, 0.28), (60, 60, 0.18))))
    fx["EffectShurikenAttack"] = (
        '<circle cx="64" cy="64" r="44" fill="none" stroke="#dfe6f0" stroke-width="3" stroke-opacity="0.5" '
        'stroke-dasharray="18 12"/>'
        f'<path d="{star_path(64, 64, 40, 10, 4, -45)}" fill="#c0c8d6" stroke="{INK}" stroke-width="4"/>'
        f'<circle cx="64" cy="64" r="7" fill="#3a3a48" stroke="{INK}" stroke-width="2"/>')
    slash = "M16 100 Q64 90 112 20 Q76 80 16 100 Z"
    fx["EffectBackAttack"] = (f'<path d="{slash}" fill="#c98aff" stroke="#5a1a9a" stroke-width="3"/>'
                              '<path d="M30 112 Q74 104 118 44 Q86 96 30 112 Z" fill="#e8c8ff" stroke="#5a1a9a" stroke-width="2"/>')
    fx["EffectBackAttacked"] = (f'<defs>{glow("g", "#b06cff")}</defs><circle cx="64" cy="64" r="60" fill="url(#g)"/>'
                                '<path d="M22 30 L106 98 L98 106 L30 22 Z M106 30 L30 106 L22 98 L98 22 Z" '
                                'fill="#f2e0ff" stroke="#5a1a9a" stroke-width="4"/>')
    fx["EffectHeroSummon"] = (
        '<defs><linearGradient id="b" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#fff2c0" '
        'stop-opacity="0"/><stop offset="1" stop-color="#fff2c0" stop-opacity="0.9"/></linearGradient></defs>'
        '<path d="M40 0 L88 0 L100 112 L28 112 Z" fill="url(#b)"/>'
        '<ellipse cx="64" cy="112" rx="56" ry="12" fill="none" stroke="#ffd35a" stroke-width="5"/>'
        '<ellipse cx="64" cy="112" rx="38" ry="8" fill="none" stroke="#ffffff" stroke-width="3"/>' + sparkles(rng, 7, "#ffffff"))
    fx["EffectSummonDeckMerged"] = (f'<defs>{glow("g", "#ffe08a")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
                                    + rays(64, 64, 20, 60, 12, "#fff2c0", 5)
                                    + f'<path d="{star_path(64, 64, 26, 11)}" fill="#ffd35a" stroke="#a36a10" stroke-width="3"/>')
    # An arch of light over the top of a three-star card, with stars along it: only the
    # upper half is drawn, so the card's class flag and skill token below stay clear.
    arch_stars = "".join(f'<path d="{star_path(x, y, r, r * 0.4, 4)}" fill="#fff2c0"/>'
                         for x, y, r in ((14, 56, 7), (34, 26, 8), (64, 14, 11), (94, 26, 8), (114, 56, 7)))
    fx["EffectSummonDeckThirdGrade"] = (
        '<path d="M8 64 Q64 -8 120 64" fill="none" stroke="#ffb020" stroke-opacity="0.35" stroke-width="14" '
        'stroke-linecap="round"/><path d="M8 64 Q64 -8 120 64" fill="none" stroke="#ffd35a" stroke-width="4" '
        'stroke-linecap="round"/><path d="M8 64 Q64 -8 120 64" fill="none" stroke="#ffffff" stroke-width="1.5" '
        'stroke-dasharray="4 8"/>' + arch_stars)
    fx["EffectTraitEnabledStart"] = (f'<defs>{glow("g", "#8ad8ff")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
                                     + rays(64, 64, 30, 62, 16, "#e8f8ff", 3, 11)
                                     + '<circle cx="64" cy="64" r="30" fill="none" stroke="#ffffff" stroke-width="5"/>')
    fx["EffectTraitEnabledLoop"] = (
        f'<defs>{glow("g", "#8ad8ff", "00")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        '<circle cx="64" cy="64" r="52" fill="none" stroke="#8ad8ff" stroke-width="5" stroke-dasharray="24 10"/>'
        '<circle cx="64" cy="64" r="40" fill="none" stroke="#ffffff" stroke-width="2" stroke-dasharray="8 8"/>')
    fx["EffectFootStep"] = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.0f}" fill="#c9b08a" '
                                   f'fill-opacity="{o}"/>' for x, y, r, o in ((40, 80, 26, 0.7), (74, 74, 32, 0.6),
                                                                               (100, 84, 20, 0.5)))
    coin = lambda x, y, s: (f'<g transform="translate({x} {y}) scale({s})"><circle r="14" fill="#f2c230" '  # noqa: E731
                            f'stroke="#a37b10" stroke-width="3"/><circle r="7" fill="none" stroke="#a37b10" '
                            f'stroke-width="2"/></g>')
    fx["EffectPiggyRewards"] = (f'<defs>{glow("g", "#ffe08a")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
                                + "".join(coin(x, y, s) for x, y, s in ((40, 50, 1.0), (80, 40, 0.8), (64, 80, 1.2),
                                                                         (96, 76, 0.7), (30, 86, 0.7)))
                                + sparkles(rng, 4, "#ffffff"))
    fx["EffectKingLongEffect"] = (
        f'<defs>{glow("g", "#ff6a3a")}</defs><circle cx="64" cy="64" r="62" fill="url(#g)"/>'
        '<path d="M20 100 Q64 10 108 100" fill="none" stroke="#fff2c0" stroke-width="10" stroke-linecap="round"/>'
        '<path d="M30 104 Q64 34 98 104" fill="none" stroke="#ffb02a" stroke-width="6" stroke-linecap="round"/>'
        + rays(64, 100, 10, 30, 7, "#fff2c0", 4, 200))
    # Hits by the striker's class: a clang, a piercing streak, a thud, a spark of magic.
    fx["EffectHitMelee"] = (f'<defs>{glow("g", "#ffffff")}</defs><circle cx="64" cy="64" r="50" fill="url(#g)"/>'
                            + rays(64, 64, 14, 56, 8, "#fff2c0", 6, 22)
                            + '<path d="M24 104 L104 24" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
    fx["EffectHitRanged"] = (f'<defs>{glow("g", "#c8ffb0")}</defs><circle cx="64" cy="64" r="44" fill="url(#g)"/>'
                             '<path d="M4 64 L100 60 L116 64 L100 68 Z" fill="#ffffff" stroke="#3f9e3a" stroke-width="3"/>'
                             + rays(104, 64, 8, 24, 5, "#e8ffd8", 4, 120))
    fx["EffectHitTank"] = (f'<defs>{glow("g", "#9cc4ff")}</defs><circle cx="64" cy="64" r="60" fill="url(#g)"/>'
                           '<circle cx="64" cy="64" r="40" fill="none" stroke="#e8f2ff" stroke-width="10"/>'
                           '<circle cx="64" cy="64" r="20" fill="#e8f2ff"/>')
    fx["EffectHitWizard"] = (f'<defs>{glow("g", "#d09aff")}</defs><circle cx="64" cy="64" r="60" fill="url(#g)"/>'
                             f'<path d="{star_path(64, 64, 40, 12, 6)}" fill="#f2e0ff" stroke="#7a3ac0" stroke-width="3"/>'
                             + sparkles(rng, 6, "#ffffff"))
    return fx


def main(root):
    for name, body in effects().items():
        write(root, f"battle/{name}", doc(body, 128, 128))
