#!/usr/bin/env python3
"""Writes the bakery's baking frames (assets/sprites/map/bakery_glow_<n>.svg):
an overlay for bakery_baking.svg, same 300x300 canvas, with the oven's flame
flickering behind its window and a puff of smoke rising from the chimney.
The frames are flipped in turn while the bakery bakes. Run it from anywhere;
it overwrites the files."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = "#4A2E1F"
YELLOW, ORANGE, RED = "#FFC83D", "#FF9F1C", "#E84855"
SMOKE = "#C9CED6"


def stroke(width):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def flame(tip_x, tip_y, lean):
    # One tongue of fire standing on the oven floor (y 228), its tip at
    # (tip_x, tip_y); `lean` bends the sides the other way.
    return (f'M 104 228 Q {98 + lean} 212 {110 + lean} 198 Q {114 + lean} 208 {120 + lean} 204 '
            f'Q {tip_x - 6} {tip_y + 14} {tip_x} {tip_y} Q {tip_x + 4} {tip_y + 18} {142 + lean} 210 '
            f'Q {146 + lean} 222 136 228 Z')


def frame(n, tip, lean, glow, puffs):
    body = []
    # The warm light in the window, brighter as the flame rises.
    body.append(f'  <rect x="79" y="181" width="82" height="50" rx="8" fill="{YELLOW}" fill-opacity="{glow}"/>')
    body.append(f'  <path d="{flame(tip[0], tip[1], lean)}" fill="{YELLOW}" {stroke(4)}/>')
    # The hot heart of the flame.
    body.append(f'  <path d="M 114 228 Q 112 218 {120 + lean / 2} {tip[1] + 22} Q {128 + lean / 2} 216 128 228 Z" '
                f'fill="{RED}" fill-opacity="0.8"/>')
    for cx, cy, r, alpha in puffs:
        body.append(f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{SMOKE}" fill-opacity="{alpha}" {stroke(3)} '
                    f'stroke-opacity="{alpha}"/>')
    with open(os.path.join(HERE, f"bakery_glow_{n}.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300" width="300" height="300">\n'
                + "\n".join(body) + "\n</svg>\n")


# Three frames: the flame low, high, leaning; the puff leaving the chimney,
# half way up, nearly gone.
frame(0, (126, 190), 0, 0.25, [(224, 48, 9, 0.9)])
frame(1, (130, 180), 3, 0.4, [(220, 30, 12, 0.75), (230, 52, 7, 0.9)])
frame(2, (122, 186), -3, 0.3, [(228, 17, 12, 0.5), (222, 38, 9, 0.8)])
