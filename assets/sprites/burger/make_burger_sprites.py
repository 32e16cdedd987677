#!/usr/bin/env python3
"""Writes the burger-shop sprites (flat SVG): assets/sprites/burger and the shop's map building in
assets/sprites/map. Shares the outline, highlight, star and upgrade marks of the breakfast script.
Run it from anywhere; an optional argument names another sprites folder."""
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "breakfast"))
import make_kitchen_sprites as k  # noqa: E402

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(HERE)
k.ROOT = ROOT
o, star, highlight, badge, trim, write = k.o, k.star, k.highlight, k.badge, k.trim, k.write
METAL, SHADE, DARK, OUT = k.METAL, k.METAL_SHADE, k.METAL_DARK, k.OUT

BUN, BUN_SHADE, SEED = "#E9A94F", "#C98535", "#FFF4DA"
MEAT_RAW, MEAT_COOKED, MEAT_BURNT = "#E07A7A", "#8B4A2B", "#3B2418"
SAUSAGE_RAW, SAUSAGE_COOKED = "#F08C8C", "#B5542F"
CHEESE, LETTUCE, LETTUCE_DARK, KETCHUP = "#FFC83D", "#5BBF4A", "#3C8C30", "#D7262E"
JUICE, FRIES, FRIES_BOX = "#FF9F1C", "#FFD45C", "#E84855"
SMOKE = ('<circle cx="{x}" cy="{y}" r="9" fill="#9AA5B1" opacity="0.8" stroke="none"/>'
         '<circle cx="{x2}" cy="{y2}" r="7" fill="#9AA5B1" opacity="0.7" stroke="none"/>')


def grill_marks(x0, x1, y0, y1, color, n=4):
    step = (x1 - x0) / (n + 1)
    return "".join(f'<line x1="{x0 + step * (i + 1) - 6:.0f}" y1="{y0}" x2="{x0 + step * (i + 1) + 6:.0f}" y2="{y1}" '
                   f'stroke="{color}" stroke-width="4"/>' for i in range(n))


def cracks(x, y):
    return (f'<path d="M{x} {y} l10 6 l-4 8 M{x + 30} {y - 4} l8 8 l-3 7" fill="none" stroke="#1E120B" stroke-width="3"/>'
            + SMOKE.format(x=x + 4, y=y - 22, x2=x + 24, y2=y - 30))


def station_trim(level, x, y, w):
    t = trim(level)
    body = f'<rect x="{x}" y="{y}" width="{w}" height="8" rx="4" fill="{t}" stroke="none"/>' if t else ""
    return body


# ---------------- grills ----------------
def grill(level):
    body = (f'<rect x="8" y="40" width="134" height="70" rx="16" fill="{METAL}" {o()}/>'
            f'<rect x="20" y="30" width="110" height="40" rx="10" fill="{DARK}" {o()}/>'
            + "".join(f'<line x1="{28 + 16 * i}" y1="36" x2="{28 + 16 * i}" y2="64" stroke="#2E3540" stroke-width="5"/>'
                      for i in range(7))
            + f'<circle cx="30" cy="92" r="8" fill="#E84855" {o(3)}/><circle cx="120" cy="92" r="8" fill="{SHADE}" {o(3)}/>'
            + station_trim(level, 46, 88, 58))
    if level == 2:
        body += star(75, 92, 11)
    body += highlight(34, 48, 14, 5)
    return (150, 120, body)


def sausage_grill(level):
    body = f'<rect x="8" y="40" width="134" height="70" rx="16" fill="{METAL}" {o()}/>'
    for i in range(4):
        y = 30 + i * 11
        body += f'<rect x="18" y="{y}" width="114" height="10" rx="5" fill="{SHADE if i % 2 else DARK}" {o(3)}/>'
    body += (f'<circle cx="30" cy="94" r="8" fill="#E84855" {o(3)}/><circle cx="120" cy="94" r="8" fill="{SHADE}" {o(3)}/>'
             + station_trim(level, 46, 90, 58))
    if level == 2:
        body += star(75, 94, 11)
    body += highlight(34, 50, 14, 5)
    return (150, 120, body)


# ---------------- patties and sausages ----------------
def patty(state, level):
    fill = {"raw": MEAT_RAW, "cooked": MEAT_COOKED, "burnt": MEAT_BURNT}[state]
    body = f'<ellipse cx="55" cy="34" rx="48" ry="20" fill="{fill}" {o()}/>'
    if state == "raw":
        body += "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#F7B5B5" stroke="none"/>' for x, y in
                        ((30, 30), (48, 38), (66, 28), (80, 36), (40, 24)))
    if state == "cooked":
        body += grill_marks(14, 96, 20, 46, "#4E2614")
    if state == "burnt":
        body += cracks(30, 30)
    if level >= 1 and state != "burnt":
        body += f'<circle cx="90" cy="22" r="6" fill="#5BBF4A" {o(3)}/>'  # a herb leaf
    if level == 2 and state != "burnt":
        body += star(18, 20, 8)
    body += highlight(36, 26, 12, 5)
    return (110, 60, body)


def sausage(state, level, w=120, h=40):
    fill = {"raw": SAUSAGE_RAW, "cooked": SAUSAGE_COOKED, "burnt": MEAT_BURNT}[state]
    body = f'<rect x="8" y="10" width="{w - 16}" height="{h - 18}" rx="11" fill="{fill}" {o()}/>'
    if state == "cooked":
        body += "".join(f'<line x1="{30 + 20 * i}" y1="13" x2="{40 + 20 * i}" y2="{h - 11}" stroke="#6E2E15" stroke-width="4"/>'
                        for i in range(4))
    if state == "burnt":
        body += (f'<path d="M30 16 l8 8 l-4 6 M70 14 l8 9" fill="none" stroke="#1E120B" stroke-width="3"/>'
                 f'<circle cx="40" cy="6" r="6" fill="#9AA5B1" opacity="0.8" stroke="none"/>'
                 f'<circle cx="80" cy="5" r="5" fill="#9AA5B1" opacity="0.7" stroke="none"/>')
    if level >= 1 and state != "burnt":
        body += f'<circle cx="{w - 24}" cy="{h // 2 + 1}" r="4" fill="#FFF4DA" {o(2)}/>'
    if level == 2 and state != "burnt":
        body += star(22, h // 2 + 1, 7)
    body += highlight(30, 16, 12, 3)
    return (w, h, body)


# ---------------- burger layers: one 130x100 frame, drawn bottom to top ----------------
def seeds(level, y):
    n = 3 + 2 * level
    return "".join(f'<ellipse cx="{32 + i * (66 / max(1, n - 1)):.0f}" cy="{y + (i % 2) * 8}" rx="4" ry="2.5" '
                   f'fill="{SEED}" stroke="none"/>' for i in range(n))


def bun_bottom(level):
    body = f'<path d="M12 62 L118 62 Q118 88 100 88 L30 88 Q12 88 12 62 Z" fill="{BUN}" {o()}/>'
    body += f'<rect x="18" y="64" width="94" height="6" rx="3" fill="{BUN_SHADE}" stroke="none"/>'
    return (130, 100, body)


def bun_top(level):
    body = f'<path d="M10 62 Q10 14 65 14 Q120 14 120 62 Z" fill="{BUN}" {o()}/>'
    body += seeds(level, 30)
    if level == 2:
        body += star(65, 50, 9)
    body += highlight(40, 26, 16, 6)
    return (130, 100, body)


def patty_layer(level):
    body = f'<rect x="14" y="50" width="102" height="16" rx="8" fill="{MEAT_COOKED}" {o()}/>'
    body += grill_marks(18, 112, 52, 64, "#4E2614", 5)
    return (130, 100, body)


def cheese_layer(level):
    # A square slice laid over the patty: its corners hang down on both sides.
    body = (f'<path d="M8 44 L122 44 L118 54 L108 64 L98 54 L32 54 L22 64 L12 54 Z" fill="{CHEESE}" {o(4)}/>'
            f'<circle cx="50" cy="49" r="2.5" fill="#E0A100" stroke="none"/><circle cx="80" cy="49" r="2" fill="#E0A100" stroke="none"/>')
    if level >= 1:
        body += f'<path d="M60 54 L66 62 L72 54" fill="{CHEESE}" {o(3)}/>'
    return (130, 100, body)


def lettuce_layer(level):
    # A frilled leaf, wider than the bun, peeping out on both sides.
    pts = []
    for i in range(13):
        x = 4 + i * 10.2
        pts.append(f"{x:.0f},{46 if i % 2 else 54}")
    wave = " ".join(pts)
    body = (f'<polygon points="4,40 {wave} 126,40 118,34 65,32 12,34" fill="{LETTUCE}" {o(4)}/>'
            f'<path d="M20 42 Q65 34 110 42" fill="none" stroke="{LETTUCE_DARK}" stroke-width="3"/>')
    if level >= 1:
        body += f'<path d="M40 38 L46 44 M84 38 L90 44" stroke="{LETTUCE_DARK}" stroke-width="3"/>'
    return (130, 100, body)


# ---------------- hot-dog layers: one 170x80 frame ----------------
def hotdog_bun_bottom(level):
    body = f'<path d="M10 44 L160 44 Q160 72 140 72 L30 72 Q10 72 10 44 Z" fill="{BUN}" {o()}/>'
    return (170, 80, body)


def hotdog_bun_top(level):
    body = f'<path d="M14 36 Q14 18 40 18 L130 18 Q156 18 156 36 Z" fill="{BUN}" {o()}/>'
    body += "".join(f'<ellipse cx="{50 + i * 18}" cy="26" rx="4" ry="2.5" fill="{SEED}" stroke="none"/>' for i in range(level * 2))
    if level == 2:
        body += star(140, 27, 6)
    body += highlight(44, 24, 14, 3)
    return (170, 80, body)


def sausage_layer(level):
    body = f'<rect x="4" y="32" width="162" height="18" rx="9" fill="{SAUSAGE_COOKED}" {o()}/>'
    body += "".join(f'<line x1="{36 + 26 * i}" y1="35" x2="{44 + 26 * i}" y2="47" stroke="#6E2E15" stroke-width="4"/>' for i in range(4))
    return (170, 80, body)


def ketchup_layer(level):
    pts = " ".join(f"{24 + i * 12},{34 if i % 2 else 44}" for i in range(11))
    body = f'<polyline points="{pts}" fill="none" stroke="{KETCHUP}" stroke-width="{7 + level}"/>'
    return (170, 80, body)


# ---------------- sources on the counter ----------------
def tray(body, level):
    base = (f'<rect x="8" y="62" width="104" height="40" rx="12" fill="#C98B4F" {o()}/>'
            f'<rect x="8" y="84" width="104" height="18" rx="9" fill="#A86B35" stroke="none"/>')
    return (120, 110, base + body + badge(level, 100, 20) + highlight(28, 70, 12, 4))


def bun_source(level):
    body = f'<path d="M14 70 Q14 26 60 26 Q106 26 106 70 Z" fill="{BUN}" {o()}/>'
    body += "".join(f'<ellipse cx="{36 + i * 16}" cy="{42 + (i % 2) * 8}" rx="4" ry="2.5" fill="{SEED}" stroke="none"/>' for i in range(3 + level))
    return tray(body, level)


def hotdog_bun_source(level):
    body = (f'<rect x="10" y="44" width="100" height="28" rx="14" fill="{BUN}" {o()}/>'
            f'<rect x="16" y="30" width="88" height="22" rx="11" fill="{BUN}" {o()}/>'
            f'<line x1="24" y1="58" x2="96" y2="58" stroke="{BUN_SHADE}" stroke-width="4"/>')
    return tray(body, level)


def patty_source(level):
    body = "".join(f'<ellipse cx="60" cy="{62 - i * 12}" rx="44" ry="14" fill="{MEAT_RAW}" {o(4)}/>' for i in range(3))
    body += f'<rect x="16" y="66" width="88" height="6" fill="#FFFFFF" opacity="0.8" stroke="none"/>'  # paper between
    return tray(body, level)


def sausage_source(level):
    body = "".join(f'<rect x="{14 + (i % 2) * 8}" y="{30 + i * 12}" width="84" height="14" rx="7" fill="{SAUSAGE_RAW}" {o(4)}/>'
                   for i in range(3))
    return tray(body, level)


def cheese_source(level):
    body = (f'<polygon points="14,70 106,70 106,46 40,30 14,46" fill="{CHEESE}" {o()}/>'
            f'<circle cx="40" cy="56" r="6" fill="#E0A100" stroke="none"/><circle cx="74" cy="50" r="5" fill="#E0A100" stroke="none"/>'
            f'<circle cx="90" cy="62" r="4" fill="#E0A100" stroke="none"/>')
    return tray(body, level)


def lettuce_source(level):
    body = (f'<circle cx="60" cy="48" r="34" fill="{LETTUCE}" {o()}/>'
            f'<path d="M60 16 Q44 48 60 80 M60 48 L38 30 M60 48 L84 30 M60 62 L36 54 M60 62 L86 54" fill="none" '
            f'stroke="{LETTUCE_DARK}" stroke-width="4"/>')
    return tray(body, level)


def ketchup_source(level):
    body = (f'<rect x="40" y="28" width="40" height="56" rx="14" fill="{KETCHUP}" {o()}/>'
            f'<polygon points="52,28 68,28 62,8 58,8" fill="#FFFFFF" {o(4)}/>'
            f'<rect x="46" y="46" width="28" height="16" rx="4" fill="#FFFFFF" stroke="none"/>'
            f'<circle cx="60" cy="54" r="5" fill="{KETCHUP}" stroke="none"/>')
    return tray(body, level)


# ---------------- plates ----------------
def burger_plate(level):
    t = trim(level)
    body = (f'<circle cx="85" cy="50" r="44" fill="#FFFFFF" {o()}/>'
            f'<circle cx="85" cy="50" r="30" fill="#F2F4F7" stroke="{t or "#C9CED6"}" stroke-width="5"/>')
    if level == 2:
        body += star(136, 22, 9)
    body += highlight(64, 24, 12, 5)
    return (170, 100, body)


def hotdog_plate(level):
    t = trim(level)
    body = (f'<path d="M6 40 L164 40 L150 82 L20 82 Z" fill="#FFFFFF" {o()}/>'
            f'<rect x="26" y="48" width="118" height="22" rx="6" fill="#F2F4F7" stroke="{t or "#C9CED6"}" stroke-width="4"/>')
    if level == 2:
        body += star(156, 26, 9)
    body += highlight(34, 46, 12, 3)
    return (170, 100, body)


# ---------------- fryer and fries ----------------
def fryer(level):
    body = (f'<rect x="10" y="50" width="110" height="112" rx="14" fill="{METAL}" {o()}/>'
            f'<rect x="20" y="38" width="90" height="34" rx="8" fill="{DARK}" {o()}/>'
            f'<rect x="26" y="44" width="78" height="16" rx="6" fill="#E0A100" stroke="none"/>'
            f'<path d="M40 30 L40 10 L90 10 L90 30" fill="none" {o(5)}/>'
            f'<circle cx="36" cy="120" r="9" fill="#E84855" {o(3)}/><circle cx="94" cy="120" r="9" fill="{SHADE}" {o(3)}/>'
            + station_trim(level, 24, 90, 82))
    if level == 2:
        body += star(65, 140, 11)
    body += highlight(32, 64, 12, 5)
    return (130, 170, body)


def fries(level):
    body = ""
    for i, x in enumerate(range(16, 56, 7)):
        body += f'<rect x="{x}" y="{10 + (i % 3) * 5}" width="7" height="40" rx="2" fill="{FRIES}" {o(3)}/>'
    body += f'<path d="M10 38 L60 38 L54 76 L16 76 Z" fill="{FRIES_BOX}" {o()}/>'
    body += f'<path d="M24 50 Q35 60 46 50" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
    if level >= 1:
        body += f'<circle cx="35" cy="66" r="5" fill="{k.GOLD if level == 2 else k.COPPER}" {o(2)}/>'
    if level == 2:
        body += star(58, 14, 7)
    return (70, 80, body)


def fries_basket():
    body = (f'<path d="M8 40 L62 40 L56 74 L14 74 Z" fill="{SHADE}" {o(4)}/>'
            + "".join(f'<line x1="{16 + i * 10}" y1="42" x2="{18 + i * 8}" y2="72" stroke="{DARK}" stroke-width="2"/>' for i in range(5)))
    return (70, 80, body)


# ---------------- juice ----------------
def juice_machine(level):
    body = (f'<rect x="14" y="10" width="102" height="86" rx="16" fill="#FFFFFF" {o()}/>'
            f'<rect x="24" y="22" width="82" height="62" rx="10" fill="{JUICE}" {o(4)}/>'
            f'<circle cx="46" cy="46" r="8" fill="#FFE0A8" stroke="none"/><circle cx="80" cy="60" r="6" fill="#FFE0A8" stroke="none"/>'
            f'<rect x="20" y="96" width="90" height="60" rx="10" fill="{METAL}" {o()}/>'
            f'<rect x="56" y="96" width="18" height="20" rx="4" fill="{DARK}" {o(4)}/>'
            f'<rect x="10" y="182" width="110" height="20" rx="8" fill="{DARK}" {o()}/>'
            + station_trim(level, 26, 140, 78))
    if level == 2:
        body += star(100, 28, 10)
    body += highlight(36, 20, 12, 4)
    return (130, 210, body)


def juice_glass(level):
    body = (f'<path d="M14 20 L56 20 L50 94 L20 94 Z" fill="#FFFFFF" {o()}/>'
            f'<path d="M18 36 L52 36 L48 90 L22 90 Z" fill="{JUICE}" stroke="none"/>'
            f'<line x1="44" y1="4" x2="36" y2="60" stroke="#E84855" stroke-width="5"/>')
    if level >= 1:
        body += f'<circle cx="54" cy="22" r="9" fill="#FFC83D" {o(3)}/><line x1="54" y1="13" x2="54" y2="31" stroke="{OUT}" stroke-width="2"/>'
    if level == 2:
        body += star(16, 12, 8)
    body += highlight(26, 50, 4, 14)
    return (70, 100, body)


def juice_pouring():
    return (16, 60, f'<rect x="4" y="0" width="8" height="60" rx="4" fill="{JUICE}" stroke="none"/>')


# ---------------- room, counter and map building ----------------
def room():
    body = ""
    # Red and cream tiles along the top of the wall; a chequered floor.
    for i in range(24):
        body += f'<rect x="{i * 80}" y="0" width="80" height="60" fill="{"#E84855" if i % 2 else "#FFF4E0"}" stroke="none"/>'
    body += '<rect x="0" y="60" width="1920" height="10" fill="#A86B35" stroke="none"/>'
    body += f'<rect x="520" y="150" width="880" height="300" rx="24" fill="#BFE6FF" {o()}/>'
    body += '<line x1="960" y1="150" x2="960" y2="450" stroke="#4A2E1F" stroke-width="6"/>'
    body += '<ellipse cx="700" cy="220" rx="90" ry="20" fill="#FFFFFF" opacity="0.3" stroke="none"/>'
    for r in range(4):
        for c in range(24):
            if (r + c) % 2:
                body += f'<rect x="{c * 80}" y="{800 + r * 70}" width="80" height="70" fill="#FFFFFF" opacity="0.45" stroke="none"/>'
    return (1920, 1080, body)


def counter():
    body = ('<rect x="0" y="0" width="1920" height="150" fill="#D7DDE3" stroke="none"/>'
            '<rect x="0" y="0" width="1920" height="16" fill="#9AA5B1" stroke="none"/>'
            '<rect x="0" y="60" width="1920" height="28" fill="#E84855" stroke="none"/>'
            '<rect x="0" y="134" width="1920" height="16" fill="#5D6B78" stroke="none"/>')
    return (1920, 150, body)


def main():
    for level in range(3):
        write("burger", f"grill_{level}", *grill(level))
        write("burger", f"sausage_grill_{level}", *sausage_grill(level))
        for state in ("raw", "cooked", "burnt"):
            write("burger", f"patty_{state}_{level}", *patty(state, level))
            write("burger", f"sausage_{state}_{level}", *sausage(state, level))
        write("burger", f"patty_plate_{level}", *patty_layer(level))
        write("burger", f"sausage_plate_{level}", *sausage_layer(level))
        write("burger", f"bun_plate_{level}", *bun_bottom(level))
        write("burger", f"bun_top_{level}", *bun_top(level))
        write("burger", f"hotdog_bun_plate_{level}", *hotdog_bun_bottom(level))
        write("burger", f"hotdog_bun_top_{level}", *hotdog_bun_top(level))
        write("burger", f"cheese_plate_{level}", *cheese_layer(level))
        write("burger", f"lettuce_plate_{level}", *lettuce_layer(level))
        write("burger", f"ketchup_plate_{level}", *ketchup_layer(level))
        write("burger", f"bun_source_{level}", *bun_source(level))
        write("burger", f"hotdog_bun_source_{level}", *hotdog_bun_source(level))
        write("burger", f"patty_source_{level}", *patty_source(level))
        write("burger", f"sausage_source_{level}", *sausage_source(level))
        write("burger", f"cheese_source_{level}", *cheese_source(level))
        write("burger", f"lettuce_source_{level}", *lettuce_source(level))
        write("burger", f"ketchup_source_{level}", *ketchup_source(level))
        write("burger", f"plate_{level}", *burger_plate(level))
        write("burger", f"hotdog_plate_{level}", *hotdog_plate(level))
        write("burger", f"fryer_{level}", *fryer(level))
        write("burger", f"fries_{level}", *fries(level))
        write("burger", f"juice_machine_{level}", *juice_machine(level))
        write("burger", f"juice_glass_{level}", *juice_glass(level))
    write("burger", "fries_basket", *fries_basket())
    write("burger", "juice_pouring", *juice_pouring())
    write("burger", "room", *room())
    write("burger", "counter", *counter())


if __name__ == "__main__":
    main()
