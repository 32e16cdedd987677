#!/usr/bin/env python3
"""Writes the flat SVG sprites of the map's table buttons and of the level
list popup: level buttons in their three states, stars, key, lock, rows, the
gift box closed and open, panels, tabs, item cards with their level dots,
markers and the balloons of a new table (assets/sprites/levellist/). Run it
from anywhere; it overwrites the files."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = "#4A2E1F"
CREAM, PEACH, SKY = "#FFF4E0", "#FFD9B0", "#BFE6FF"
WOOD, WOOD_SHADE, WOOD_DARK = "#C98B4F", "#A86B35", "#7A4B24"
METAL, METAL_SHADE, METAL_DARK = "#D7DDE3", "#9AA5B1", "#5D6B78"
COPPER, GOLD = "#D9822B", "#F2B705"
GREEN, GREEN_DARK = "#5BBF4A", "#3C8C30"
ORANGE, ORANGE_DARK = "#FF9F1C", "#C96F00"
NEUTRAL, NEUTRAL_DARK, DISABLED = "#FFFFFF", "#C9CED6", "#C9CED6"
RED, YELLOW, BLUE, GEM = "#E84855", "#FFC83D", "#4DA3FF", "#3FA7F5"
KEY = "#F2B705"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            + body + "</svg>\n")


def write(name, w, h, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def stroke(width=6):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def highlight(x, y, w, h, r):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="#FFFFFF" fill-opacity="0.3"/>\n'


def panel(w, h, face=CREAM, r=24):
    return (f'  <rect x="0" y="6" width="{w}" height="{h - 6}" rx="{r}" ry="{r}" fill="#000000" fill-opacity="0.25"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="{h - 6}" rx="{r}" ry="{r}" fill="{face}"/>\n')


def button(w, h, face, edge, r=24):
    return (f'  <rect x="0" y="10" width="{w}" height="{h - 10}" rx="{r}" ry="{r}" fill="{edge}"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="{h - 10}" rx="{r}" ry="{r}" fill="{face}"/>\n'
            + highlight(16, 10, w * 0.55, (h - 10) * 0.22, (h - 10) * 0.11))


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def star(cx, cy, outer, fill=GOLD, width=4):
    return f'  <polygon points="{star_points(cx, cy, outer, outer * 0.48)}" fill="{fill}" {stroke(width)}/>\n'


def key_shape(s):
    """A key across a square of side s: round bow left, bit at the right."""
    k = s / 64
    return (f'  <circle cx="{20 * k}" cy="{32 * k}" r="{13 * k}" fill="{KEY}" {stroke(4)}/>\n'
            f'  <circle cx="{20 * k}" cy="{32 * k}" r="{5 * k}" fill="{OUTLINE}"/>\n'
            f'  <path d="M{33 * k} {28 * k} H{58 * k} V{36 * k} H{54 * k} V{44 * k} H{47 * k} V{36 * k} H{33 * k} Z" '
            f'fill="{KEY}" {stroke(4)}/>\n')


def lock_shape(s):
    k = s / 80
    return (f'  <path d="M{24 * k} {36 * k} V{26 * k} A{16 * k} {16 * k} 0 0 1 {56 * k} {26 * k} V{36 * k}" '
            f'fill="none" stroke="{OUTLINE}" stroke-width="{10 * k}" stroke-linecap="round"/>\n'
            f'  <path d="M{24 * k} {36 * k} V{26 * k} A{16 * k} {16 * k} 0 0 1 {56 * k} {26 * k} V{36 * k}" '
            f'fill="none" stroke="{METAL_SHADE}" stroke-width="{5 * k}" stroke-linecap="round"/>\n'
            f'  <rect x="{12 * k}" y="{34 * k}" width="{56 * k}" height="{40 * k}" rx="{8 * k}" fill="{GOLD}" {stroke(4)}/>\n'
            f'  <circle cx="{40 * k}" cy="{50 * k}" r="{6 * k}" fill="{OUTLINE}"/>\n'
            f'  <rect x="{37 * k}" y="{52 * k}" width="{6 * k}" height="{12 * k}" rx="{3 * k}" fill="{OUTLINE}"/>\n')


def gift(w, h, opened):
    body = f'  <rect x="{w * 0.12}" y="{h * 0.42}" width="{w * 0.76}" height="{h * 0.52}" rx="12" fill="{RED}" {stroke()}/>\n'
    body += f'  <rect x="{w * 0.45}" y="{h * 0.42}" width="{w * 0.1}" height="{h * 0.52}" fill="{GOLD}" {stroke(4)}/>\n'
    if opened:
        body += (f'  <g transform="rotate(-22 {w * 0.1} {h * 0.3})">'
                 f'<rect x="{w * 0.06}" y="{h * 0.2}" width="{w * 0.88}" height="{h * 0.18}" rx="10" fill="{RED}" {stroke()}/>'
                 f'<rect x="{w * 0.45}" y="{h * 0.2}" width="{w * 0.1}" height="{h * 0.18}" fill="{GOLD}" {stroke(4)}/></g>\n')
        body += star(w * 0.5, h * 0.3, h * 0.14, YELLOW)
        body += f'  <circle cx="{w * 0.3}" cy="{h * 0.22}" r="6" fill="{GEM}" {stroke(3)}/>\n'
        body += f'  <circle cx="{w * 0.72}" cy="{h * 0.18}" r="6" fill="{YELLOW}" {stroke(3)}/>\n'
    else:
        body += f'  <rect x="{w * 0.06}" y="{h * 0.28}" width="{w * 0.88}" height="{h * 0.18}" rx="10" fill="{RED}" {stroke()}/>\n'
        body += f'  <rect x="{w * 0.45}" y="{h * 0.28}" width="{w * 0.1}" height="{h * 0.18}" fill="{GOLD}" {stroke(4)}/>\n'
        body += (f'  <path d="M{w * 0.5} {h * 0.28} C{w * 0.3} {h * 0.05} {w * 0.2} {h * 0.25} {w * 0.5} {h * 0.28} '
                 f'C{w * 0.8} {h * 0.25} {w * 0.7} {h * 0.05} {w * 0.5} {h * 0.28} Z" fill="{GOLD}" {stroke(4)}/>\n')
    body += highlight(w * 0.18, h * 0.48, w * 0.2, h * 0.1, 6)
    return body


def house(w, h, awning, stripe, locked, sign):
    """A restaurant front: wall, striped awning, door and window; the
    table's sign shape tells the four apart; a locked one is grey with a padlock."""
    wall = PEACH if not locked else "#E3E5E8"
    aw = awning if not locked else METAL_SHADE
    st = stripe if not locked else NEUTRAL
    body = f'  <rect x="24" y="92" width="{w - 48}" height="{h - 110}" rx="14" fill="{wall}" {stroke()}/>\n'
    body += f'  <path d="M14 96 L40 40 H{w - 40} L{w - 14} 96 Z" fill="{aw}" {stroke()}/>\n'
    for i in range(1, 6, 2):
        x0 = 40 + (w - 80) * i / 6
        x1 = 40 + (w - 80) * (i + 1) / 6
        body += (f'  <path d="M{x0} 40 H{x1} L{14 + (w - 28) * (i + 1) / 6} 96 H{14 + (w - 28) * i / 6} Z" '
                 f'fill="{st}"/>\n')
    body += f'  <path d="M14 96 L40 40 H{w - 40} L{w - 14} 96 Z" fill="none" {stroke()}/>\n'
    body += f'  <rect x="{w * 0.18}" y="120" width="{w * 0.3}" height="70" rx="10" fill="{SKY}" {stroke()}/>\n'
    body += f'  <rect x="{w * 0.58}" y="120" width="{w * 0.24}" height="{h - 140}" rx="10" fill="{WOOD}" {stroke()}/>\n'
    body += f'  <circle cx="{w * 0.62}" cy="{h * 0.72}" r="5" fill="{OUTLINE}"/>\n'
    cx, cy = w / 2, 22
    if sign == "crepe":
        body += f'  <circle cx="{cx}" cy="{cy}" r="18" fill="{"#E8A95B" if not locked else DISABLED}" {stroke(4)}/>\n'
    elif sign == "burger":
        body += f'  <path d="M{cx - 22} {cy + 4} A22 18 0 0 1 {cx + 22} {cy + 4} Z" fill="{"#E8A95B" if not locked else DISABLED}" {stroke(4)}/>\n'
        body += f'  <rect x="{cx - 22}" y="{cy + 6}" width="44" height="10" rx="5" fill="{"#7A4B24" if not locked else METAL_SHADE}" {stroke(4)}/>\n'
    elif sign == "donut":
        body += f'  <circle cx="{cx}" cy="{cy}" r="18" fill="{"#FF5C8A" if not locked else DISABLED}" {stroke(4)}/>\n'
        body += f'  <circle cx="{cx}" cy="{cy}" r="6" fill="{CREAM}" {stroke(4)}/>\n'
    else:
        body += (f'  <path d="M{cx - 24} {cy} Q{cx - 4} {cy - 18} {cx + 14} {cy} Q{cx - 4} {cy + 18} {cx - 24} {cy} Z '
                 f'M{cx + 14} {cy} L{cx + 26} {cy - 12} V{cy + 12} Z" fill="{BLUE if not locked else DISABLED}" {stroke(4)}/>\n')
    body += highlight(34, 100, w * 0.3, 14, 7)
    if locked:
        body += f'  <g transform="translate({w / 2 - 45} {h / 2 - 20}) scale(1.12)">\n' + lock_shape(80) + '  </g>\n'
    return body


def food_item(level):
    """A dish under a cloche; copper trim at 1, gold trim and a star at 2."""
    trim = [METAL_SHADE, COPPER, GOLD][level]
    body = f'  <ellipse cx="55" cy="88" rx="46" ry="10" fill="{NEUTRAL}" {stroke(4)}/>\n'
    body += f'  <path d="M16 84 A39 39 0 0 1 94 84 Z" fill="{METAL}" {stroke(4)}/>\n'
    body += f'  <path d="M16 84 H94" stroke="{trim}" stroke-width="6" stroke-linecap="round"/>\n'
    body += f'  <circle cx="55" cy="42" r="6" fill="{trim}" {stroke(4)}/>\n'
    body += highlight(30, 56, 18, 10, 5)
    if level == 2:
        body += star(86, 24, 14, GOLD, 3)
    return body


def station_item(level):
    """A machine with a dial; copper trim at 1, gold trim and a star at 2."""
    trim = [METAL_SHADE, COPPER, GOLD][level]
    body = f'  <rect x="14" y="20" width="82" height="76" rx="12" fill="{METAL}" {stroke(4)}/>\n'
    body += f'  <rect x="14" y="80" width="82" height="16" rx="6" fill="{trim}" {stroke(4)}/>\n'
    body += f'  <rect x="26" y="32" width="40" height="30" rx="6" fill="{METAL_DARK}" {stroke(4)}/>\n'
    body += f'  <circle cx="80" cy="46" r="9" fill="{RED}" {stroke(4)}/>\n'
    body += highlight(22, 24, 30, 8, 4)
    if level == 2:
        body += star(90, 18, 14, GOLD, 3)
    return body


def balloon(colour):
    return (f'  <path d="M75 214 Q65 236 80 256" fill="none" {stroke(4)}/>\n'
            f'  <ellipse cx="75" cy="100" rx="64" ry="84" fill="{colour}" {stroke()}/>\n'
            f'  <path d="M66 184 L84 184 L75 200 Z" fill="{colour}" {stroke(4)}/>\n'
            f'  <ellipse cx="50" cy="62" rx="16" ry="26" fill="#FFFFFF" fill-opacity="0.3"/>\n')


def main():
    write("panel", 1040, 880, panel(1040, 880))
    write("detail_panel", 700, 530, panel(700, 530, PEACH))
    write("tab", 310, 90, button(310, 90, ORANGE, ORANGE_DARK, 20))
    write("tab_marker", 290, 14, f'  <rect x="0" y="0" width="290" height="14" rx="7" fill="{GREEN}"/>\n')
    write("row", 900, 190, f'  <rect x="0" y="0" width="900" height="190" rx="24" fill="{WOOD}" fill-opacity="0.25"/>\n'
          f'  <rect x="20" y="160" width="860" height="12" rx="6" fill="{WOOD_SHADE}" fill-opacity="0.5"/>\n')
    # Level buttons: locked (grey, flat), first sub-level (green), later or done (orange).
    write("level_locked", 190, 170, button(190, 170, DISABLED, METAL_SHADE))
    write("level_first", 190, 170, button(190, 170, GREEN, GREEN_DARK))
    write("level_later", 190, 170, button(190, 170, ORANGE, ORANGE_DARK)
          + f'  <path d="M150 14 h24 v24 Z" fill="{GOLD}"/>\n')
    write("lock", 80, 80, lock_shape(80))
    write("key", 64, 64, key_shape(64))
    write("star", 48, 48, star(24, 25, 21, GOLD, 4))
    write("stars_three", 300, 110, star(60, 62, 44) + star(150, 52, 54) + star(240, 62, 44))
    write("gift_closed", 150, 130, gift(150, 130, False))
    write("gift_open", 150, 130, gift(150, 130, True))
    write("selection", 150, 22, f'  <path d="M75 0 L95 20 H55 Z" fill="{GREEN}" {stroke(4)}/>\n')
    write("item_card", 300, 185, button(300, 185, NEUTRAL, NEUTRAL_DARK, 20))
    write("dot_lit", 28, 28, f'  <circle cx="14" cy="14" r="11" fill="{GREEN}" {stroke(4)}/>\n')
    write("dot_dark", 28, 28, f'  <circle cx="14" cy="14" r="11" fill="{DISABLED}" {stroke(4)}/>\n'
          f'  <path d="M9 14 H19" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>\n')
    write("recommended", 64, 64, f'  <circle cx="32" cy="32" r="27" fill="{RED}" {stroke(4)}/>\n'
          + f'  <polygon points="{star_points(32, 33, 17, 8)}" fill="#FFFFFF"/>\n')
    write("arrow", 64, 44, f'  <path d="M6 16 H38 V6 L60 22 L38 38 V28 H6 Z" fill="{GREEN}" {stroke(4)}/>\n')
    write("icon_quantity", 60, 60, "".join(
        f'  <ellipse cx="30" cy="{44 - 12 * i}" rx="24" ry="8" fill="{NEUTRAL}" {stroke(4)}/>\n' for i in range(3)))
    for level in range(3):
        write(f"item_food_{level}", 110, 110, food_item(level))
        write(f"item_station_{level}", 110, 110, station_item(level))
    tables = [("crepe", ORANGE, CREAM), ("burger", RED, CREAM), ("donut", "#FF5C8A", CREAM), ("fish", BLUE, CREAM)]
    for t, (sign, awning, stripe) in enumerate(tables, start=1):
        write(f"table{t}_open", 300, 260, house(300, 260, awning, stripe, False, sign))
        write(f"table{t}_locked", 300, 260, house(300, 260, awning, stripe, True, sign))
    for b, colour in enumerate([RED, BLUE, YELLOW]):
        write(f"balloon_{b}", 150, 260, balloon(colour))


if __name__ == "__main__":
    main()
