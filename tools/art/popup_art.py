"""The popups' content frames (ui/popup/): the tile a reward stands on, the card a hero
stands in, the plate under a name, the band a banner crosses the screen on, the advert's
screen, and the placeholders shown while a frame waits for its content. They share the
panels' language: a gold rim, midnight-blue faces, a thin inner line."""

import math

from svgkit import doc, gradient, radial, shade, star_path, write

INK = "#1b1530"
RIM_LIGHT, RIM_DARK = "#f3cf72", "#a8741f"
FACE_TOP, FACE_BOTTOM = "#2b3658", "#1a2038"
LINE = "#3f4d7a"


def rim_defs():
    return gradient("rim", RIM_LIGHT, RIM_DARK) + gradient("face", FACE_TOP, FACE_BOTTOM)


def rays(cx, cy, inner, outer, count, colour, half_width_deg, opacity=1.0):
    out = []
    for i in range(count):
        a = math.radians(i * 360 / count - 90)
        w = math.radians(half_width_deg)
        pts = [(cx + inner * math.cos(a - w), cy + inner * math.sin(a - w)),
               (cx + outer * math.cos(a - w * 2), cy + outer * math.sin(a - w * 2)),
               (cx + outer * math.cos(a + w * 2), cy + outer * math.sin(a + w * 2)),
               (cx + inner * math.cos(a + w), cy + inner * math.sin(a + w))]
        out.append('<path d="M' + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + f' Z" fill="{colour}" fill-opacity="{opacity}"/>')
    return "".join(out)


def corner_gems(x0, y0, x1, y1, colour, size=9):
    return "".join(f'<path d="{star_path(x, y, size, size * 0.35, 4)}" fill="{colour}"/>'
                   for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)))


def reward_tile():
    # A reward's icon sits on this: the rim of the panels and a warm glow with rays, so a
    # currency symbol reads as a prize and not as a button.
    body = (f'<defs>{rim_defs()}{radial("glow", "#ffe9a8", "#2b3658")}</defs>'
            '<rect x="4" y="4" width="192" height="192" rx="26" fill="url(#rim)" stroke="#7a4306" stroke-width="3"/>'
            '<rect x="13" y="13" width="174" height="174" rx="19" fill="url(#face)"/>'
            '<circle cx="100" cy="100" r="80" fill="url(#glow)" fill-opacity="0.4"/>'
            + rays(100, 100, 30, 80, 12, "#fff2c0", 4, 0.14)
            + f'<rect x="22" y="22" width="156" height="156" rx="14" fill="none" stroke="{LINE}" stroke-width="3"/>'
            + corner_gems(22, 22, 178, 178, "#fff2c0", 8))
    return doc(body, 200, 200)


def reward_placeholder():
    # While the reward is not known: the tile's face without its prize, a soft sheen
    # across it (the view pulses it) and an empty ring where the icon will be.
    body = (f'<defs>{rim_defs()}{gradient("sheen", "#ffffff00", "#ffffff40", vertical=False)}</defs>'
            '<rect x="4" y="4" width="192" height="192" rx="26" fill="url(#rim)" stroke="#7a4306" stroke-width="3"/>'
            '<rect x="13" y="13" width="174" height="174" rx="19" fill="url(#face)"/>'
            '<path d="M40 180 L110 20 L150 20 L80 180 Z" fill="#ffffff" fill-opacity="0.10"/>'
            '<path d="M100 180 L150 60 L170 60 L120 180 Z" fill="#ffffff" fill-opacity="0.07"/>'
            f'<circle cx="100" cy="100" r="46" fill="none" stroke="{LINE}" stroke-width="10"/>'
            '<circle cx="100" cy="100" r="46" fill="none" stroke="#f3cf72" stroke-opacity="0.55" stroke-width="10" '
            'stroke-dasharray="60 229" stroke-linecap="round"/>'
            f'<rect x="22" y="22" width="156" height="156" rx="14" fill="none" stroke="{LINE}" stroke-width="3"/>')
    return doc(body, 200, 200)


def hero_card():
    # The frame a hero stands in on the announcements: tall, with a floor the figure
    # stands on and a darker foot for the star grade.
    body = (f'<defs>{rim_defs()}{radial("halo", "#5c6fb0", "#1a2038")}{gradient("foot", "#10152a00", "#10152a")}</defs>'
            '<rect x="4" y="4" width="412" height="472" rx="30" fill="url(#rim)" stroke="#7a4306" stroke-width="3"/>'
            '<rect x="14" y="14" width="392" height="452" rx="22" fill="url(#face)"/>'
            '<ellipse cx="210" cy="220" rx="186" ry="196" fill="url(#halo)" fill-opacity="0.9"/>'
            + rays(210, 220, 60, 180, 16, "#c9d6ff", 3, 0.07)
            + '<ellipse cx="210" cy="392" rx="150" ry="26" fill="#0b0f1c" fill-opacity="0.55"/>'
            '<path d="M14 360 L406 360 L406 444 Q406 466 384 466 L36 466 Q14 466 14 444 Z" fill="url(#foot)"/>'
            f'<rect x="26" y="26" width="368" height="428" rx="16" fill="none" stroke="{LINE}" stroke-width="3"/>'
            + corner_gems(26, 26, 394, 454, "#fff2c0", 11))
    return doc(body, 420, 480)


def hero_silhouette():
    # A hooded hero in the card's ink, shown while the figure is not there yet.
    body = ('<defs>' + gradient("ink", "#3d4a7a", "#222a4a") + '</defs>'
            '<path d="M210 70 Q262 70 272 130 Q280 176 250 206 Q320 230 340 330 L346 380 L74 380 L80 330 '
            'Q100 230 170 206 Q140 176 148 130 Q158 70 210 70 Z" fill="url(#ink)"/>'
            '<path d="M178 150 Q210 134 242 150 Q238 186 210 196 Q182 186 178 150 Z" fill="#161c34"/>'
            '<ellipse cx="210" cy="392" rx="150" ry="22" fill="#0b0f1c" fill-opacity="0.5"/>'
            f'<path d="{star_path(210, 288, 30, 12)}" fill="#f3cf72" fill-opacity="0.28"/>')
    return doc(body, 420, 480)


def name_plate():
    # Under a hero's name: a ribbon of the title bars' red, ends folded back.
    body = (f'<defs>{gradient("g", "#d9503c", "#8f2418")}</defs>'
            '<path d="M0 22 L40 22 L40 78 L0 78 L18 50 Z" fill="#6e1a11"/>'
            '<path d="M640 22 L600 22 L600 78 L640 78 L622 50 Z" fill="#6e1a11"/>'
            '<rect x="24" y="6" width="592" height="80" rx="14" fill="url(#g)" stroke="#f3cf72" stroke-width="4"/>'
            '<rect x="40" y="14" width="560" height="18" rx="8" fill="#ffffff" fill-opacity="0.16"/>')
    return doc(body, 640, 92)


def arrow_right():
    # "Becomes": the panels' gold chevron pointing forward, for a figure before and after.
    body = (f'<defs>{gradient("g", RIM_LIGHT, RIM_DARK)}</defs>'
            '<path d="M34 12 L62 40 L34 68 L22 58 L40 40 L22 22 Z" fill="url(#g)" stroke="#7a4306" stroke-width="3" '
            'stroke-linejoin="round"/>')
    return doc(body, 80, 80)


def shop_slot_icon():
    # One more shop slot: a market stall's striped awning over a gemstone on its counter.
    stripes = "".join(f'<path d="M{14 + i * 20} 30 L{34 + i * 20} 30 L{34 + i * 20} 44 Q{24 + i * 20} 54 {14 + i * 20} 44 Z" '
                      f'fill="{"#d9503c" if i % 2 == 0 else "#fff4d6"}" stroke="#7a4306" stroke-width="2"/>' for i in range(5))
    body = ('<rect x="18" y="44" width="92" height="66" rx="6" fill="#8a5a2b" stroke="#4e3216" stroke-width="4"/>'
            '<rect x="12" y="96" width="104" height="16" rx="5" fill="#a86d35" stroke="#4e3216" stroke-width="4"/>'
            '<path d="M8 30 L120 30 L110 14 L18 14 Z" fill="#f3cf72" stroke="#7a4306" stroke-width="3"/>' + stripes
            + '<path d="M50 66 L78 66 L88 76 L64 98 L40 76 Z" fill="#e8457a" stroke="#8f1d45" stroke-width="3"/>'
            '<path d="M40 76 L88 76 M56 66 L64 76 L72 66" stroke="#ffffff" stroke-opacity="0.55" stroke-width="2"/>')
    return doc(body, 128, 128)


def piggy_bank():
    # The piggy bank itself: a round pink pig with a coin dropping into its slot.
    body = (f'<defs>{gradient("pig", "#ffb3c6", "#e06f93")}</defs>'
            '<rect x="70" y="136" width="26" height="30" rx="8" fill="#c95a7e" stroke="#8f2f55" stroke-width="4"/>'
            '<rect x="128" y="136" width="26" height="30" rx="8" fill="#c95a7e" stroke="#8f2f55" stroke-width="4"/>'
            '<path d="M70 66 L82 40 L98 60 Z" fill="#e06f93" stroke="#8f2f55" stroke-width="4" stroke-linejoin="round"/>'
            '<ellipse cx="112" cy="104" rx="82" ry="54" fill="url(#pig)" stroke="#8f2f55" stroke-width="5"/>'
            '<ellipse cx="184" cy="108" rx="20" ry="24" fill="#ffb3c6" stroke="#8f2f55" stroke-width="5"/>'
            '<ellipse cx="180" cy="102" rx="4" ry="6" fill="#8f2f55"/><ellipse cx="190" cy="114" rx="4" ry="6" fill="#8f2f55"/>'
            '<circle cx="150" cy="86" r="6" fill="#1b1530"/>'
            '<path d="M30 100 Q14 92 22 80" fill="none" stroke="#8f2f55" stroke-width="5" stroke-linecap="round"/>'
            '<rect x="92" y="52" width="40" height="9" rx="4" fill="#8f2f55"/>'
            '<circle cx="112" cy="30" r="20" fill="#f2c230" stroke="#a37b10" stroke-width="5"/>'
            '<circle cx="112" cy="30" r="9" fill="none" stroke="#a37b10" stroke-width="4"/>'
            '<ellipse cx="84" cy="84" rx="26" ry="12" fill="#ffffff" fill-opacity="0.3"/>')
    return doc(body, 220, 170)


def banner_band():
    # The strip a banner crosses the screen on (a cast spell, the fever, the match's
    # search and start): dark glass between two gold rules that fade out towards the
    # screen's edges.
    body = (f'<defs>{gradient("glass", "#1d2547", "#0b0f1c")}'
            '<linearGradient id="edge" x1="0%" y1="0%" x2="100%" y2="0%">'
            '<stop offset="0" stop-color="#f3cf7200"/><stop offset="0.2" stop-color="#f3cf72"/>'
            '<stop offset="0.8" stop-color="#f3cf72"/><stop offset="1" stop-color="#f3cf7200"/></linearGradient>'
            '<linearGradient id="fade" x1="0%" y1="0%" x2="100%" y2="0%">'
            '<stop offset="0" stop-color="#0b0f1c00"/><stop offset="0.12" stop-color="#0b0f1c"/>'
            '<stop offset="0.88" stop-color="#0b0f1c"/><stop offset="1" stop-color="#0b0f1c00"/></linearGradient></defs>'
            '<rect x="0" y="12" width="1200" height="196" fill="url(#fade)" fill-opacity="0.82"/>'
            '<rect x="0" y="24" width="1200" height="172" fill="url(#glass)" fill-opacity="0.55"/>'
            '<rect x="0" y="10" width="1200" height="6" fill="url(#edge)"/>'
            '<rect x="0" y="204" width="1200" height="6" fill="url(#edge)"/>'
            '<rect x="0" y="22" width="1200" height="2" fill="url(#edge)" fill-opacity="0.5"/>'
            '<rect x="0" y="196" width="1200" height="2" fill="url(#edge)" fill-opacity="0.5"/>')
    return doc(body, 1200, 220)


def spell_placeholder():
    # The band's medallion before the spell is known: the spells' hexagon, unlit.
    hexagon = " L".join(f"{150 + 70 * math.cos(math.radians(30 + i * 60)):.1f} {150 + 70 * math.sin(math.radians(30 + i * 60)):.1f}"
                        for i in range(6))
    body = (f'<defs>{gradient("rim", RIM_LIGHT, RIM_DARK)}{gradient("face", FACE_TOP, FACE_BOTTOM)}</defs>'
            '<circle cx="150" cy="150" r="146" fill="url(#rim)" stroke="#7a4306" stroke-width="4"/>'
            '<circle cx="150" cy="150" r="128" fill="url(#face)"/>'
            f'<path d="M{hexagon} Z" fill="none" stroke="{LINE}" stroke-width="12" stroke-linejoin="round"/>'
            f'<path d="{star_path(150, 150, 34, 14)}" fill="{LINE}"/>'
            f'<circle cx="150" cy="150" r="128" fill="none" stroke="{LINE}" stroke-width="5"/>')
    return doc(body, 300, 300)


def castle(x, ground, colour, flag):
    return (f'<path d="M{x - 40} {ground} L{x - 40} {ground - 70} L{x - 28} {ground - 70} L{x - 28} {ground - 60} '
            f'L{x - 14} {ground - 60} L{x - 14} {ground - 70} L{x} {ground - 70} L{x} {ground - 60} L{x + 14} {ground - 60} '
            f'L{x + 14} {ground - 70} L{x + 28} {ground - 70} L{x + 28} {ground - 60} L{x + 40} {ground - 60} '
            f'L{x + 40} {ground} Z" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{x - 10}" y="{ground - 30}" width="20" height="30" rx="10" fill="{INK}"/>'
            f'<path d="M{x} {ground - 70} L{x} {ground - 104}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{x} {ground - 104} L{x + 26} {ground - 96} L{x} {ground - 88} Z" fill="{flag}"/>')


def advert_screen():
    # Our own advert, shown by the local advert layer: the game's lane at dusk with two
    # castles and a gold coin rising over it.
    ground = 300
    body = (f'<defs>{gradient("sky", "#3a2a6a", "#e0785a")}{radial("sun", "#fff2c0", "#f3cf7200")}'
            f'{gradient("hill", "#3f6a4a", "#1f3a2a")}{rim_defs()}</defs>'
            '<rect x="0" y="0" width="640" height="360" rx="20" fill="url(#rim)"/>'
            '<rect x="8" y="8" width="624" height="344" rx="14" fill="url(#sky)"/>'
            '<circle cx="320" cy="200" r="140" fill="url(#sun)"/>'
            '<path d="M8 260 Q160 210 320 250 Q480 290 632 240 L632 338 Q632 352 618 352 L22 352 Q8 352 8 338 Z" '
            'fill="url(#hill)"/>'
            f'<path d="M140 {ground} L500 {ground} L560 352 L80 352 Z" fill="#c9a66b" stroke="#7a5a2a" stroke-width="3"/>'
            + castle(110, ground + 4, "#6f8fd8", "#3a6fc4") + castle(530, ground + 4, "#d87a6f", "#d9482b")
            + '<circle cx="320" cy="150" r="58" fill="#f2c230" stroke="#a37b10" stroke-width="10"/>'
            '<circle cx="320" cy="150" r="30" fill="none" stroke="#a37b10" stroke-width="7"/>'
            + rays(320, 150, 72, 110, 10, "#fff2c0", 3, 0.5)
            + '<rect x="8" y="8" width="624" height="344" rx="14" fill="none" stroke="#ffffff" stroke-opacity="0.25" '
            'stroke-width="3"/>')
    return doc(body, 640, 360)


def advert_slot():
    # The offer's thumbnail: a small screen with a play mark, the reward drawn over it.
    body = (f'<defs>{rim_defs()}{gradient("screen", "#3a2a6a", "#a0506a")}</defs>'
            '<rect x="4" y="4" width="312" height="212" rx="22" fill="url(#rim)" stroke="#7a4306" stroke-width="3"/>'
            '<rect x="14" y="14" width="292" height="192" rx="14" fill="url(#screen)"/>'
            '<path d="M14 150 Q90 120 160 144 Q230 168 306 136 L306 192 Q306 206 292 206 L28 206 Q14 206 14 192 Z" '
            'fill="#1f3a2a" fill-opacity="0.8"/>'
            '<circle cx="270" cy="48" r="24" fill="#0b0f1c" fill-opacity="0.6" stroke="#ffffff" stroke-width="3"/>'
            '<path d="M262 36 L284 48 L262 60 Z" fill="#ffffff"/>'
            '<rect x="24" y="24" width="54" height="26" rx="8" fill="#0b0f1c" fill-opacity="0.6"/>'
            '<rect x="32" y="33" width="38" height="8" rx="4" fill="#f3cf72"/>')
    return doc(body, 320, 220)


def main(root):
    write(root, "ui/popup/RewardTile", reward_tile())
    write(root, "ui/popup/RewardPlaceholder", reward_placeholder())
    write(root, "ui/popup/HeroCard", hero_card())
    write(root, "ui/popup/HeroSilhouette", hero_silhouette())
    write(root, "ui/popup/NamePlate", name_plate())
    write(root, "ui/popup/IconArrowRight", arrow_right())
    write(root, "ui/popup/IconShopSlot", shop_slot_icon())
    write(root, "ui/popup/PiggyBank", piggy_bank())
    write(root, "ui/popup/BannerBand", banner_band())
    write(root, "ui/popup/SpellPlaceholder", spell_placeholder())
    write(root, "ui/popup/AdvertScreen", advert_screen())
    write(root, "ui/popup/AdvertSlot", advert_slot())
