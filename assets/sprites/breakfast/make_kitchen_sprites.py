#!/usr/bin/env python3
"""Writes the breakfast-house and kitchen sprites (flat SVG): assets/sprites/breakfast and
assets/sprites/kitchen. Run it from anywhere; an optional argument names another sprites folder."""
import math, os, sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = "#4A2E1F"
SW = 6
COPPER, GOLD = "#D9822B", "#F2B705"
METAL, METAL_SHADE, METAL_DARK = "#D7DDE3", "#9AA5B1", "#5D6B78"
RAW, COOKED, BURNT = "#F7E3C2", "#E8A95B", "#5B3A29"
CHOC, STRAW, CREAM, BLUE = "#6B3E26", "#E8424F", "#FFF8EC", "#4B5BD6"
COFFEE, FOAM = "#7A4A2A", "#F3E1C7"

def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<g stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n</svg>\n')

def write(area, name, w, h, body):
    folder = os.path.join(ROOT, area)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))

def o(sw=SW):
    return f'stroke="{OUT}" stroke-width="{sw}"'

def star(cx, cy, r, fill=GOLD):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {o(3)}/>'

def highlight(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.3" stroke="none"/>'

def badge(level, cx, cy):
    """Upgrade mark of an ingredient: none, a copper ring, a gold ring with a star."""
    if level == 1:
        return f'<circle cx="{cx}" cy="{cy}" r="13" fill="{COPPER}" {o(3)}/><circle cx="{cx}" cy="{cy}" r="5" fill="#FFF4E0" stroke="none"/>'
    if level == 2:
        return f'<circle cx="{cx}" cy="{cy}" r="15" fill="{GOLD}" {o(3)}/>' + star(cx, cy, 10, "#FFF4E0")
    return ""

def trim(level):
    return {0: None, 1: COPPER, 2: GOLD}[level]

# ---------------- crepes ----------------
def grill_lines(cx, cy, rx, ry, color):
    lines = []
    for dx in (-0.45, -0.15, 0.15, 0.45):
        x = cx + dx * rx
        h = ry * math.sqrt(max(0.0, 1 - dx * dx)) * 0.75
        lines.append(f'<line x1="{x - 8:.1f}" y1="{cy - h:.1f}" x2="{x + 8:.1f}" y2="{cy + h:.1f}" stroke="{color}" stroke-width="4"/>')
    return "".join(lines)

def crepe_disc(state, level):
    cx, cy, rx, ry = 70, 54, 60, 36
    fill = {"raw": RAW, "cooked": COOKED, "burnt": BURNT}[state]
    body = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {o()}/>'
    if state == "cooked":
        body += grill_lines(cx, cy, rx, ry, "#B9772F")
    if state == "burnt":
        body += (f'<path d="M40 50 L55 58 L50 70 M80 40 L92 52 L88 66 M66 62 L74 72" fill="none" stroke="#2E1C13" stroke-width="4"/>'
                 f'<circle cx="48" cy="16" r="10" fill="#9AA5B1" opacity="0.8" stroke="none"/>'
                 f'<circle cx="64" cy="10" r="8" fill="#9AA5B1" opacity="0.7" stroke="none"/>'
                 f'<circle cx="84" cy="16" r="9" fill="#9AA5B1" opacity="0.75" stroke="none"/>')
    if level >= 1 and state != "burnt":
        body += f'<circle cx="{cx + 30}" cy="{cy - 4}" r="7" fill="#FFE9A8" {o(3)}/>'  # butter pat
    if level == 2 and state != "burnt":
        body += star(cx - 32, cy - 6, 9)
    body += highlight(cx - 24, cy - 14, 16, 7)
    return svg_size(140, 100, body)

def svg_size(w, h, body):
    return (w, h, body)

def crepe_on_plate(level):
    # A folded crepe: a half-moon with grill lines.
    body = (f'<path d="M10 70 A60 52 0 0 1 130 70 Z" fill="{COOKED}" {o()}/>'
            f'<path d="M24 64 L36 40 M50 64 L58 30 M78 64 L82 28 M104 64 L106 38" fill="none" stroke="#B9772F" stroke-width="4"/>')
    if level >= 1:
        body += f'<path d="M30 52 Q50 44 70 52 T110 52" fill="none" stroke="#FFD36B" stroke-width="5"/>'
    if level == 2:
        body += star(112, 26, 10)
    body += highlight(44, 40, 14, 6)
    return (140, 90, body)

def crepe_source(level):
    body = (f'<rect x="18" y="96" width="124" height="40" rx="14" fill="#C98B4F" {o()}/>'
            f'<rect x="18" y="124" width="124" height="12" rx="6" fill="#A86B35" stroke="none"/>')
    for i, y in enumerate((88, 74, 60)):
        body += f'<ellipse cx="80" cy="{y}" rx="56" ry="16" fill="{RAW}" {o()}/>'
    body += highlight(60, 54, 18, 5)
    body += badge(level, 132, 30)
    return (160, 160, body)

# ---------------- toppings ----------------
def zigzag(x0, y0, w, h, n, color, width):
    pts = [f"{x0 + i * w / n:.1f},{y0 + (h if i % 2 else 0):.1f}" for i in range(n + 1)]
    return f'<polyline points="{" ".join(pts)}" fill="none" stroke="{color}" stroke-width="{width}"/>'

def straw_slice(cx, cy, s):
    # A halved strawberry: heart-like shape with cream seeds.
    d = (f"M{cx} {cy + 16 * s} C{cx - 18 * s} {cy + 4 * s} {cx - 16 * s} {cy - 14 * s} {cx} {cy - 10 * s} "
         f"C{cx + 16 * s} {cy - 14 * s} {cx + 18 * s} {cy + 4 * s} {cx} {cy + 16 * s} Z")
    seeds = "".join(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{1.6 * s:.1f}" fill="#FFF4E0" stroke="none"/>'
                    for dx, dy in ((-6, -3), (6, -3), (0, 3), (-4, 8), (4, 8)))
    return f'<path d="{d}" fill="{STRAW}" {o(3)}/>' + seeds

def swirl(cx, cy, s):
    # A soft-serve swirl: three stacked lobes and a tip.
    parts = ""
    for dy, rx, ry in ((10, 26, 10), (-1, 19, 9), (-11, 11, 7)):
        parts += f'<ellipse cx="{cx:.1f}" cy="{cy + dy * s:.1f}" rx="{rx * s:.1f}" ry="{ry * s:.1f}" fill="{CREAM}" {o(4)}/>'
    parts += f'<path d="M{cx - 4 * s:.1f} {cy - 16 * s:.1f} Q{cx + 2 * s:.1f} {cy - 26 * s:.1f} {cx + 6 * s:.1f} {cy - 22 * s:.1f}" fill="none" {o(4)}/>'
    parts += f'<path d="M{cx - 14 * s:.1f} {cy + 6 * s:.1f} Q{cx:.1f} {cy + 12 * s:.1f} {cx + 14 * s:.1f} {cy + 6 * s:.1f}" fill="none" stroke="#E6D9C3" stroke-width="{3 * s:.1f}"/>'
    return parts

def berries(cx, cy, s):
    spots = ((-14, 4), (0, 6), (14, 4), (-7, -7), (7, -7), (0, -18))
    return "".join(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{7 * s:.1f}" fill="{BLUE}" {o(3)}/>'
                   f'<circle cx="{cx + dx * s - 2 * s:.1f}" cy="{cy + dy * s - 2 * s:.1f}" r="{1.8 * s:.1f}" fill="#FFFFFF" opacity="0.35" stroke="none"/>'
                   for dx, dy in spots)

def topping_mark(kind, cx, cy, s):
    if kind == "chocolate":
        return (zigzag(cx - 34 * s, cy - 14 * s, 68 * s, 14 * s, 7, CHOC, 8 * s) +
                zigzag(cx - 28 * s, cy + 4 * s, 56 * s, 14 * s, 6, CHOC, 8 * s))
    if kind == "strawberry":
        return straw_slice(cx - 22 * s, cy + 2 * s, 1.2 * s) + straw_slice(cx + 22 * s, cy + 2 * s, 1.2 * s) + straw_slice(cx, cy - 4 * s, 1.2 * s)
    if kind == "whitecream":
        return swirl(cx, cy + 4 * s, s)
    return berries(cx, cy + 4 * s, s)

def topping_source(kind, level):
    # A bowl filled with the topping, its silhouette on top.
    fill = {"chocolate": CHOC, "strawberry": "#F6B3B8", "whitecream": CREAM, "blueberries": "#C9CEF5"}[kind]
    body = (f'<path d="M14 58 L106 58 Q100 110 60 110 Q20 110 14 58 Z" fill="#FFFFFF" {o()}/>'
            f'<ellipse cx="60" cy="58" rx="46" ry="12" fill="{fill}" {o()}/>')
    body += topping_mark(kind, 60, 44, 0.9)
    body += highlight(34, 76, 8, 12)
    body += badge(level, 100, 18)
    return (120, 120, body)

def topping_on_plate(kind, level):
    body = topping_mark(kind, 60, 36, 1.1 if level < 1 else 1.25)
    if level == 2:
        body += star(104, 14, 8)
    return (120, 70, body)

# ---------------- stations ----------------
# The toaster and the crepe plates are the crepe station: it starts at level 1
# and has one upgrade, so they are drawn for levels 1 (plain) and 2 (gold).
def toaster(level):
    gold = level == 2
    body = (f'<rect x="14" y="70" width="172" height="76" rx="18" fill="{METAL}" {o()}/>'
            f'<rect x="14" y="122" width="172" height="24" rx="12" fill="{METAL_SHADE}" stroke="none"/>'
            f'<rect x="14" y="70" width="172" height="76" rx="18" fill="none" {o()}/>'
            f'<ellipse cx="100" cy="72" rx="80" ry="26" fill="{METAL_DARK}" {o()}/>')
    if gold:
        # A gold rim round the hot plate, a gold band and lever, and the star.
        body += (f'<ellipse cx="100" cy="72" rx="70" ry="20" fill="none" stroke="{GOLD}" stroke-width="6"/>'
                 f'<rect x="20" y="98" width="160" height="10" rx="5" fill="{GOLD}" stroke="none"/>'
                 f'<rect x="180" y="84" width="16" height="30" rx="6" fill="{GOLD}" {o(3)}/>')
    body += (f'<circle cx="40" cy="118" r="9" fill="#E84855" {o(3)}/>'
             f'<circle cx="160" cy="118" r="9" fill="{GOLD if gold else METAL_SHADE}" {o(3)}/>')
    if gold:
        body += star(100, 126, 12)
    body += highlight(44, 86, 18, 6)
    return (200, 160, body)

def plate(level):
    gold = level == 2
    body = f'<ellipse cx="100" cy="62" rx="92" ry="50" fill="#FFFFFF" {o()}/>'
    if gold:
        body += f'<ellipse cx="100" cy="62" rx="82" ry="42" fill="none" stroke="{GOLD}" stroke-width="4"/>'
    body += f'<ellipse cx="100" cy="62" rx="66" ry="32" fill="#F2F4F7" stroke="{GOLD if gold else "#C9CED6"}" stroke-width="5"/>'
    if gold:
        body += star(176, 28, 10)
    body += highlight(50, 36, 20, 7)
    return (200, 120, body)

def order_plate():
    body = f'<ellipse cx="60" cy="32" rx="54" ry="24" fill="#FFFFFF" {o(4)}/><ellipse cx="60" cy="32" rx="38" ry="14" fill="#F2F4F7" stroke="#C9CED6" stroke-width="3"/>'
    return (120, 60, body)

def coffee_machine(level):
    t = trim(level)
    body = (f'<rect x="18" y="14" width="134" height="60" rx="16" fill="{METAL}" {o()}/>'
            f'<rect x="30" y="60" width="30" height="120" rx="8" fill="{METAL_SHADE}" {o()}/>'
            f'<rect x="110" y="60" width="30" height="120" rx="8" fill="{METAL_SHADE}" {o()}/>'
            f'<rect x="12" y="178" width="146" height="40" rx="14" fill="{METAL_DARK}" {o()}/>'
            f'<rect x="70" y="70" width="30" height="26" rx="6" fill="{METAL_DARK}" {o(4)}/>'
            f'<circle cx="50" cy="42" r="12" fill="#FFF4E0" {o(4)}/>'
            f'<line x1="50" y1="42" x2="57" y2="35" stroke="{OUT}" stroke-width="3"/>'
            f'<circle cx="122" cy="42" r="8" fill="#5BBF4A" {o(3)}/>')
    if t:
        body += f'<rect x="24" y="62" width="122" height="8" rx="4" fill="{t}" stroke="none"/>'
    if level == 2:
        body += star(85, 200, 12)
    body += highlight(44, 26, 18, 6)
    return (170, 230, body)

def coffee_pouring():
    return (20, 80, f'<rect x="6" y="0" width="8" height="80" rx="4" fill="{COFFEE}" stroke="none"/>')

def cup_shape(fill_inside, level, full):
    t = trim(level)
    body = (f'<path d="M58 34 Q78 34 76 52 Q74 68 56 66" fill="none" {o()}/>'
            f'<path d="M10 26 L62 26 L56 82 Q36 88 16 82 Z" fill="#FFFFFF" {o()}/>')
    if full:
        body += f'<ellipse cx="36" cy="28" rx="25" ry="7" fill="{FOAM}" {o(4)}/>'
        body += f'<ellipse cx="36" cy="28" rx="12" ry="3" fill="{COFFEE}" stroke="none"/>'
        body += f'<path d="M28 16 Q22 10 28 4 M42 16 Q36 10 42 4" fill="none" stroke="#C9CED6" stroke-width="3"/>'
    if t:
        body += f'<path d="M13 52 L59 52" stroke="{t}" stroke-width="7"/>'
    if level == 2:
        body += star(36, 68, 8)
    body += highlight(22, 40, 5, 10)
    return (80, 90, body)

def cup_back(level):
    return (80, 90, f'<ellipse cx="36" cy="28" rx="26" ry="8" fill="#E6E9EE" {o(4)}/>')

def cup_fill(level):
    shade = {0: COFFEE, 1: "#6E4023", 2: "#5F361D"}[level]
    return (60, 60, f'<rect x="4" y="4" width="52" height="52" rx="8" fill="{shade}" stroke="none"/>'
                    f'<rect x="4" y="4" width="52" height="10" rx="5" fill="{FOAM}" stroke="none"/>')

def cup_holder():
    return (110, 40, f'<ellipse cx="55" cy="22" rx="50" ry="14" fill="#FFFFFF" {o()}/><ellipse cx="55" cy="20" rx="24" ry="6" fill="#E6E9EE" stroke="#C9CED6" stroke-width="3"/>')

# ---------------- kitchen ----------------
def bin_():
    body = (f'<path d="M20 40 L100 40 L92 132 L28 132 Z" fill="{METAL_SHADE}" {o()}/>'
            f'<line x1="44" y1="56" x2="46" y2="118" stroke="{METAL_DARK}" stroke-width="5"/>'
            f'<line x1="60" y1="56" x2="60" y2="118" stroke="{METAL_DARK}" stroke-width="5"/>'
            f'<line x1="76" y1="56" x2="74" y2="118" stroke="{METAL_DARK}" stroke-width="5"/>'
            f'<rect x="10" y="24" width="100" height="18" rx="8" fill="{METAL}" {o()}/>'
            f'<rect x="46" y="8" width="28" height="18" rx="6" fill="{METAL}" {o()}/>')
    body += highlight(34, 66, 5, 16)
    return (120, 140, body)

def timer_back(burning):
    body = f'<circle cx="32" cy="32" r="28" fill="#FFF4E0" {o(4)}/>'
    if burning:
        body += f'<path d="M32 14 Q42 26 36 34 Q44 32 42 44 Q38 52 32 52 Q24 52 22 44 Q20 34 28 30 Q26 22 32 14 Z" fill="#FFD9B0" stroke="#E84855" stroke-width="3"/>'
    return (64, 64, body)

def timer_fill(burning):
    color = "#E84855" if burning else "#5BBF4A"
    return (64, 64, f'<circle cx="32" cy="32" r="24" fill="{color}" stroke="none"/>')

def flame():
    body = (f'<path d="M24 4 Q40 22 34 34 Q44 30 42 44 Q38 58 24 58 Q8 58 6 44 Q4 30 16 24 Q14 14 24 4 Z" fill="#FF9F1C" {o(4)}/>'
            f'<path d="M24 26 Q32 36 28 44 Q34 44 32 50 Q28 56 24 56 Q16 56 16 48 Q16 40 22 38 Q20 32 24 26 Z" fill="{GOLD}" stroke="none"/>')
    return (48, 60, body)

def steam():
    body = "".join(f'<path d="M{x} 74 Q{x - 12} 58 {x} 44 Q{x + 12} 30 {x} 12" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.85"/>'
                   for x in (30, 50, 70))
    return (100, 80, body)

def smoke():
    body = "".join(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#9AA5B1" opacity="0.8" stroke="none"/>'
                   for cx, cy, r in ((30, 56, 16), (52, 40, 20), (74, 54, 15), (50, 18, 12)))
    return (100, 80, body)

def main():
    for level in (0, 1, 2):
        L = str(level)
        for state in ("raw", "cooked", "burnt"):
            write("breakfast", f"crepe_{state}_{L}", *crepe_disc(state, level))
        write("breakfast", f"crepe_plate_{L}", *crepe_on_plate(level))
        write("breakfast", f"crepe_source_{L}", *crepe_source(level))
        for kind in ("chocolate", "strawberry", "whitecream", "blueberries"):
            write("breakfast", f"{kind}_source_{L}", *topping_source(kind, level))
            write("breakfast", f"{kind}_plate_{L}", *topping_on_plate(kind, level))
        if level > 0:
            write("breakfast", f"toaster_{L}", *toaster(level))
            write("breakfast", f"plate_{L}", *plate(level))
        write("breakfast", f"coffee_machine_{L}", *coffee_machine(level))
        write("breakfast", f"cup_front_{L}", *cup_shape(None, level, False))
        write("breakfast", f"cup_full_{L}", *cup_shape(None, level, True))
        write("breakfast", f"cup_back_{L}", *cup_back(level))
        write("breakfast", f"cup_fill_{L}", *cup_fill(level))
    write("breakfast", "order_plate", *order_plate())
    write("breakfast", "coffee_pouring", *coffee_pouring())
    write("breakfast", "cup_holder", *cup_holder())
    write("kitchen", "bin", *bin_())
    write("kitchen", "timer_back_cooking", *timer_back(False))
    write("kitchen", "timer_back_burning", *timer_back(True))
    write("kitchen", "timer_fill_cooking", *timer_fill(False))
    write("kitchen", "timer_fill_burning", *timer_fill(True))
    write("kitchen", "flame", *flame())
    write("kitchen", "steam", *steam())
    write("kitchen", "smoke", *smoke())

if __name__ == "__main__":
    main()
