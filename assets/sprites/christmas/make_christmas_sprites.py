#!/usr/bin/env python3
"""Writes the Christmas table's sprites (flat SVG): assets/sprites/christmas. Shares the outline,
highlight, star and upgrade marks of the breakfast script. Every item has three looks, one per
event step (0, 1, 2): a copper ring at 1, a gold ring with a star at 2, and a richer dressing."""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "breakfast"))
import make_kitchen_sprites as k  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)
k.ROOT = ROOT
o, star, highlight, badge, trim, write = k.o, k.star, k.highlight, k.badge, k.trim, k.write
METAL, SHADE, DARK, OUT = k.METAL, k.METAL_SHADE, k.METAL_DARK, k.OUT
A = "christmas"

SPONGE, CHOCO, BLUE, RED, GREEN, SNOW = "#F2C98A", "#6B3A22", "#7FB8F0", "#D93A3A", "#3C9A4A", "#FFFFFF"
FISH_RAW, FISH_COOKED, FISH_BURNT = "#A9CBE0", "#E5A55C", "#4A3325"
SOUP, SOUP_BURNT, POTATO, SAUCE, LEAF = "#F0A04B", "#7A4A2A", "#F5D77A", "#B3362C", "#5BBF4A"
ONION, LEMON, JUICE, GINGER = "#E9D6F0", "#FFE45C", "#FF9F1C", "#B86B32"


def sprinkle(level, cx, cy):
    """Extra dressing at the higher steps: holly berries, then a sugar star."""
    out = ""
    if level >= 1:
        out += f'<circle cx="{cx - 6}" cy="{cy}" r="4" fill="{RED}" {o(2)}/><circle cx="{cx + 4}" cy="{cy + 2}" r="4" fill="{RED}" {o(2)}/>'
    if level >= 2:
        out += star(cx + 14, cy - 8, 7, "#FFE45C")
    return out


# ---------- cakes ----------
def cake_body(cream, level, w=110):
    x0 = (120 - w) / 2
    body = (f'<rect x="{x0}" y="40" width="{w}" height="42" rx="10" fill="{SPONGE}" {o()}/>'
            f'<line x1="{x0 + 6}" y1="62" x2="{x0 + w - 6}" y2="62" stroke="#C98B4F" stroke-width="4"/>')
    if cream:
        body += (f'<path d="M{x0} 48 Q{x0} 34 {x0 + 14} 34 L{x0 + w - 14} 34 Q{x0 + w} 34 {x0 + w} 48 '
                 f'Q{x0 + w * 0.8} 58 {x0 + w * 0.6} 50 Q{x0 + w * 0.4} 60 {x0 + w * 0.2} 50 Q{x0 + 8} 58 {x0} 48 Z" '
                 f'fill="{cream}" {o(4)}/>')
    return body + highlight(40, 46, 12, 4)


def cake_source(level):
    body = (f'<ellipse cx="60" cy="86" rx="56" ry="14" fill="#FFFFFF" {o()}/>' + cake_body(None, level) +
            cake_body(None, level, 70).replace('y="40"', 'y="6"').replace('y1="62" ', 'y1="28" ').replace('y2="62"', 'y2="28"')
            + badge(level, 104, 14) + sprinkle(level, 30, 20))
    return (120, 104, body)


def cake_plate(level):
    return (120, 90, cake_body(None, level) + badge(level, 104, 24))


def cream_source(color, level):
    body = (f'<path d="M20 96 L26 40 L94 40 L100 96 Z" fill="#FFFFFF" {o()}/>'
            f'<ellipse cx="60" cy="40" rx="34" ry="10" fill="{color}" {o(4)}/>'
            f'<path d="M46 38 Q60 10 74 38" fill="{color}" {o(4)}/>' + badge(level, 96, 16) + sprinkle(level, 40, 70))
    return (120, 104, body)


def cream_layer(color, level):
    body = (f'<path d="M5 48 Q5 34 19 34 L101 34 Q115 34 115 48 Q96 58 77 50 Q58 60 39 50 Q20 58 5 48 Z" '
            f'fill="{color}" {o(4)}/>' + sprinkle(level, 60, 40))
    return (120, 90, body)


def gift(cx, cy, s=1.0):
    w = 26 * s
    return (f'<rect x="{cx - w / 2:.0f}" y="{cy - w / 2:.0f}" width="{w:.0f}" height="{w:.0f}" rx="3" fill="{RED}" {o(3)}/>'
            f'<rect x="{cx - 3:.0f}" y="{cy - w / 2:.0f}" width="6" height="{w:.0f}" fill="#FFE45C" stroke="none"/>'
            f'<path d="M{cx - 8:.0f} {cy - w / 2 - 6:.0f} q8 6 8 6 q0 0 8 -6" fill="none" stroke="#FFE45C" stroke-width="4"/>')


def tree(cx, cy, s=1.0):
    return (f'<path d="M{cx} {cy - 22 * s:.0f} L{cx + 16 * s:.0f} {cy + 10 * s:.0f} L{cx - 16 * s:.0f} {cy + 10 * s:.0f} Z" '
            f'fill="{GREEN}" {o(3)}/><rect x="{cx - 3}" y="{cy + 10 * s:.0f}" width="6" height="{8 * s:.0f}" fill="{CHOCO}" {o(2)}/>'
            + star(cx, cy - 22 * s, 6 * s, "#FFE45C"))


def gingerbread(cx, cy, s=1.0):
    return (f'<circle cx="{cx}" cy="{cy - 12 * s:.0f}" r="{8 * s:.0f}" fill="{GINGER}" {o(3)}/>'
            f'<path d="M{cx - 16 * s:.0f} {cy - 2 * s:.0f} L{cx + 16 * s:.0f} {cy - 2 * s:.0f} L{cx + 10 * s:.0f} {cy + 4 * s:.0f} '
            f'L{cx + 12 * s:.0f} {cy + 18 * s:.0f} L{cx} {cy + 10 * s:.0f} L{cx - 12 * s:.0f} {cy + 18 * s:.0f} '
            f'L{cx - 10 * s:.0f} {cy + 4 * s:.0f} Z" fill="{GINGER}" {o(3)}/>'
            f'<circle cx="{cx}" cy="{cy + 2 * s:.0f}" r="2" fill="{SNOW}" stroke="none"/>')


def snowman(cx, cy, s=1.0):
    return (f'<circle cx="{cx}" cy="{cy + 6 * s:.0f}" r="{12 * s:.0f}" fill="{SNOW}" {o(3)}/>'
            f'<circle cx="{cx}" cy="{cy - 12 * s:.0f}" r="{8 * s:.0f}" fill="{SNOW}" {o(3)}/>'
            f'<path d="M{cx} {cy - 12 * s:.0f} l7 2 l-7 2 Z" fill="#FF9F1C" stroke="none"/>'
            f'<rect x="{cx - 8 * s:.0f}" y="{cy - 4 * s:.0f}" width="{16 * s:.0f}" height="4" fill="{RED}" stroke="none"/>')


def wreath(cx, cy):
    """A door wreath for the dining-room wall: a green ring, baubles and a red bow at the bottom."""
    baubles = "".join(f'<circle cx="{cx + x}" cy="{cy + y}" r="7" fill="{c}" {o(3)}/>'
                      for x, y, c in ((-40, -22, RED), (0, -46, "#FFE45C"), (40, -22, RED), (-38, 24, "#FFE45C"), (38, 24, RED)))
    return (f'<circle cx="{cx}" cy="{cy}" r="46" fill="none" stroke="{OUT}" stroke-width="34"/>'
            f'<circle cx="{cx}" cy="{cy}" r="46" fill="none" stroke="{GREEN}" stroke-width="24"/>'
            + highlight(cx - 26, cy - 30, 12, 6) + baubles +
            f'<path d="M{cx} {cy + 46} l-26 -14 l0 28 Z" fill="{RED}" {o(3)}/><path d="M{cx} {cy + 46} l26 -14 l0 28 Z" fill="{RED}" {o(3)}/>'
            f'<path d="M{cx - 4} {cy + 50} l-12 30 M{cx + 4} {cy + 50} l12 30" fill="none" stroke="{RED}" stroke-width="8"/>'
            f'<circle cx="{cx}" cy="{cy + 46}" r="8" fill="{RED}" {o(3)}/>')


def dressed_tree(cx, base):
    """A tall Christmas tree in the dining room's corner, its foot behind the counter, with gifts."""
    tiers = "".join(f'<path d="M{cx} {base - top} L{cx + half} {base - bottom} L{cx - half} {base - bottom} Z" fill="{GREEN}" {o()}/>'
                    for top, bottom, half in ((330, 200, 80), (260, 120, 105), (190, 40, 130)))
    baubles = "".join(f'<circle cx="{cx + x}" cy="{base - y}" r="9" fill="{c}" {o(3)}/>'
                      for x, y, c in ((-30, 230, RED), (28, 215, "#FFE45C"), (-55, 150, "#4DA3FF"), (50, 140, RED),
                                      (0, 165, "#FFE45C"), (-85, 65, RED), (-20, 80, "#4DA3FF"), (45, 70, "#FFE45C"), (95, 55, RED)))
    return (f'<rect x="{cx - 16}" y="{base - 44}" width="32" height="44" fill="{CHOCO}" {o()}/>' + tiers
            + highlight(cx - 30, base - 250, 14, 8) + baubles + star(cx, base - 336, 24, "#FFE45C")
            + gift(cx - 118, base - 22, 1.8) + gift(cx + 112, base - 26, 2.0))


CANDIES = {"gift": gift, "tree": tree, "gingerbread": gingerbread, "snowman": snowman}
# Where each candy sits on a cake: the gift and tree group on the right, the other group on the left,
# so two candies of different groups never hide each other.
CANDY_SPOT = {"gift": (80, 28), "tree": (80, 26), "gingerbread": (40, 30), "snowman": (40, 30)}


def candy_source(name, level):
    draw = CANDIES[name]
    body = (f'<rect x="8" y="52" width="104" height="46" rx="12" fill="#F7E6D0" {o()}/>'
            + draw(38, 60) + draw(80, 62) + badge(level, 104, 16) + sprinkle(level, 20, 24))
    return (120, 104, body)


def candy_layer(name, level):
    x, y = CANDY_SPOT[name]
    return (120, 90, CANDIES[name](x, y) + (star(x + 14, y - 18, 5, "#FFE45C") if level == 2 else "")
            + (f'<circle cx="{x - 14}" cy="{y - 14}" r="3" fill="#E0833A" stroke="none"/>' if level >= 1 else ""))


# ---------- fish ----------
def fish_shape(fill, cx=60, cy=40, s=1.0):
    rx, ry = 38 * s, 16 * s
    return (f'<path d="M{cx + rx - 4:.0f} {cy} L{cx + rx + 20 * s:.0f} {cy - 14 * s:.0f} L{cx + rx + 14 * s:.0f} {cy} '
            f'L{cx + rx + 20 * s:.0f} {cy + 14 * s:.0f} Z" fill="{fill}" {o(4)}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{fill}" {o(4)}/>'
            f'<circle cx="{cx - rx * 0.6:.0f}" cy="{cy - 4 * s:.0f}" r="{3.5 * s:.1f}" fill="{OUT}" stroke="none"/>')


def fish(state, level):
    fill = {"raw": FISH_RAW, "cooked": FISH_COOKED, "burnt": FISH_BURNT, "plate": FISH_COOKED}[state]
    body = fish_shape(fill, 56, 40)
    if state in ("cooked", "plate"):
        body += "".join(f'<line x1="{x}" y1="30" x2="{x + 8}" y2="50" stroke="#8B4A2B" stroke-width="4"/>' for x in (40, 54, 68))
    if state == "burnt":
        body += '<path d="M40 36 l10 6 l-4 8 M66 32 l8 8" fill="none" stroke="#1E120B" stroke-width="3"/>'
    if state != "burnt":
        body += badge(level, 108, 14) + sprinkle(level, 26, 62)
    return (124, 80, body)


def fish_source(level):
    body = (f'<rect x="6" y="30" width="112" height="66" rx="14" fill="#CFE8F7" {o()}/>'
            + fish_shape(FISH_RAW, 54, 50, 0.8) + fish_shape(FISH_RAW, 62, 74, 0.8) + badge(level, 106, 22))
    return (124, 104, body)


def long_dish(level, rim="#FFFFFF"):
    t = trim(level)
    body = f'<ellipse cx="70" cy="50" rx="66" ry="36" fill="{rim}" {o()}/><ellipse cx="70" cy="50" rx="48" ry="24" fill="#F2F4F7" stroke="#C9CED6" stroke-width="3"/>'
    if t:
        body += f'<ellipse cx="70" cy="50" rx="58" ry="30" fill="none" stroke="{t}" stroke-width="4"/>'
    if level == 2:
        body += star(122, 24, 8)
    return (140, 100, body)


def onion_layer(level):
    return (124, 80, "".join(f'<ellipse cx="{x}" cy="36" rx="10" ry="7" fill="none" stroke="#B07CC6" stroke-width="4"/>'
                             for x in (40, 58, 76)) + (star(92, 26, 5, "#FFE45C") if level == 2 else ""))


def lemon_sauce_layer(level):
    return (124, 80, f'<path d="M28 46 Q44 30 60 44 Q76 58 90 40" fill="none" stroke="{LEMON}" stroke-width="8"/>'
            f'<path d="M28 46 Q44 30 60 44 Q76 58 90 40" fill="none" stroke="#F2B705" stroke-width="2"/>'
            + (f'<circle cx="92" cy="40" r="5" fill="{LEAF}" {o(2)}/>' if level >= 1 else "")
            + (star(30, 30, 5, "#FFE45C") if level == 2 else ""))


def onion_source(level):
    body = (f'<ellipse cx="60" cy="72" rx="50" ry="26" fill="#FFF4E0" {o()}/>'
            f'<path d="M60 24 Q86 40 80 66 Q60 84 40 66 Q34 40 60 24 Z" fill="{ONION}" {o(4)}/>'
            f'<path d="M60 24 L60 10" stroke="{LEAF}" stroke-width="5"/>' + badge(level, 102, 16))
    return (120, 104, body)


def lemon_sauce_source(level):
    body = (f'<rect x="40" y="26" width="40" height="70" rx="10" fill="{LEMON}" {o()}/>'
            f'<rect x="50" y="8" width="20" height="20" rx="4" fill="#F2B705" {o(4)}/>'
            f'<circle cx="60" cy="62" r="12" fill="#FFF4E0" {o(3)}/>' + badge(level, 100, 18) + sprinkle(level, 24, 80))
    return (120, 104, body)


def fish_stove(level):
    t = trim(level) or DARK
    body = (f'<rect x="8" y="24" width="114" height="80" rx="12" fill="{METAL}" {o()}/>'
            + "".join(f'<line x1="{x}" y1="34" x2="{x}" y2="94" stroke="{DARK}" stroke-width="5"/>' for x in (30, 50, 70, 90, 110))
            + f'<rect x="8" y="100" width="114" height="14" rx="6" fill="{t}" {o(4)}/>')
    if level == 2:
        body += star(112, 18, 9)
    return (130, 120, body)


# ---------- soup ----------
def bowl(fill, level):
    t = trim(level)
    body = (f'<path d="M8 34 Q60 40 112 34 Q108 84 60 88 Q12 84 8 34 Z" fill="#FFFFFF" {o()}/>'
            f'<ellipse cx="60" cy="34" rx="52" ry="12" fill="{fill}" {o(4)}/>')
    if t:
        body += f'<path d="M14 56 Q60 64 106 56" fill="none" stroke="{t}" stroke-width="5"/>'
    if level == 2:
        body += star(100, 70, 8)
    return body


def soup(state, level):
    fill = {"raw": "#F6D7A7", "cooked": SOUP, "burnt": SOUP_BURNT, "plate": SOUP}[state]
    return (120, 96, bowl(fill, level))


def soup_source(level):
    body = (f'<rect x="14" y="30" width="92" height="66" rx="12" fill="{METAL}" {o()}/>'
            f'<ellipse cx="60" cy="30" rx="46" ry="10" fill="#F6D7A7" {o(4)}/>'
            f'<path d="M60 30 L82 4" stroke="{CHOCO}" stroke-width="6"/>' + badge(level, 100, 60))
    return (120, 104, body)


def soup_pot(level):
    t = trim(level) or DARK
    body = (f'<rect x="14" y="30" width="102" height="74" rx="14" fill="{DARK}" {o()}/>'
            f'<rect x="2" y="44" width="16" height="12" rx="4" fill="{t}" {o(3)}/><rect x="112" y="44" width="16" height="12" rx="4" fill="{t}" {o(3)}/>'
            f'<ellipse cx="65" cy="30" rx="50" ry="10" fill="{METAL}" {o(4)}/>')
    if level == 2:
        body += star(65, 70, 10)
    return (130, 120, body)


def soup_dish(level):
    t = trim(level)
    body = f'<ellipse cx="65" cy="58" rx="60" ry="28" fill="#FFFFFF" {o()}/>'
    if t:
        body += f'<ellipse cx="65" cy="58" rx="50" ry="22" fill="none" stroke="{t}" stroke-width="4"/>'
    return (130, 96, body)


def potatoes_layer(level):
    body = "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="7" fill="{POTATO}" {o(3)}/>' for x, y in ((44, 32), (60, 36), (76, 31)))
    return (120, 96, body + (star(90, 24, 5, "#FFE45C") if level == 2 else ""))


def sauce_layer(level):
    body = f'<path d="M30 34 Q45 24 60 34 Q75 44 90 32" fill="none" stroke="{SAUCE}" stroke-width="8"/>'
    return (120, 96, body + (f'<circle cx="60" cy="30" r="4" fill="#FFF4E0" stroke="none"/>' if level >= 1 else ""))


def leaf_layer(level):
    body = f'<path d="M64 16 Q86 20 78 40 Q58 42 64 16 Z" fill="{LEAF}" {o(3)}/><path d="M66 20 L76 36" stroke="#3C8C30" stroke-width="2"/>'
    return (120, 96, body + (star(50, 22, 5, "#FFE45C") if level == 2 else ""))


def tub_source(draw, level):
    body = (f'<path d="M14 44 L22 98 L98 98 L106 44 Z" fill="#FFF4E0" {o()}/>' + draw + badge(level, 102, 16))
    return (120, 104, body)


# ---------- juice ----------
def juice(level):
    t = trim(level)
    body = (f'<path d="M10 10 L50 10 L44 88 L16 88 Z" fill="#E8F4FA" {o(4)}/>'
            f'<path d="M13 30 L47 30 L44 84 L16 84 Z" fill="{JUICE}" stroke="none"/>'
            f'<circle cx="46" cy="12" r="9" fill="{LEMON}" {o(3)}/>')
    if t:
        body += f'<rect x="14" y="70" width="32" height="6" fill="{t}" stroke="none"/>'
    if level == 2:
        body += star(16, 18, 7)
    return (60, 96, body)


def juice_machine(level):
    t = trim(level) or SHADE
    body = (f'<rect x="10" y="10" width="110" height="150" rx="16" fill="{RED}" {o()}/>'
            f'<rect x="26" y="24" width="78" height="60" rx="10" fill="#FFE0B0" {o(4)}/>'
            f'<circle cx="50" cy="54" r="14" fill="{JUICE}" {o(3)}/><circle cx="80" cy="54" r="14" fill="{LEMON}" {o(3)}/>'
            f'<rect x="56" y="84" width="18" height="26" fill="{METAL}" {o(3)}/>'
            f'<rect x="10" y="150" width="110" height="30" rx="8" fill="{t}" {o()}/>'
            f'<path d="M10 26 Q65 0 120 26" fill="none" stroke="{SNOW}" stroke-width="8"/>')
    if level == 2:
        body += star(100, 120, 10)
    return (130, 190, body)


def main():
    for level in range(3):
        write(A, f"cake_source_{level}", *cake_source(level))
        for state in ("raw", "cooked", "burnt", "plate"):
            write(A, f"cake_{state}_{level}", *cake_plate(level))
            write(A, f"fish_{state}_{level}", *fish(state, level))
            write(A, f"soup_{state}_{level}", *soup(state, level))
        write(A, f"cake_dish_{level}", *long_dish(level, "#FFFFFF"))
        write(A, f"fish_dish_{level}", *long_dish(level, "#DDEFF5"))
        write(A, f"soup_dish_{level}", *soup_dish(level))
        write(A, f"fish_source_{level}", *fish_source(level))
        write(A, f"soup_source_{level}", *soup_source(level))
        write(A, f"fish_stove_{level}", *fish_stove(level))
        write(A, f"soup_pot_{level}", *soup_pot(level))
        write(A, f"chocolate_source_{level}", *cream_source(CHOCO, level))
        write(A, f"chocolate_plate_{level}", *cream_layer(CHOCO, level))
        write(A, f"blue_cream_source_{level}", *cream_source(BLUE, level))
        write(A, f"blue_cream_plate_{level}", *cream_layer(BLUE, level))
        for name in CANDIES:
            write(A, f"{name}_source_{level}", *candy_source(name, level))
            write(A, f"{name}_plate_{level}", *candy_layer(name, level))
        write(A, f"onion_source_{level}", *onion_source(level))
        write(A, f"onion_plate_{level}", *onion_layer(level))
        write(A, f"lemon_sauce_source_{level}", *lemon_sauce_source(level))
        write(A, f"lemon_sauce_plate_{level}", *lemon_sauce_layer(level))
        write(A, f"potatoes_source_{level}", *tub_source(potatoes_layer(0)[2].replace('cy="3', 'cy="6'), level))
        write(A, f"potatoes_plate_{level}", *potatoes_layer(level))
        write(A, f"sauce_source_{level}", *tub_source(f'<ellipse cx="60" cy="46" rx="44" ry="10" fill="{SAUCE}" {o(4)}/>', level))
        write(A, f"sauce_plate_{level}", *sauce_layer(level))
        write(A, f"green_leaf_source_{level}", *tub_source(leaf_layer(0)[2].replace("M64 16", "M50 40").replace("M66 20", "M52 44"), level))
        write(A, f"green_leaf_plate_{level}", *leaf_layer(level))
        write(A, f"juice_{level}", *juice(level))
        write(A, f"juice_machine_{level}", *juice_machine(level))
    # Order pictures of the two creamed cakes: the cake with its cream, drawn under the candies.
    write(A, "order_cake_chocolate", 120, 90, cake_body(CHOCO, 0))
    write(A, "order_cake_blue", 120, 90, cake_body(BLUE, 0))
    write(A, "glass_spot", 64, 60, f'<ellipse cx="32" cy="40" rx="28" ry="12" fill="#E8F4FA" {o(4)}/>')
    write(A, "lock", 60, 70, f'<rect x="8" y="30" width="44" height="36" rx="6" fill="#FFD25C" {o(4)}/>'
                             f'<path d="M18 30 V20 Q30 2 42 20 V30" fill="none" stroke="{OUT}" stroke-width="6"/>')
    snow = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.9" stroke="none"/>'
                   for x, y, r in ((120, 120, 8), (400, 80, 6), (700, 160, 9), (1000, 90, 7), (1300, 140, 8), (1600, 70, 6), (1800, 180, 9)))
    write(A, "room", 1920, 1080, '<rect x="0" y="0" width="1920" height="1080" fill="#F3F7FB" stroke="none"/>'
          '<rect x="660" y="60" width="600" height="300" rx="20" fill="#CFE8F7" stroke="#6B2A20" stroke-width="12"/>'
          '<path d="M660 320 Q960 270 1260 320 L1260 360 L660 360 Z" fill="#FFFFFF" stroke="none"/>' + snow +
          '<path d="M0 40 Q160 90 320 40 Q480 90 640 40" fill="none" stroke="#3C9A4A" stroke-width="18"/>'
          '<path d="M1280 40 Q1440 90 1600 40 Q1760 90 1920 40" fill="none" stroke="#3C9A4A" stroke-width="18"/>'
          + "".join(f'<circle cx="{x}" cy="62" r="10" fill="{c}" stroke="none"/>'
                    for x, c in ((160, RED), (480, "#FFE45C"), (1440, RED), (1760, "#FFE45C")))
          # Wreaths either side of the window and a dressed tree in the far corner, behind the counter.
          + wreath(450, 200) + wreath(1470, 200) + dressed_tree(1790, 636)
          + '<rect x="0" y="700" width="1920" height="380" fill="#C98F5E" stroke="none"/>')
    write(A, "counter", 1920, 420, '<rect x="0" y="0" width="1920" height="420" fill="#8E3B2E" stroke="none"/>'
          '<rect x="0" y="0" width="1920" height="26" fill="#6B2A20" stroke="none"/>'
          + "".join(f'<rect x="{x}" y="26" width="40" height="10" fill="#FFFFFF" stroke="none"/>' for x in range(0, 1920, 80)))


main()
