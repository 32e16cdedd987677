#!/usr/bin/env python3
"""Writes the bakery's flat SVG sprites (assets/sprites/map/bakery_*.svg: the
building baking, ready and locked, its alert sign, the cupcake icon) and the
map tutorial's pointing hand and frame (assets/sprites/tutorial/). Run it from
anywhere; it overwrites the files."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
TUTORIAL = os.path.join(HERE, "..", "tutorial")
OUTLINE = "#4A2E1F"
CREAM, PEACH = "#FFF4E0", "#FFD9B0"
WOOD, WOOD_SHADE, WOOD_DARK = "#C98B4F", "#A86B35", "#7A4B24"
METAL, METAL_SHADE, METAL_DARK = "#D7DDE3", "#9AA5B1", "#5D6B78"
GREEN, GREEN_DARK = "#5BBF4A", "#3C8C30"
RED, YELLOW, ORANGE = "#E84855", "#FFC83D", "#FF9F1C"
PINK, GREY, GREY_DARK = "#FF5C8A", "#C9CED6", "#9AA5B1"
SKIN = "#F2C6A0"


def stroke(width=6):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def write(folder, name, w, h, body):
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
                + body + "</svg>\n")


def cupcake(cx, cy, s, wrapper=PINK, cream=CREAM, cherry=RED, width=5):
    """A cupcake centred at (cx, cy), s = its height."""
    w = s * 0.8
    top = cy - s * 0.05
    return (f'  <path d="M {cx - w / 2} {top} L {cx + w / 2} {top} L {cx + w * 0.36} {cy + s / 2} '
            f'L {cx - w * 0.36} {cy + s / 2} Z" fill="{wrapper}" {stroke(width)}/>\n'
            f'  <path d="M {cx - w * 0.2} {top + 4} L {cx - w * 0.16} {cy + s / 2 - 4} M {cx + w * 0.2} {top + 4} '
            f'L {cx + w * 0.16} {cy + s / 2 - 4}" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="{width}" '
            f'stroke-linecap="round" fill="none"/>\n'
            f'  <path d="M {cx - w * 0.56} {top} Q {cx - w * 0.6} {cy - s * 0.35} {cx - w * 0.15} {cy - s * 0.3} '
            f'Q {cx - w * 0.1} {cy - s * 0.5} {cx + w * 0.15} {cy - s * 0.32} Q {cx + w * 0.6} {cy - s * 0.35} '
            f'{cx + w * 0.56} {top} Z" fill="{cream}" {stroke(width)}/>\n'
            f'  <circle cx="{cx + w * 0.05}" cy="{cy - s * 0.46}" r="{s * 0.09}" fill="{cherry}" {stroke(width - 1)}/>\n')


def building(state):
    """The bakery: a shop with an awning, a cupcake sign and an oven front."""
    locked = state == "locked"
    wall = GREY if locked else PEACH
    roof = GREY_DARK if locked else WOOD_SHADE
    stripe_a, stripe_b = (GREY_DARK, "#FFFFFF") if locked else (PINK, CREAM)
    body = ''
    # shadow, wall, roof
    body += f'  <rect x="36" y="110" width="228" height="170" rx="14" fill="{OUTLINE}" fill-opacity="0.25"/>\n'
    body += f'  <rect x="30" y="100" width="240" height="170" rx="14" fill="{wall}" {stroke()}/>\n'
    body += f'  <path d="M 18 104 L 150 30 L 282 104 Z" fill="{roof}" {stroke()}/>\n'
    # awning stripes
    for i in range(6):
        x = 26 + i * 41.3
        fill = stripe_a if i % 2 == 0 else stripe_b
        body += (f'  <path d="M {x} 104 L {x + 41.3} 104 L {x + 41.3} 132 Q {x + 20.6} 148 {x} 132 Z" '
                 f'fill="{fill}" {stroke(5)}/>\n')
    # the sign on the roof: a cupcake
    sign_wrap, sign_cream, sign_cherry = (GREY_DARK, "#FFFFFF", GREY_DARK) if locked else (PINK, CREAM, RED)
    body += f'  <circle cx="150" cy="68" r="30" fill="#FFFFFF" {stroke(5)}/>\n'
    body += cupcake(150, 70, 40, sign_wrap, sign_cream, sign_cherry, 4)
    # oven front
    body += f'  <rect x="60" y="160" width="120" height="96" rx="12" fill="{METAL}" {stroke()}/>\n'
    body += f'  <rect x="66" y="166" width="40" height="10" rx="5" fill="#FFFFFF" fill-opacity="0.3"/>\n'
    if state == "baking":
        # a glowing window with a flame and steam over the chimney
        body += f'  <rect x="76" y="178" width="88" height="56" rx="10" fill="{ORANGE}" {stroke(5)}/>\n'
        body += (f'  <path d="M 120 228 Q 100 214 112 196 Q 116 208 122 204 Q 120 190 132 182 Q 130 198 140 210 '
                 f'Q 142 224 120 228 Z" fill="{YELLOW}" {stroke(4)}/>\n')
        for x in (214, 236):
            body += (f'  <path d="M {x} 58 Q {x - 10} 46 {x} 36 Q {x + 10} 26 {x} 14" fill="none" '
                     f'stroke="{METAL_SHADE}" stroke-width="6" stroke-linecap="round"/>\n')
        body += f'  <rect x="206" y="58" width="36" height="40" fill="{WOOD_DARK}" {stroke(5)}/>\n'
    elif state == "ready":
        # the door open: a tray of cupcakes on the counter and a star burst
        body += f'  <rect x="76" y="178" width="88" height="56" rx="10" fill="{METAL_DARK}" {stroke(5)}/>\n'
        body += f'  <rect x="40" y="236" width="150" height="14" rx="6" fill="{METAL_SHADE}" {stroke(4)}/>\n'
        for x in (70, 115, 160):
            body += cupcake(x, 216, 40, PINK, CREAM, RED, 4)
        body += (f'  <path d="M 232 150 L 240 170 L 262 172 L 245 186 L 251 208 L 232 196 L 213 208 L 219 186 '
                 f'L 202 172 L 224 170 Z" fill="{YELLOW}" {stroke(4)}/>\n')
        body += f'  <rect x="206" y="58" width="36" height="40" fill="{WOOD_DARK}" {stroke(5)}/>\n'
    else:
        # shutter down and a padlock
        body += f'  <rect x="76" y="178" width="88" height="56" rx="10" fill="{GREY_DARK}" {stroke(5)}/>\n'
        for y in (192, 206, 220):
            body += f'  <path d="M 80 {y} L 160 {y}" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>\n'
        body += f'  <path d="M 212 186 L 212 168 Q 212 148 232 148 Q 252 148 252 168 L 252 186" fill="none" {stroke(8)}/>\n'
        body += f'  <rect x="200" y="184" width="64" height="54" rx="10" fill="{YELLOW}" {stroke()}/>\n'
        body += f'  <circle cx="232" cy="204" r="7" fill="{OUTLINE}"/>\n'
        body += f'  <rect x="229" y="206" width="6" height="18" rx="3" fill="{OUTLINE}"/>\n'
        body += f'  <rect x="206" y="58" width="36" height="40" fill="{GREY_DARK}" {stroke(5)}/>\n'
    return body


def alert():
    return (f'  <circle cx="40" cy="42" r="34" fill="{OUTLINE}" fill-opacity="0.25"/>\n'
            f'  <circle cx="40" cy="38" r="34" fill="{RED}" {stroke(4)}/>\n'
            f'  <rect x="34" y="16" width="12" height="28" rx="6" fill="#FFFFFF"/>\n'
            f'  <circle cx="40" cy="56" r="7" fill="#FFFFFF"/>\n')


def hand():
    """A pointing hand, the index finger up-left towards the target."""
    return (f'  <path d="M 58 18 Q 58 6 70 6 Q 82 6 82 18 L 82 74 L 90 72 Q 102 70 104 82 L 114 80 '
            f'Q 126 79 128 92 L 136 92 Q 150 93 150 108 L 150 128 Q 150 158 118 158 L 84 158 '
            f'Q 58 158 46 136 L 24 100 Q 18 88 30 84 Q 40 81 48 92 L 58 104 Z" fill="{SKIN}" {stroke()}/>\n'
            f'  <path d="M 82 74 L 84 104 M 104 82 L 106 106 M 128 92 L 128 108" fill="none" {stroke(4)}/>\n'
            f'  <ellipse cx="68" cy="26" rx="6" ry="12" fill="#FFFFFF" fill-opacity="0.35"/>\n'
            f'  <rect x="70" y="134" width="76" height="24" rx="8" fill="{PINK}" {stroke(5)}/>\n')


def frame():
    """The frame round the hole: a rounded ring drawn over the hole's edge."""
    return (f'  <rect x="10" y="10" width="200" height="200" rx="36" fill="none" stroke="{OUTLINE}" stroke-width="18"/>\n'
            f'  <rect x="10" y="10" width="200" height="200" rx="36" fill="none" stroke="{YELLOW}" stroke-width="10"/>\n')


def popup():
    """The tutorial's speech panel: a rounded panel with a tail at its left."""
    return (f'  <rect x="26" y="12" width="560" height="200" rx="24" fill="{OUTLINE}" fill-opacity="0.25"/>\n'
            f'  <rect x="20" y="6" width="560" height="200" rx="24" fill="{CREAM}"/>\n'
            f'  <path d="M 20 150 L 0 190 L 60 168 Z" fill="{CREAM}"/>\n'
            f'  <rect x="40" y="20" width="200" height="20" rx="10" fill="#FFFFFF" fill-opacity="0.35"/>\n')


if __name__ == "__main__":
    os.makedirs(TUTORIAL, exist_ok=True)
    for state in ("baking", "ready", "locked"):
        write(HERE, f"bakery_{state}", 300, 300, building(state))
    write(HERE, "bakery_alert", 80, 80, alert())
    write(HERE, "bakery_cupcake", 96, 96, cupcake(48, 50, 80, width=4))
    write(TUTORIAL, "hand_point", 160, 160, hand())
    write(TUTORIAL, "frame", 220, 220, frame())
    write(TUTORIAL, "speech_panel", 600, 220, popup())
