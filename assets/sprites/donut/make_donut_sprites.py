#!/usr/bin/env python3
"""Writes the donut-shop sprites (flat SVG) into assets/sprites/donut. Shares the outline, highlight,
star and upgrade marks of the breakfast script. Items are told apart by shape: a ring for a donut, a
drop of icing, a square pastry with a dome of cream, a grid for a wafer, a tall glass for a milkshake.
Run it from anywhere; an optional argument names another sprites folder."""
import math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "breakfast"))
import make_kitchen_sprites as k  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)
k.ROOT = ROOT
o, star, highlight, badge, trim, write = k.o, k.star, k.highlight, k.badge, k.trim, k.write
METAL, SHADE, DARK, OUT = k.METAL, k.METAL_SHADE, k.METAL_DARK, k.OUT

DOUGH_RAW, DOUGH_COOKED, DOUGH_BURNT = "#F7E3B5", "#D9954A", "#4A2E1F"
PASTRY_RAW, PASTRY_COOKED, PASTRY_BURNT = "#FBEBC8", "#E7B562", "#3E2A1C"
CHOCO, STRAW, CREAM, JELLY, COCONUT = "#6B3B22", "#FF8FB1", "#FFFDF5", "#D7263D", "#FFFFFF"
SPRINKLE_COLOURS = ["#3FA7F5", "#FFD23F", "#5BBF4A", "#FFFFFF", "#A25BD6"]
MILK, WAFER, WAFER_DARK, PINK = "#FFB3CF", "#E8B35C", "#B7812F", "#E98AAE"
LEVEL_TINT = {0: None, 1: k.COPPER, 2: k.GOLD}


def ring(cx, cy, r, color, hole=0.42, sw=5):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}" {o(sw)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * hole:.1f}" fill="#FFF7EC" {o(sw)}/>')


def icing(cx, cy, r, color):
    """A wavy icing ring on a donut: a drip edge outside, the hole kept."""
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        rr = r * (0.92 if i % 2 else 1.0)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a) * 0.8:.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{color}" {o(4)}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.46:.1f}" ry="{r * 0.37:.1f}" fill="#FFF7EC" {o(4)}/>')


def sprinkles(cx, cy, r):
    body = ""
    for i in range(12):
        a = 2 * math.pi * i / 12 + 0.3
        rr = r * (0.62 if i % 2 else 0.8)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.8
        body += (f'<line x1="{x - 4:.1f}" y1="{y - 2:.1f}" x2="{x + 4:.1f}" y2="{y + 2:.1f}" '
                 f'stroke="{SPRINKLE_COLOURS[i % 5]}" stroke-width="5"/>')
    return body


def donut_top(state, level):
    color = {"raw": DOUGH_RAW, "cooked": DOUGH_COOKED, "burnt": DOUGH_BURNT, "plate": DOUGH_COOKED}[state]
    body = (f'<ellipse cx="50" cy="40" rx="44" ry="34" fill="{color}" {o()}/>'
            f'<ellipse cx="50" cy="40" rx="17" ry="13" fill="#FFF7EC" {o()}/>')
    if state != "burnt":
        body += highlight(32, 24, 10, 4)
    if state == "burnt":
        body += '<path d="M20 30 l10 6 M66 50 l8 -8" fill="none" stroke="#1E120B" stroke-width="3"/>'
    body += badge(level, 86, 12) if state in ("raw", "plate") else ""
    return (100, 80, body)


def pastry(state, level):
    color = {"raw": PASTRY_RAW, "cooked": PASTRY_COOKED, "burnt": PASTRY_BURNT, "plate": PASTRY_COOKED}[state]
    body = (f'<rect x="10" y="26" width="80" height="46" rx="10" fill="{color}" {o()}/>'
            f'<path d="M18 40 L82 40 M18 56 L82 56" fill="none" stroke="{OUT}" stroke-width="3" opacity="0.5"/>')
    if state != "burnt":
        body += highlight(28, 34, 10, 4)
    body += badge(level, 86, 14) if state in ("raw", "plate") else ""
    return (100, 80, body)


def cream_layer(level):
    # A dome of white cream on the pastry.
    body = f'<path d="M16 44 Q20 6 50 8 Q80 6 84 44 Z" fill="{CREAM}" {o()}/>' + highlight(40, 20, 10, 4)
    return (100, 80, body + badge(level, 86, 14))


def jelly_layer(level):
    body = f'<ellipse cx="50" cy="20" rx="18" ry="12" fill="{JELLY}" {o(4)}/>' + highlight(44, 15, 6, 3)
    return (100, 80, body + badge(level, 76, 10))


def coconut_layer(level):
    body = "".join(f'<rect x="{24 + (i * 13) % 52}" y="{14 + (i * 7) % 20}" width="7" height="4" rx="2" '
                   f'fill="{COCONUT}" stroke="#B9A58A" stroke-width="1.5"/>' for i in range(10))
    return (100, 80, body + badge(level, 86, 14))


def donut_icing_layer(color, level):
    body = icing(50, 40, 38, color) + highlight(30, 22, 9, 3)
    return (100, 80, body + badge(level, 86, 12))


def sprinkles_layer(level):
    return (100, 80, sprinkles(50, 40, 36) + badge(level, 86, 12))


def jar(color, mark, level):
    """An add-on source: a jar with a coloured fill and the topping's mark on its label."""
    body = (f'<rect x="18" y="18" width="84" height="84" rx="16" fill="#FFFFFF" {o()}/>'
            f'<rect x="24" y="44" width="72" height="52" rx="10" fill="{color}" stroke="none"/>'
            f'<rect x="14" y="8" width="92" height="18" rx="8" fill="{PINK}" {o()}/>' + mark)
    t = trim(level)
    if t:
        body += f'<rect x="30" y="100" width="60" height="6" rx="3" fill="{t}" stroke="none"/>'
    return (120, 110, body + highlight(34, 36, 8, 4) + badge(level, 100, 22))


def dough_tray(top, level):
    body = f'<rect x="6" y="40" width="118" height="60" rx="14" fill="{METAL}" {o()}/>' + top
    t = trim(level)
    if t:
        body += f'<rect x="30" y="92" width="70" height="6" rx="3" fill="{t}" stroke="none"/>'
    return (130, 110, body + badge(level, 116, 22))


def fryer(level):
    oil = {0: "#F4C542", 1: "#F6CF5A", 2: "#FAD96E"}[level]
    body = (f'<rect x="8" y="30" width="124" height="74" rx="16" fill="{METAL}" {o()}/>'
            f'<ellipse cx="70" cy="52" rx="52" ry="18" fill="{oil}" {o(4)}/>'
            f'<path d="M18 30 L4 12 M122 30 L136 12" fill="none" {o(6)}/>')
    t = trim(level)
    if t:
        body += f'<rect x="40" y="88" width="60" height="8" rx="4" fill="{t}" stroke="none"/>'
    if level == 2:
        body += star(70, 92, 10)
    return (140, 110, body + highlight(30, 40, 12, 4))


def oven(level):
    body = (f'<rect x="6" y="6" width="128" height="108" rx="16" fill="{METAL}" {o()}/>'
            f'<rect x="18" y="22" width="104" height="70" rx="10" fill="#3A2A22" {o(4)}/>'
            f'<circle cx="30" cy="104" r="5" fill="#E84855" stroke="none"/><circle cx="110" cy="104" r="5" fill="{SHADE}" stroke="none"/>')
    t = trim(level)
    if t:
        body += f'<rect x="46" y="100" width="48" height="8" rx="4" fill="{t}" stroke="none"/>'
    if level == 2:
        body += star(70, 14, 8)
    return (140, 120, body)


def oven_door(closed, level):
    glass = "#FFB347" if closed else "none"
    if closed:
        body = (f'<rect x="6" y="10" width="108" height="74" rx="10" fill="{LEVEL_TINT[level] or DARK}" {o()}/>'
                f'<rect x="20" y="22" width="80" height="42" rx="8" fill="{glass}" opacity="0.85" {o(4)}/>'
                f'<rect x="36" y="70" width="48" height="8" rx="4" fill="{METAL}" {o(3)}/>')
    else:
        # Folded down under the opening.
        body = (f'<rect x="6" y="74" width="108" height="14" rx="6" fill="{LEVEL_TINT[level] or DARK}" {o(4)}/>'
                f'<rect x="36" y="78" width="48" height="6" rx="3" fill="{METAL}" stroke="none"/>')
    return (120, 90, body)


def dish(kind, level):
    rim = LEVEL_TINT[level] or "#C9CED6"
    if kind == "ring":
        body = (f'<ellipse cx="80" cy="54" rx="72" ry="40" fill="#FFFFFF" {o()}/>'
                f'<ellipse cx="80" cy="54" rx="54" ry="28" fill="#F2F4F7" stroke="{rim}" stroke-width="5"/>')
    else:
        body = (f'<rect x="8" y="18" width="144" height="72" rx="14" fill="#FFFFFF" {o()}/>'
                f'<rect x="22" y="30" width="116" height="48" rx="8" fill="#FFF3E6" stroke="{rim}" stroke-width="5"/>')
    if level == 2:
        body += star(148, 18, 9)
    return (160, 100, body + highlight(40, 30, 12, 4))


def milkshake_machine(level):
    body = (f'<rect x="14" y="10" width="102" height="196" rx="18" fill="{PINK}" {o()}/>'
            f'<rect x="28" y="30" width="74" height="44" rx="10" fill="#FFF4E0" {o(4)}/>'
            f'<path d="M45 52 h40" stroke="{MILK}" stroke-width="10"/>'
            f'<rect x="56" y="74" width="18" height="36" rx="6" fill="{METAL}" {o(4)}/>'
            f'<rect x="20" y="176" width="90" height="20" rx="8" fill="{SHADE}" {o(4)}/>')
    t = trim(level)
    if t:
        body += f'<rect x="30" y="16" width="70" height="8" rx="4" fill="{t}" stroke="none"/>'
    if level == 2:
        body += star(65, 140, 14)
    return (130, 210, body + highlight(34, 24, 8, 3))


def glass(content, level):
    cup = (f'<path d="M14 12 L56 12 L50 94 L20 94 Z" fill="{content}" {o()}/>' if content != "none"
           else f'<path d="M14 12 L56 12 L50 94 L20 94 Z" fill="#EAF6FF" opacity="0.6" {o()}/>')
    top = (f'<ellipse cx="35" cy="12" rx="22" ry="8" fill="#FFFFFF" {o(4)}/><rect x="40" y="-4" width="6" height="22" '
           f'fill="#E84855" stroke="none" transform="rotate(15 43 8)"/>' if content != "none" else "")
    body = cup + top + badge(level, 58, 80)
    return (70, 100, body)


def milkshake_fill(level):
    return (50, 70, f'<rect x="6" y="4" width="38" height="62" rx="6" fill="{MILK}" stroke="none"/>')


def milkshake_front(level):
    return (70, 100, '<path d="M20 20 L26 86" stroke="#FFFFFF" stroke-width="5" opacity="0.6"/>')


def waffle_iron(level):
    body = (f'<rect x="8" y="70" width="114" height="70" rx="14" fill="{DARK}" {o()}/>'
            f'<rect x="20" y="60" width="90" height="22" rx="8" fill="{METAL}" {o(4)}/>')
    t = trim(level)
    if t:
        body += f'<rect x="35" y="124" width="60" height="8" rx="4" fill="{t}" stroke="none"/>'
    if level == 2:
        body += star(65, 108, 11)
    return (130, 150, body)


def waffle_lid(closed, level):
    color = LEVEL_TINT[level] or METAL
    if closed:
        body = (f'<path d="M10 60 Q10 10 60 10 Q110 10 110 60 Z" fill="{color}" {o()}/>'
                f'<rect x="100" y="30" width="18" height="8" rx="4" fill="{OUT}" stroke="none"/>')
    else:
        body = (f'<path d="M20 30 Q20 2 60 0 Q100 2 100 30 Z" fill="{color}" {o()}/>'
                f'<path d="M28 50 h64 M28 60 h64 M44 42 v26 M60 42 v26 M76 42 v26" stroke="{WAFER_DARK}" stroke-width="4"/>')
    return (120, 70, body)


def wafer(level):
    body = f'<rect x="8" y="8" width="54" height="44" rx="6" fill="{WAFER}" {o()}/>'
    for i in range(1, 4):
        body += f'<line x1="{8 + i * 13.5:.1f}" y1="10" x2="{8 + i * 13.5:.1f}" y2="50" stroke="{WAFER_DARK}" stroke-width="3"/>'
        body += f'<line x1="10" y1="{8 + i * 11}" x2="60" y2="{8 + i * 11}" stroke="{WAFER_DARK}" stroke-width="3"/>'
    if level >= 1:
        body += f'<path d="M20 8 Q35 -2 50 8" fill="none" stroke="{LEVEL_TINT[level]}" stroke-width="5"/>'
    if level == 2:
        body += star(58, 10, 7)
    return (70, 60, body)


def wafer_spot():
    return (70, 60, f'<ellipse cx="35" cy="40" rx="32" ry="16" fill="#FFFFFF" {o(4)}/>')


def room():
    body = ""
    # Pink and white stripes up the wall, a mint window, a checked cream floor.
    for i in range(24):
        body += f'<rect x="{i * 80}" y="0" width="40" height="760" fill="#FFD0E1" opacity="0.6" stroke="none"/>'
    body += f'<rect x="520" y="150" width="880" height="300" rx="150" fill="#C8F1E4" {o()}/>'
    body += '<ellipse cx="700" cy="220" rx="90" ry="20" fill="#FFFFFF" opacity="0.3" stroke="none"/>'
    body += ring(960, 90, 46, DOUGH_COOKED) + icing(960, 90, 40, STRAW) + sprinkles(960, 90, 38)
    for r in range(4):
        for c in range(24):
            if (r + c) % 2:
                body += f'<rect x="{c * 80}" y="{800 + r * 70}" width="80" height="70" fill="#FFFFFF" opacity="0.45" stroke="none"/>'
    return (1920, 1080, body)


def counter():
    body = ('<rect x="0" y="0" width="1920" height="150" fill="#FFF4E0" stroke="none"/>'
            '<rect x="0" y="0" width="1920" height="16" fill="#E98AAE" stroke="none"/>'
            + "".join(f'<path d="M{x} 16 q20 30 40 0" fill="#FFB3CF" stroke="none"/>' for x in range(0, 1920, 40))
            + '<rect x="0" y="134" width="1920" height="16" fill="#C7628A" stroke="none"/>')
    return (1920, 150, body)


def main():
    A = "donut"
    for level in range(3):
        for state in ("raw", "cooked", "burnt", "plate"):
            write(A, f"donut_{state}_{level}", *donut_top(state, level))
            write(A, f"pastry_{state}_{level}", *pastry(state, level))
        write(A, f"donut_source_{level}", *dough_tray(ring(45, 52, 26, DOUGH_RAW) + ring(88, 58, 24, DOUGH_RAW), level))
        write(A, f"pastry_source_{level}",
              *dough_tray(f'<rect x="20" y="36" width="40" height="30" rx="6" fill="{PASTRY_RAW}" {o(4)}/>'
                          f'<rect x="68" y="40" width="40" height="30" rx="6" fill="{PASTRY_RAW}" {o(4)}/>', level))
        write(A, f"chocolate_plate_{level}", *donut_icing_layer(CHOCO, level))
        write(A, f"strawberry_plate_{level}", *donut_icing_layer(STRAW, level))
        write(A, f"sprinkles_plate_{level}", *sprinkles_layer(level))
        write(A, f"cream_plate_{level}", *cream_layer(level))
        write(A, f"jelly_plate_{level}", *jelly_layer(level))
        write(A, f"coconut_plate_{level}", *coconut_layer(level))
        write(A, f"chocolate_source_{level}", *jar(CHOCO, f'<path d="M48 60 q12 -16 24 0 q-12 22 -24 0z" fill="#8B5A3C" {o(3)}/>', level))
        write(A, f"strawberry_source_{level}", *jar(STRAW, f'<path d="M60 82 L44 58 Q60 46 76 58 Z" fill="#E84855" {o(3)}/>', level))
        write(A, f"sprinkles_source_{level}", *jar("#FFF4E0", sprinkles(60, 70, 22), level))
        write(A, f"cream_source_{level}", *jar(CREAM, f'<path d="M44 78 Q46 52 60 50 Q74 52 76 78 Z" fill="#FFFFFF" {o(3)}/>', level))
        write(A, f"jelly_source_{level}", *jar(JELLY, f'<ellipse cx="60" cy="70" rx="14" ry="10" fill="#FF5A6E" {o(3)}/>', level))
        write(A, f"coconut_source_{level}", *jar("#F3EEE6", f'<circle cx="60" cy="70" r="16" fill="#7A4B24" {o(3)}/>'
                                                 f'<circle cx="60" cy="70" r="9" fill="#FFFFFF" stroke="none"/>', level))
        write(A, f"fryer_{level}", *fryer(level))
        write(A, f"oven_{level}", *oven(level))
        write(A, f"oven_door_open_{level}", *oven_door(False, level))
        write(A, f"oven_door_closed_{level}", *oven_door(True, level))
        write(A, f"ring_dish_{level}", *dish("ring", level))
        write(A, f"pastry_dish_{level}", *dish("tray", level))
        write(A, f"milkshake_machine_{level}", *milkshake_machine(level))
        write(A, f"milkshake_{level}", *glass(MILK, level))
        write(A, f"milkshake_empty_{level}", *glass("none", level))
        write(A, f"milkshake_fill_{level}", *milkshake_fill(level))
        write(A, f"milkshake_front_{level}", *milkshake_front(level))
        write(A, f"waffle_iron_{level}", *waffle_iron(level))
        write(A, f"waffle_lid_open_{level}", *waffle_lid(False, level))
        write(A, f"waffle_lid_closed_{level}", *waffle_lid(True, level))
        write(A, f"wafer_{level}", *wafer(level))
    write(A, "wafer_spot", *wafer_spot())
    write(A, "room", *room())
    write(A, "counter", *counter())


if __name__ == "__main__":
    main()
