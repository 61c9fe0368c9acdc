"""The window and application icon: a gold-rimmed crest split in the two sides'
colours, with a crown over a sword, readable from 16 to 256 pixels."""

from svgkit import doc, gradient, write

INK = "#1b1530"


def icon():
    crest = "M128 14 L224 44 L216 140 Q204 206 128 244 Q52 206 40 140 L32 44 Z"
    body = f'''<defs>{gradient("rim", "#ffe08a", "#b27a1c")}{gradient("mine", "#4f8ff0", "#1d3f8a")}
{gradient("yours", "#f0624f", "#8a1d2a")}</defs>
<path d="{crest}" fill="url(#rim)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>
<path d="M128 34 L52 58 L58 138 Q68 192 128 224 Z" fill="url(#mine)"/>
<path d="M128 34 L204 58 L198 138 Q188 192 128 224 Z" fill="url(#yours)"/>
<path d="M118 70 L138 70 L138 178 L128 196 L118 178 Z" fill="#eef3ff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<rect x="92" y="176" width="72" height="14" rx="6" fill="#ffd35a" stroke="{INK}" stroke-width="6"/>
<rect x="120" y="190" width="16" height="30" rx="5" fill="#7a4a22" stroke="{INK}" stroke-width="5"/>
<path d="M80 104 L92 62 L110 88 L128 52 L146 88 L164 62 L176 104 Z" fill="#ffd35a" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="128" cy="52" r="8" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'''
    return doc(body, 256, 256)


def main(root):
    write(root, "icon/Veltrana", icon())
