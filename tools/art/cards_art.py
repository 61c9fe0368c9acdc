"""The summon row's hero cards (ui/cards/): the card itself, the frames its star grades
add over it, and the grade's star. A two-star card glows steel blue, a three-star card
gold, so a merge reads from across the screen."""

from svgkit import doc, gradient, star_path, write

INK = "#1b1530"


def card():
    body = (f'<defs>{gradient("rim", "#f3cf72", "#8a5a1a")}{gradient("face", "#3a4a7a", "#161c34")}</defs>'
            '<rect x="3" y="3" width="144" height="184" rx="16" fill="url(#rim)" stroke="#1b1530" stroke-width="4"/>'
            '<rect x="11" y="11" width="128" height="168" rx="11" fill="url(#face)"/>'
            '<path d="M11 130 L139 130 L139 168 Q139 179 128 179 L22 179 Q11 179 11 168 Z" fill="#0f1326" fill-opacity="0.7"/>'
            '<rect x="11" y="11" width="128" height="168" rx="11" fill="none" stroke="#ffe8a8" stroke-opacity="0.5" stroke-width="2"/>')
    return doc(body, 150, 190)


def grade_frame(inner, outer):
    body = (f'<rect x="4" y="4" width="142" height="182" rx="16" fill="none" stroke="{outer}" stroke-width="8"/>'
            f'<rect x="10" y="10" width="130" height="170" rx="12" fill="none" stroke="{inner}" stroke-width="3"/>'
            + "".join(f'<path d="{star_path(x, y, 9, 3, 4)}" fill="{inner}"/>' for x, y in ((16, 16), (134, 16), (16, 174),
                                                                                           (134, 174))))
    return doc(body, 150, 190)


def star():
    return doc(f'<path d="{star_path(32, 33, 29, 12)}" fill="#ffd24a" stroke="{INK}" stroke-width="4" '
               'stroke-linejoin="round"/><path d="M24 22 L32 12 L36 22 Z" fill="#fff2c0"/>', 64, 64)


def skill_badge():
    # The card's skill token: pale, so the view's tint reads as its state (grey while the
    # skill waits for its grade, gold once the card has it), with room for the grade's
    # number in ink.
    return doc(f'<circle cx="24" cy="24" r="21" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
               '<circle cx="24" cy="24" r="16" fill="none" stroke="#c8cede" stroke-width="2"/>'
               + "".join(f'<path d="{star_path(x, y, 4, 1.5, 4)}" fill="{INK}" fill-opacity="0.5"/>'
                         for x, y in ((24, 5.5), (42.5, 24), (24, 42.5), (5.5, 24))), 48, 48)


def level_plate():
    # Under the card's level: a dark pill, so the text reads over any hero's picture.
    return doc('<rect x="1" y="1" width="118" height="30" rx="15" fill="#0f1326" fill-opacity="0.78" '
               'stroke="#ffe8a8" stroke-opacity="0.35" stroke-width="2"/>', 120, 32)


def main(root):
    write(root, "ui/cards/Card", card())
    write(root, "ui/cards/CardGrade2", grade_frame("#dff0ff", "#6fb6f0"))
    write(root, "ui/cards/CardGrade3", grade_frame("#fff2c0", "#ffb020"))
    write(root, "ui/cards/Star", star())
    write(root, "ui/cards/SkillBadge", skill_badge())
    write(root, "ui/cards/LevelPlate", level_plate())
