#!/usr/bin/env python3
"""Writes the order and combo sprites of the customer counter: the order box,
its slots and check mark, the patience bar, the like icon, the combo badges
(with their numbers drawn as strokes, no text), the combo clock and fill bar
(normal and with the combo extender), the payment effects and the cupcake."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
LINE = "#4A2E1F"


def svg(name, w, h, body):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'{body}\n</svg>\n')


def st(fill, width=6):
    return f'fill="{fill}" stroke="{LINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def stroke(d, width, colour):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"/>')


def highlight(x, y, rx, ry):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.3"/>'


def heart(cx, cy, s, fill, width=4):
    d = (f"M{cx} {cy + 14 * s} C{cx - 30 * s} {cy - 6 * s} {cx - 14 * s} {cy - 26 * s} {cx} {cy - 12 * s} "
         f"C{cx + 14 * s} {cy - 26 * s} {cx + 30 * s} {cy - 6 * s} {cx} {cy + 14 * s} Z")
    return f'<path d="{d}" {st(fill, width)}/>'


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" {st("#FFC83D", 4)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="none" stroke="#E0A100" stroke-width="4"/>'
            + highlight(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.16))


# Digits and the times sign as stroke paths inside a 28 x 48 box.
GLYPHS = {
    "x": "M2 18 L22 42 M22 18 L2 42",
    "3": "M0 0 L28 0 L28 24 L8 24 M28 24 L28 48 L0 48",
    "4": "M2 0 L0 28 L28 28 M22 4 L22 48",
    "5": "M28 0 L0 0 L0 22 L28 22 L28 48 L0 48",
}


def number(text, x, y):
    """White strokes with a dark edge, as numbers on pictures are drawn."""
    out = []
    for layer, (width, colour) in enumerate(((16, LINE), (8, "#FFFFFF"))):
        cursor = x
        for ch in text:
            out.append(f'<g transform="translate({cursor} {y})">{stroke(GLYPHS[ch], width, colour)}</g>')
            cursor += 30 if ch == "x" else 40
    return "\n".join(out)


def bubble(w):
    m = w // 2
    return (f'<path d="M22 10 L{w - 22} 10 Q{w - 8} 10 {w - 8} 24 L{w - 8} 118 Q{w - 8} 132 {w - 22} 132 '
            f'L{m + 24} 132 L{m} 154 L{m - 24} 132 L22 132 Q8 132 8 118 L8 24 Q8 10 22 10 Z" {st("#FFFFFF")}/>'
            + highlight(min(80, w // 4 + 10), 34, min(50, w // 6), 10))


def burst(cx, cy, r_out, r_in, points, fill):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / points - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" {st(fill, 5)}/>'


def main():
    # Order box: a speech bubble over the customer's head, as wide as its
    # dishes (order_box holds three; order_box_1 and _2 one and two).
    svg("order_box", 380, 160, bubble(380))
    svg("order_box_1", 150, 160, bubble(150))
    svg("order_box_2", 270, 160, bubble(270))
    svg("order_slot", 110, 110,
        f'<rect x="6" y="6" width="98" height="98" rx="18" fill="#FFF4E0" stroke="#C9CED6" stroke-width="4"/>')
    svg("check_mark", 90, 90,
        f'<circle cx="45" cy="45" r="38" {st("#5BBF4A")}/>' + stroke("M26 46 L40 60 L64 30", 10, "#FFFFFF")
        + highlight(32, 28, 10, 6))
    # Patience bar: the fill is white and is tinted green, yellow or red by the game.
    svg("patience_back", 220, 34, f'<rect x="3" y="3" width="214" height="28" rx="14" {st("#5D6B78", 5)}/>')
    svg("patience_fill", 220, 34,
        '<rect x="7" y="7" width="206" height="20" rx="10" fill="#FFFFFF"/>'
        '<rect x="14" y="10" width="150" height="5" rx="2.5" fill="#FFFFFF" opacity="0.5"/>')
    svg("like_icon", 72, 72, heart(36, 38, 1.05, "#FF5C8A") + highlight(24, 26, 6, 4))
    # Combo badges: a star burst with "x3", "x4", "x5".
    for n, colour in ((3, "#FF9F1C"), (4, "#E84855"), (5, "#F2B705")):
        svg(f"combo_{n}", 130, 130, burst(65, 65, 60, 46, 12, colour) + highlight(44, 38, 14, 8)
            + number(f"x{n}", 28, 41))
    # Combo clock: a stopwatch; the coloured face is the radial fill.
    svg("combo_clock_back", 150, 170,
        f'<rect x="63" y="4" width="24" height="18" rx="5" {st("#9AA5B1", 5)}/>'
        f'<circle cx="75" cy="95" r="68" {st("#D7DDE3")}/>')
    ticks = "".join(stroke(d, 5, LINE) for d in ("M75 38 L75 50", "M132 95 L120 95", "M75 152 L75 140",
                                                  "M18 95 L30 95"))
    svg("combo_clock", 150, 170, f'<circle cx="75" cy="95" r="58" fill="#FF9F1C"/>' + ticks
        + stroke("M75 95 L75 58", 6, LINE) + f'<circle cx="75" cy="95" r="7" fill="{LINE}"/>')
    flake = "".join(stroke(d, 5, "#FFFFFF") for d in ("M75 62 L75 128", "M46 78 L104 112", "M46 112 L104 78",
                                                       "M66 66 L75 74 L84 66", "M66 124 L75 116 L84 124"))
    svg("combo_clock_ext", 150, 170, f'<circle cx="75" cy="95" r="58" fill="#4DA3FF"/>' + ticks + flake)
    svg("combo_fill_back", 56, 220, f'<rect x="4" y="4" width="48" height="212" rx="20" {st("#5D6B78", 5)}/>')
    svg("combo_fill", 56, 220, '<rect x="10" y="10" width="36" height="200" rx="14" fill="#FF9F1C"/>'
        '<rect x="16" y="18" width="8" height="120" rx="4" fill="#FFFFFF" opacity="0.3"/>')
    svg("combo_fill_ext", 56, 220, '<rect x="10" y="10" width="36" height="200" rx="14" fill="#4DA3FF"/>'
        '<rect x="16" y="18" width="8" height="120" rx="4" fill="#FFFFFF" opacity="0.3"/>')
    # The same fill bar lying down, for the combo meter on the counter.
    svg("combo_bar_back", 260, 56, f'<rect x="4" y="4" width="252" height="48" rx="20" {st("#5D6B78", 5)}/>')
    for name, colour in (("combo_bar_fill", "#FF9F1C"), ("combo_bar_fill_ext", "#4DA3FF")):
        svg(name, 260, 56, f'<rect x="10" y="10" width="240" height="36" rx="14" fill="{colour}"/>'
            '<rect x="18" y="16" width="140" height="8" rx="4" fill="#FFFFFF" opacity="0.3"/>')
    # Payment effects.
    sparkle = "".join(stroke(d, 4, "#FFC83D") for d in ("M20 20 L20 36 M12 28 L28 28", "M140 14 L140 28 M133 21 L147 21"))
    svg("coins_burst", 160, 120, sparkle + coin(50, 70, 24) + coin(96, 54, 28) + coin(124, 90, 18))
    svg("hearts_burst", 160, 120, heart(44, 70, 0.9, "#FF5C8A") + heart(96, 50, 1.1, "#FF5C8A")
        + heart(128, 92, 0.6, "#FF5C8A"))
    svg("cupcake", 96, 96,
        f'<path d="M22 52 L30 88 L66 88 L74 52 Z" {st("#4DA3FF", 5)}/>'
        + stroke("M36 56 L40 86 M48 56 L48 86 M60 56 L56 86", 3, "#1F78C1")
        + f'<path d="M16 54 Q12 34 32 32 Q36 12 52 18 Q70 14 72 32 Q88 36 80 54 Z" {st("#FFD9E4", 5)}/>'
        + f'<circle cx="50" cy="14" r="8" {st("#E8424F", 4)}/>' + highlight(34, 36, 8, 5))


if __name__ == "__main__":
    main()
