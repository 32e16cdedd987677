#!/usr/bin/env python3
"""Writes the seafood-restaurant sprites (flat SVG): assets/sprites/seafood. Shares the outline,
highlight, star and upgrade marks of the breakfast script. Run it from anywhere; an optional
argument names another sprites folder."""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "breakfast"))
import make_kitchen_sprites as k  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)
k.ROOT = ROOT
o, star, highlight, badge, trim, write = k.o, k.star, k.highlight, k.badge, k.trim, k.write
METAL, SHADE, DARK, OUT = k.METAL, k.METAL_SHADE, k.METAL_DARK, k.OUT

FISH_RAW, FISH_COOKED, FISH_BURNT = "#9CC7E0", "#E0A45B", "#4A3325"
LOBSTER_RAW, LOBSTER_COOKED, LOBSTER_BURNT = "#5E6F8F", "#E2432F", "#3B2418"
LEMON, LEMON_RIND, HERB, HERB_DARK = "#FFE45C", "#F2B705", "#5BBF4A", "#3C8C30"
ASPARAGUS, ASPARAGUS_TIP, VINEGAR = "#7CC35A", "#4F8F3A", "#7B2D4B"
WINE, GLASS, SALAD_RED, SALAD_ORANGE = "#8E1F3F", "#E8F4FA", "#E8424F", "#FF9F1C"
SMOKE = ('<circle cx="{x}" cy="{y}" r="9" fill="#9AA5B1" opacity="0.8" stroke="none"/>'
         '<circle cx="{x2}" cy="{y2}" r="7" fill="#9AA5B1" opacity="0.7" stroke="none"/>')


def cracks(x, y):
    return (f'<path d="M{x} {y} l10 6 l-4 8 M{x + 30} {y - 4} l8 8 l-3 7" fill="none" stroke="#1E120B" stroke-width="3"/>'
            + SMOKE.format(x=x + 4, y=y - 22, x2=x + 24, y2=y - 30))


def grill_lines(x0, x1, y0, y1, color, n=3):
    step = (x1 - x0) / (n + 1)
    return "".join(f'<line x1="{x0 + step * (i + 1) - 5:.0f}" y1="{y0}" x2="{x0 + step * (i + 1) + 5:.0f}" y2="{y1}" '
                   f'stroke="{color}" stroke-width="4"/>' for i in range(n))


# ---------------- fish: an oval body with a forked tail ----------------
def fish_shape(fill, cx=62, cy=34, s=1.0):
    rx, ry = 40 * s, 18 * s
    tail = (f'<path d="M{cx + rx - 4:.0f} {cy} L{cx + rx + 24 * s:.0f} {cy - 16 * s:.0f} '
            f'L{cx + rx + 18 * s:.0f} {cy} L{cx + rx + 24 * s:.0f} {cy + 16 * s:.0f} Z" fill="{fill}" {o(4)}/>')
    body = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{fill}" {o(4)}/>'
    eye = f'<circle cx="{cx - rx * 0.6:.0f}" cy="{cy - 4 * s:.0f}" r="{4 * s:.0f}" fill="{OUT}" stroke="none"/>'
    return tail + body + eye


def fish(state, level):
    fill = {"raw": FISH_RAW, "cooked": FISH_COOKED, "burnt": FISH_BURNT}[state]
    body = fish_shape(fill)
    if state == "raw":
        body += "".join(f'<path d="M{x} 26 q6 8 0 16" fill="none" stroke="#6A9BB8" stroke-width="3"/>' for x in (52, 64, 76))
    if state == "cooked":
        body += grill_lines(36, 92, 20, 48, "#8B4A2B")
    if state == "burnt":
        body += cracks(44, 30)
    if state != "burnt":
        body += badge(level, 112, 14) + highlight(46, 26, 10, 4)
    return (130, 68, body)


def fish_layer(level):
    body = fish_shape(FISH_COOKED) + grill_lines(36, 92, 20, 48, "#8B4A2B") + badge(level, 112, 14)
    return (130, 68, body)


def fish_source(level):
    body = (f'<rect x="6" y="30" width="118" height="70" rx="14" fill="#7FC8E8" {o()}/>'
            f'<rect x="14" y="38" width="102" height="20" rx="8" fill="#FFFFFF" opacity="0.5" stroke="none"/>')
    body += fish_shape(FISH_RAW, 58, 44, 0.85) + fish_shape(FISH_RAW, 66, 70, 0.85)
    body += badge(level, 112, 22)
    return (130, 110, body)


# ---------------- lobster: a segmented body with two claws ----------------
def lobster_shape(fill, cx=65, cy=40, s=1.0):
    body = ""
    for side in (-1, 1):
        x = cx + side * 40 * s
        body += (f'<line x1="{cx + side * 14 * s:.0f}" y1="{cy - 4:.0f}" x2="{x:.0f}" y2="{cy - 14 * s:.0f}" stroke="{OUT}" stroke-width="4"/>'
                 f'<path d="M{x - 10 * s:.0f} {cy - 14 * s:.0f} q{10 * s:.0f} -{18 * s:.0f} {20 * s:.0f} 0 '
                 f'l-{6 * s:.0f} 4 l-{4 * s:.0f} -6 l-{4 * s:.0f} 6 Z" fill="{fill}" {o(4)}/>')
    for i in range(3):
        body += (f'<ellipse cx="{cx}" cy="{cy + (i * 10 - 6) * s:.0f}" rx="{(18 - i * 3) * s:.0f}" ry="{8 * s:.0f}" '
                 f'fill="{fill}" {o(4)}/>')
    body += f'<path d="M{cx - 10 * s:.0f} {cy + 22 * s:.0f} L{cx} {cy + 32 * s:.0f} L{cx + 10 * s:.0f} {cy + 22 * s:.0f} Z" fill="{fill}" {o(4)}/>'
    body += (f'<circle cx="{cx - 5 * s:.0f}" cy="{cy - 10 * s:.0f}" r="{3 * s:.0f}" fill="{OUT}" stroke="none"/>'
             f'<circle cx="{cx + 5 * s:.0f}" cy="{cy - 10 * s:.0f}" r="{3 * s:.0f}" fill="{OUT}" stroke="none"/>')
    return body


def lobster(state, level):
    fill = {"raw": LOBSTER_RAW, "cooked": LOBSTER_COOKED, "burnt": LOBSTER_BURNT}[state]
    body = lobster_shape(fill)
    if state == "cooked":
        body += '<path d="M55 36 h20 M57 46 h16" stroke="#A82A1C" stroke-width="3"/>'
    if state == "burnt":
        body += cracks(50, 36)
    if state != "burnt":
        body += badge(level, 116, 14) + highlight(58, 30, 6, 3)
    return (130, 80, body)


def lobster_layer(level):
    return (130, 80, lobster_shape(LOBSTER_COOKED) + badge(level, 116, 14))


def lobster_source(level):
    body = (f'<path d="M8 40 L122 40 L112 104 L18 104 Z" fill="#7A5A3C" {o()}/>'
            f'<path d="M16 52 h98 M20 70 h90 M24 88 h82" stroke="#5C4029" stroke-width="4"/>')
    body += lobster_shape(LOBSTER_RAW, 65, 34, 0.8) + badge(level, 112, 18)
    return (130, 110, body)


# ---------------- add-ons: each its own silhouette ----------------
def lemon_mark(cx, cy, s):
    return (f'<path d="M{cx - 22 * s:.0f} {cy} A{22 * s:.0f} {22 * s:.0f} 0 0 0 {cx + 22 * s:.0f} {cy} Z" fill="{LEMON}" {o(4)}/>'
            + "".join(f'<line x1="{cx}" y1="{cy}" x2="{cx + dx * s:.0f}" y2="{cy + dy * s:.0f}" stroke="{LEMON_RIND}" stroke-width="3"/>'
                      for dx, dy in ((-14, 12), (0, 18), (14, 12))))


def minies_mark(cx, cy, s):
    pts = ((-14, -4), (-4, 6), (8, -6), (16, 4), (0, -12), (-10, 10), (10, 12))
    return "".join(f'<rect x="{cx + dx * s - 4:.0f}" y="{cy + dy * s - 4:.0f}" width="8" height="8" rx="2" '
                   f'fill="{HERB if i % 2 else HERB_DARK}" {o(2)}/>' for i, (dx, dy) in enumerate(pts))


def asparagus_mark(cx, cy, s):
    body = ""
    for i, dx in enumerate((-12, 0, 12)):
        x = cx + dx * s
        body += (f'<line x1="{x - 16 * s:.0f}" y1="{cy + 10 * s:.0f}" x2="{x + 16 * s:.0f}" y2="{cy - 8 * s:.0f}" '
                 f'stroke="{ASPARAGUS}" stroke-width="{7 * s:.0f}"/>'
                 f'<ellipse cx="{x + 17 * s:.0f}" cy="{cy - 9 * s:.0f}" rx="{5 * s:.0f}" ry="{4 * s:.0f}" fill="{ASPARAGUS_TIP}" {o(2)}/>')
    return body


def vinegar_mark(cx, cy, s):
    return (f'<path d="M{cx - 24 * s:.0f} {cy} q{8 * s:.0f} -{12 * s:.0f} {16 * s:.0f} 0 t{16 * s:.0f} 0 t{16 * s:.0f} 0" '
            f'fill="none" stroke="{VINEGAR}" stroke-width="{6 * s:.0f}"/>'
            + "".join(f'<circle cx="{cx + dx * s:.0f}" cy="{cy + 10 * s:.0f}" r="{3 * s:.0f}" fill="{VINEGAR}" stroke="none"/>'
                      for dx in (-16, 0, 16)))


MARKS = {"lemon": lemon_mark, "minies": minies_mark, "asparagus": asparagus_mark, "vinegar": vinegar_mark}
BOWLS = {"lemon": "#FFF4E0", "minies": "#E8F5E0", "asparagus": "#E8F5E0", "vinegar": "#F5E6EE"}


def addon_source(kind, level):
    body = f'<ellipse cx="60" cy="72" rx="52" ry="30" fill="{BOWLS[kind]}" {o()}/>'
    if kind == "vinegar":
        body = (f'<rect x="42" y="20" width="36" height="76" rx="12" fill="{VINEGAR}" {o()}/>'
                f'<rect x="52" y="6" width="16" height="18" rx="4" fill="#7A4B24" {o(4)}/>')
    else:
        body += MARKS[kind](60, 62, 1.1)
    body += badge(level, 104, 20) + highlight(40, 60, 12, 5)
    return (120, 110, body)


def addon_layer(kind, level):
    return (80, 50, MARKS[kind](40, 26, 0.9) + badge(level, 68, 10))


# ---------------- stations ----------------
def fish_grill(level):
    body = (f'<rect x="8" y="40" width="134" height="70" rx="16" fill="{METAL}" {o()}/>'
            f'<rect x="20" y="28" width="110" height="42" rx="10" fill="{DARK}" {o()}/>'
            + "".join(f'<path d="M{26 + 16 * i} 34 l8 14 l-8 14" fill="none" stroke="#2E3540" stroke-width="4"/>' for i in range(6))
            + f'<circle cx="30" cy="92" r="8" fill="#4DA3FF" {o(3)}/><circle cx="120" cy="92" r="8" fill="{SHADE}" {o(3)}/>')
    if trim(level):
        body += f'<rect x="46" y="88" width="58" height="8" rx="4" fill="{trim(level)}" stroke="none"/>'
    if level == 2:
        body += star(75, 92, 11)
    return (150, 120, body + highlight(34, 48, 14, 5))


def lobster_pot(level):
    body = (f'<rect x="36" y="100" width="78" height="14" rx="6" fill="{DARK}" {o(4)}/>'
            f'<path d="M22 40 L128 40 L120 102 L30 102 Z" fill="{METAL}" {o()}/>'
            f'<rect x="14" y="30" width="122" height="16" rx="8" fill="{SHADE}" {o()}/>'
            f'<path d="M14 54 q-12 0 -10 12 M136 54 q12 0 10 12" fill="none" {o(5)}/>'
            '<path d="M40 26 q6 -10 0 -18 M74 26 q6 -10 0 -18 M108 26 q6 -10 0 -18" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.7"/>')
    if trim(level):
        body += f'<rect x="30" y="70" width="90" height="8" rx="4" fill="{trim(level)}" stroke="none"/>'
    if level == 2:
        body += star(75, 88, 10)
    return (150, 120, body + highlight(44, 56, 12, 5))


def fish_dish(level):
    """A long rectangular platter: the fish plate, square where the lobster plate is round."""
    rim = trim(level) or "#C9CED6"
    body = (f'<rect x="6" y="24" width="158" height="60" rx="14" fill="#FFFFFF" {o()}/>'
            f'<rect x="18" y="34" width="134" height="40" rx="8" fill="none" stroke="{rim}" stroke-width="4"/>')
    if level == 2:
        body += star(150, 30, 9)
    return (170, 100, body + highlight(30, 36, 12, 4))


def lobster_dish(level):
    """A round-ended oval platter with a wavy rim."""
    rim = trim(level) or "#8FD3F0"
    body = (f'<ellipse cx="85" cy="54" rx="78" ry="36" fill="#FFFFFF" {o()}/>'
            f'<ellipse cx="85" cy="54" rx="62" ry="25" fill="none" stroke="{rim}" stroke-width="4" stroke-dasharray="10 6"/>')
    if level == 2:
        body += star(150, 28, 9)
    return (170, 100, body + highlight(40, 38, 12, 4))


def wine_cooler(level):
    body = (f'<rect x="10" y="10" width="110" height="190" rx="16" fill="{METAL}" {o()}/>'
            f'<rect x="24" y="24" width="82" height="70" rx="10" fill="#2E3540" {o(4)}/>')
    for i, x in enumerate((40, 65, 90)):
        body += (f'<rect x="{x - 7}" y="36" width="14" height="48" rx="6" fill="{WINE if i != 1 else "#D9C36A"}" {o(3)}/>')
    body += (f'<rect x="56" y="100" width="18" height="24" rx="4" fill="{SHADE}" {o(4)}/>'
             f'<rect x="20" y="170" width="90" height="12" rx="6" fill="{DARK}" {o(3)}/>')
    if trim(level):
        body += f'<rect x="24" y="150" width="82" height="8" rx="4" fill="{trim(level)}" stroke="none"/>'
    if level == 2:
        body += star(100, 132, 10)
    return (130, 210, body + highlight(34, 28, 12, 5))


def wine_glass(level):
    body = (f'<path d="M16 10 L64 10 Q66 50 40 56 Q14 50 16 10 Z" fill="{GLASS}" {o(4)}/>'
            f'<path d="M19 28 L61 28 Q60 50 40 53 Q20 50 19 28 Z" fill="{WINE}" stroke="none"/>'
            f'<line x1="40" y1="56" x2="40" y2="84" {o(4)}/><ellipse cx="40" cy="88" rx="18" ry="5" fill="{GLASS}" {o(4)}/>')
    body += badge(level, 66, 70) + highlight(28, 20, 5, 3)
    return (80, 100, body)


def mixer(level):
    body = (f'<path d="M20 120 L110 120 L100 186 L30 186 Z" fill="{METAL}" {o()}/>'
            f'<circle cx="50" cy="160" r="9" fill="#5BBF4A" {o(3)}/><circle cx="80" cy="160" r="9" fill="{SHADE}" {o(3)}/>')
    if trim(level):
        body += f'<rect x="30" y="132" width="70" height="8" rx="4" fill="{trim(level)}" stroke="none"/>'
    if level == 2:
        body += star(65, 176, 8)
    return (130, 190, body + highlight(40, 130, 10, 4))


def jug(angle=None):
    """The mixer's jug, offset in the canvas so it sits on the base; `angle` turns the fruit."""
    body = (f'<path d="M28 20 L102 20 L94 96 L36 96 Z" fill="{GLASS}" opacity="0.9" {o()}/>'
            f'<rect x="50" y="6" width="30" height="16" rx="5" fill="{DARK}" {o(4)}/>')
    if angle is None:
        body += "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" {o(3)}/>' for x, y, c in
                        ((50, 80, SALAD_RED), (72, 82, SALAD_ORANGE), (62, 64, HERB)))
    else:
        import math
        for i, c in enumerate((SALAD_RED, SALAD_ORANGE, HERB, LEMON)):
            a = math.radians(angle + i * 90)
            body += f'<circle cx="{65 + 18 * math.cos(a):.0f}" cy="{62 + 18 * math.sin(a):.0f}" r="8" fill="{c}" {o(3)}/>'
        body += f'<path d="M48 42 q17 -10 34 0" fill="none" stroke="{SHADE}" stroke-width="4"/>'
    return (130, 100, body)


def salad_bowl(level):
    body = (f'<path d="M6 36 L84 36 Q80 74 45 76 Q10 74 6 36 Z" fill="#FFFFFF" {o(4)}/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{c}" {o(3)}/>' for x, y, c in
                      ((24, 32, SALAD_RED), (44, 26, SALAD_ORANGE), (64, 32, HERB), (36, 40, LEMON), (56, 40, SALAD_RED))))
    body += badge(level, 78, 18)
    return (90, 80, body)


def bowl_spot():
    return (70, 60, f'<ellipse cx="35" cy="40" rx="30" ry="12" fill="#A9C9D6" {o(4)}/>')


def room():
    body = '<rect x="0" y="0" width="1920" height="1080" fill="#DDEFF5" stroke="none"/>'
    for i in range(12):
        body += f'<rect x="0" y="{i * 60}" width="1920" height="30" fill="#CFE6EE" stroke="none"/>'
    for cx in (560, 960, 1360):
        body += (f'<circle cx="{cx}" cy="280" r="120" fill="#8A6A48" {o()}/>'
                 f'<circle cx="{cx}" cy="280" r="92" fill="#8FD3F0" {o()}/>'
                 f'<path d="M{cx - 92} 310 q46 -30 92 0 t92 0 L{cx + 92} 330 Q{cx} 390 {cx - 92} 330 Z" fill="#3F8FC4" stroke="none"/>'
                 + highlight(cx - 40, 230, 30, 10))
    body += ('<path d="M120 120 h180 M210 120 v520" fill="none" stroke="#7A5A3C" stroke-width="10"/>'
             '<path d="M150 200 q60 40 120 0 M150 300 q60 40 120 0 M150 400 q60 40 120 0" fill="none" stroke="#A38A6A" stroke-width="5"/>')
    for r in range(4):
        body += f'<rect x="0" y="{800 + r * 70}" width="1920" height="70" fill="{"#D9B48A" if r % 2 else "#C99F72"}" stroke="none"/>'
        body += "".join(f'<line x1="{x + (r % 2) * 120}" y1="{800 + r * 70}" x2="{x + (r % 2) * 120}" y2="{870 + r * 70}" '
                        f'stroke="#A8845C" stroke-width="4"/>' for x in range(0, 1920, 240))
    return (1920, 1080, body)


def counter():
    body = ('<rect x="0" y="0" width="1920" height="150" fill="#7A5A3C" stroke="none"/>'
            '<rect x="0" y="0" width="1920" height="16" fill="#A38A6A" stroke="none"/>'
            '<path d="M0 70 q40 -20 80 0 t80 0' + ' t80 0' * 22 + '" fill="none" stroke="#8FD3F0" stroke-width="10"/>'
            '<rect x="0" y="134" width="1920" height="16" fill="#5C4029" stroke="none"/>')
    return (1920, 150, body)


def main():
    for level in range(3):
        for state in ("raw", "cooked", "burnt"):
            write("seafood", f"fish_{state}_{level}", *fish(state, level))
            write("seafood", f"lobster_{state}_{level}", *lobster(state, level))
        write("seafood", f"fish_plate_{level}", *fish_layer(level))
        write("seafood", f"lobster_plate_{level}", *lobster_layer(level))
        write("seafood", f"fish_source_{level}", *fish_source(level))
        write("seafood", f"lobster_source_{level}", *lobster_source(level))
        for kind in MARKS:
            write("seafood", f"{kind}_source_{level}", *addon_source(kind, level))
            write("seafood", f"{kind}_plate_{level}", *addon_layer(kind, level))
        write("seafood", f"fish_grill_{level}", *fish_grill(level))
        write("seafood", f"lobster_pot_{level}", *lobster_pot(level))
        write("seafood", f"fish_dish_{level}", *fish_dish(level))
        write("seafood", f"lobster_dish_{level}", *lobster_dish(level))
        write("seafood", f"wine_cooler_{level}", *wine_cooler(level))
        write("seafood", f"wine_glass_{level}", *wine_glass(level))
        write("seafood", f"mixer_{level}", *mixer(level))
        write("seafood", f"salad_bowl_{level}", *salad_bowl(level))
    write("seafood", "mixer_jug", *jug())
    for i in range(4):
        write("seafood", f"mixer_jug_turn_{i}", *jug(i * 22.5))
    write("seafood", "bowl_spot", *bowl_spot())
    write("seafood", "room", *room())
    write("seafood", "counter", *counter())


if __name__ == "__main__":
    main()
