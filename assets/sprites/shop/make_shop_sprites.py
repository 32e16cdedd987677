#!/usr/bin/env python3
"""Writes the shop's sprites (and the test store's panel): flat shapes in the
game's palette, dark brown outlines, one white highlight each."""
import os

OUT = "#4A2E1F"
HERE = os.path.dirname(os.path.abspath(__file__))


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + '</svg>\n')


def panel(w, h, fill, r=24):
    return (f'<rect x="0" y="6" width="{w}" height="{h - 6}" rx="{r}" fill="#000000" opacity="0.25"/>\n'
            f'<rect x="0" y="0" width="{w}" height="{h - 6}" rx="{r}" fill="{fill}"/>\n'
            f'<rect x="14" y="10" width="{w * 0.4:.0f}" height="14" rx="7" fill="#FFFFFF" opacity="0.3"/>\n')


def gem(cx, cy, s, sw=4):
    """A cut gem centred at (cx, cy), s wide."""
    h = s * 0.5
    top = [(cx - s * 0.3, cy - h * 0.6), (cx + s * 0.3, cy - h * 0.6)]
    p = (f'M{top[0][0]:.1f} {top[0][1]:.1f} L{top[1][0]:.1f} {top[1][1]:.1f} L{cx + s * 0.5:.1f} {cy - h * 0.1:.1f} '
         f'L{cx:.1f} {cy + h:.1f} L{cx - s * 0.5:.1f} {cy - h * 0.1:.1f} Z')
    facet = (f'M{top[0][0]:.1f} {top[0][1]:.1f} L{top[1][0]:.1f} {top[1][1]:.1f} L{cx + s * 0.38:.1f} {cy - h * 0.1:.1f} '
             f'L{cx - s * 0.38:.1f} {cy - h * 0.1:.1f} Z')
    shine = f'M{cx - s * 0.26:.1f} {cy - h * 0.5:.1f} L{cx - s * 0.08:.1f} {cy - h * 0.5:.1f} L{cx - s * 0.2:.1f} {cy - h * 0.2:.1f} Z'
    return (f'<path d="{p}" fill="#1F78C1" stroke="{OUT}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
            f'<path d="{facet}" fill="#3FA7F5"/>\n'
            f'<path d="{p}" fill="none" stroke="{OUT}" stroke-width="{sw}" stroke-linejoin="round"/>\n'
            f'<path d="{shine}" fill="#FFFFFF" opacity="0.35"/>\n')


def shadow(cx, cy, rx):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="12" fill="{OUT}" opacity="0.2"/>\n'


def gems(layout):
    body = shadow(100, 136, 80)
    for cx, cy, s in layout:
        body += gem(cx, cy, s)
    return svg(200, 150, body)


def box(fill, ribbon, big):
    w = 150 if big else 120
    x = 100 - w / 2
    body = shadow(100, 138, 80)
    body += f'<rect x="{x}" y="56" width="{w}" height="78" rx="12" fill="{fill}" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'<rect x="{x - 8}" y="38" width="{w + 16}" height="28" rx="10" fill="{fill}" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'<rect x="92" y="38" width="16" height="96" fill="{ribbon}" stroke="{OUT}" stroke-width="4"/>\n'
    body += f'<path d="M100 38 C80 10 60 22 72 36 Z M100 38 C120 10 140 22 128 36 Z" fill="{ribbon}" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
    body += gem(100 - w / 2 + 28, 98, 34, 3) + gem(100 + w / 2 - 28, 98, 34, 3)
    if big:
        body += ('<path d="M100 70 l6 12 13 2 -9 9 2 13 -12 -6 -12 6 2 -13 -9 -9 13 -2 Z" fill="#F2B705" '
                 f'stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>\n')
    body += f'<rect x="{x + 8}" y="62" width="{w * 0.35:.0f}" height="8" rx="4" fill="#FFFFFF" opacity="0.3"/>\n'
    return svg(200, 150, body)


def energy():
    body = shadow(100, 138, 60)
    body += f'<circle cx="100" cy="72" r="60" fill="#FFC83D" stroke="{OUT}" stroke-width="5"/>\n'
    body += (f'<path d="M110 24 L70 82 L96 82 L86 124 L132 60 L104 60 Z" fill="#FFFFFF" stroke="{OUT}" '
             'stroke-width="5" stroke-linejoin="round"/>\n')
    body += '<path d="M62 46 A52 52 0 0 1 96 22" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.35"/>\n'
    return svg(200, 150, body)


def no_ads(extra):
    body = shadow(100, 138, 80)
    body += f'<rect x="36" y="30" width="128" height="88" rx="12" fill="#BFE6FF" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'<path d="M88 56 L88 92 L118 74 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
    body += f'<circle cx="100" cy="74" r="50" fill="none" stroke="#E84855" stroke-width="12"/>\n'
    body += '<path d="M65 39 L135 109" stroke="#E84855" stroke-width="12" stroke-linecap="round"/>\n'
    body += '<rect x="44" y="36" width="40" height="8" rx="4" fill="#FFFFFF" opacity="0.3"/>\n'
    if extra:
        body += gem(160, 118, 46, 3) + f'<circle cx="40" cy="118" r="20" fill="#5BBF4A" stroke="{OUT}" stroke-width="4"/>\n'
        body += '<path d="M30 118 h20 M40 108 v20" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>\n'
    return svg(200, 150, body)


def offer():
    import math
    pts = []
    for i in range(24):
        r = 66 if i % 2 == 0 else 52
        a = math.pi * 2 * i / 24
        pts.append(f'{100 + r * math.cos(a):.1f},{72 + r * math.sin(a):.1f}')
    body = shadow(100, 140, 70)
    body += f'<polygon points="{" ".join(pts)}" fill="#FF9F1C" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>\n'
    body += f'<circle cx="100" cy="72" r="40" fill="#FFF4E0" stroke="{OUT}" stroke-width="4"/>\n'
    body += gem(100, 70, 50, 3)
    body += '<path d="M56 40 A56 56 0 0 1 90 18" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.3"/>\n'
    return svg(200, 150, body)


def free_gems():
    body = shadow(100, 138, 80)
    body += f'<rect x="30" y="26" width="110" height="80" rx="14" fill="#4DA3FF" stroke="{OUT}" stroke-width="5"/>\n'
    body += f'<path d="M72 46 L72 86 L104 66 Z" fill="#FFFFFF" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>\n'
    body += '<rect x="38" y="32" width="36" height="8" rx="4" fill="#FFFFFF" opacity="0.3"/>\n'
    body += gem(146, 102, 64)
    return svg(200, 150, body)


def lock():
    body = f'<path d="M36 56 L36 40 A24 24 0 0 1 84 40 L84 56" fill="none" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>\n'
    body += '<path d="M36 56 L36 40 A24 24 0 0 1 84 40 L84 56" fill="none" stroke="#9AA5B1" stroke-width="6" stroke-linecap="round"/>\n'
    body += f'<rect x="20" y="54" width="80" height="60" rx="12" fill="#F2B705" stroke="{OUT}" stroke-width="4"/>\n'
    body += f'<circle cx="60" cy="78" r="8" fill="{OUT}"/><rect x="56" y="80" width="8" height="18" rx="3" fill="{OUT}"/>\n'
    body += '<rect x="28" y="60" width="26" height="7" rx="3" fill="#FFFFFF" opacity="0.3"/>\n'
    return svg(120, 120, body)


def tab(fill, shade):
    body = (f'<rect x="0" y="8" width="330" height="88" rx="22" fill="{shade}"/>\n'
            f'<rect x="0" y="0" width="330" height="86" rx="22" fill="{fill}"/>\n'
            '<rect x="16" y="8" width="120" height="12" rx="6" fill="#FFFFFF" opacity="0.3"/>\n')
    return svg(330, 96, body)


def test_panel():
    w, h = 940, 600
    body = panel(w, h, "#FFF4E0")
    body += f'<path d="M0 24 A24 24 0 0 1 24 0 L{w - 24} 0 A24 24 0 0 1 {w} 24 L{w} 120 L0 120 Z" fill="#4DA3FF"/>\n'
    for x in range(0, w, 60):
        body += f'<path d="M{x} 120 L{x + 30} 120 L{x + 50} 100 L{x + 20} 100 Z" fill="#FFC83D"/>\n'
    body += '<rect x="18" y="12" width="300" height="14" rx="7" fill="#FFFFFF" opacity="0.3"/>\n'
    return svg(w, h, body)


def write(name, text):
    path = os.path.join(HERE, "..", name + ".svg")
    with open(os.path.normpath(path), "w") as f:
        f.write(text)


write("shop/panel", svg(1800, 1040, panel(1800, 1040, "#FFF4E0", 28)))
write("shop/card", svg(360, 330, panel(360, 330, "#FFFFFF", 20)))
write("shop/card_offer", svg(360, 330, panel(360, 330, "#FFD9B0", 20)))
write("shop/tab_on", tab("#FF9F1C", "#C96F00"))
write("shop/tab_off", tab("#C9CED6", "#9AA5B1"))
write("shop/gems_1", gems([(100, 76, 90)]))
write("shop/gems_2", gems([(66, 88, 70), (134, 88, 70), (100, 60, 80)]))
write("shop/gems_3", gems([(50, 98, 62), (150, 98, 62), (100, 98, 62), (75, 62, 62), (125, 62, 62), (100, 34, 56)]))
write("shop/gems_4", gems([(40, 104, 56), (80, 104, 56), (120, 104, 56), (160, 104, 56), (60, 72, 56), (100, 72, 56),
            (140, 72, 56), (80, 42, 54), (120, 42, 54), (100, 16, 40)]))
write("shop/pack_small", box("#5BBF4A", "#E84855", False))
write("shop/pack_large", box("#FF9F1C", "#4B5BD6", True))
write("shop/energy", energy())
write("shop/no_ads", no_ads(False))
write("shop/no_ads_offer", no_ads(True))
write("shop/offer", offer())
write("shop/free_gems", free_gems())
write("shop/lock", lock())
write("store/test_panel", test_panel())
write("shop/button_plus", svg(72, 72, f'<circle cx="36" cy="38" r="32" fill="#3C8C30"/>\n'
                                      f'<circle cx="36" cy="34" r="32" fill="#5BBF4A" stroke="{OUT}" stroke-width="4"/>\n'
                                      '<path d="M36 18 V50 M20 34 H52" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>\n'
                                      '<path d="M16 24 A24 24 0 0 1 30 10" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.3"/>\n'))
