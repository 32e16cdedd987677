#!/usr/bin/env python3
"""Writes the event map's sprites: the winter scene, its dialogue panel, the play button, the tree of
the completed panel and the glow behind a surprise reward. Run from this folder."""
import math
import random

OUT = "#4A2E1F"


def svg(name, w, h, body):
    with open(name + ".svg", "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n{body}</svg>\n')


def tree(x, y, s):
    parts = [f'<rect x="{x - 10 * s}" y="{y - 4 * s}" width="{20 * s}" height="{34 * s}" fill="#7A4B24" stroke="{OUT}" stroke-width="{4 * s}"/>']
    for i, (wid, top) in enumerate([(90, -40), (70, -90), (50, -135)]):
        pts = f"{x - wid * s},{y + (top + 45) * s} {x + wid * s},{y + (top + 45) * s} {x},{y + (top - 20) * s}"
        parts.append(f'<polygon points="{pts}" fill="#2E8B57" stroke="{OUT}" stroke-width="{5 * s}" stroke-linejoin="round"/>')
        parts.append(f'<path d="M{x - wid * 0.8 * s},{y + (top + 40) * s} Q{x},{y + (top + 25) * s} {x + wid * 0.8 * s},{y + (top + 40) * s}" '
                     f'fill="none" stroke="#FFFFFF" stroke-width="{6 * s}" stroke-linecap="round"/>')
    parts.append(f'<polygon points="{x},{y - 178 * s} {x + 9 * s},{y - 158 * s} {x - 9 * s},{y - 158 * s}" fill="#F2B705" stroke="{OUT}" stroke-width="{3 * s}"/>')
    return "\n".join(parts) + "\n"


def winter_map():
    rng = random.Random(7)
    b = '<rect width="1920" height="1080" fill="#1F3F73"/>\n'
    b += '<rect width="1920" height="620" fill="#2C5A9A"/>\n'
    b += '<circle cx="1560" cy="170" r="80" fill="#FFF8EC"/>\n<circle cx="1590" cy="150" r="70" fill="#2C5A9A"/>\n'
    for _ in range(60):
        b += f'<circle cx="{rng.randint(0, 1920)}" cy="{rng.randint(0, 560)}" r="{rng.choice([3, 4, 5])}" fill="#FFFFFF" fill-opacity="0.8"/>\n'
    b += '<path d="M0,640 Q300,520 620,610 T1240,590 T1920,600 L1920,1080 L0,1080 Z" fill="#E6F2FF"/>\n'
    b += '<path d="M0,760 Q480,680 960,760 T1920,740 L1920,1080 L0,1080 Z" fill="#FFFFFF"/>\n'
    # The cabin in the middle, its door under the play button.
    b += f'<rect x="760" y="520" width="400" height="280" rx="12" fill="#A86B35" stroke="{OUT}" stroke-width="6"/>\n'
    for i in range(6):
        b += f'<line x1="760" y1="{560 + i * 42}" x2="1160" y2="{560 + i * 42}" stroke="#7A4B24" stroke-width="5"/>\n'
    b += f'<polygon points="730,530 960,380 1190,530" fill="#FFFFFF" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>\n'
    b += f'<rect x="800" y="580" width="90" height="80" rx="8" fill="#FFC83D" stroke="{OUT}" stroke-width="5"/>\n'
    b += f'<rect x="1030" y="580" width="90" height="80" rx="8" fill="#FFC83D" stroke="{OUT}" stroke-width="5"/>\n'
    b += f'<rect x="1080" y="400" width="40" height="90" fill="#7A4B24" stroke="{OUT}" stroke-width="5"/>\n'
    for x, y, s in [(180, 760, 1.4), (420, 700, 1.0), (1500, 720, 1.2), (1760, 780, 1.5), (620, 820, 0.8), (1320, 840, 0.9)]:
        b += tree(x, y, s)
    # A snowman on the left.
    b += f'<circle cx="300" cy="930" r="70" fill="#FFFFFF" stroke="{OUT}" stroke-width="6"/>\n'
    b += f'<circle cx="300" cy="830" r="48" fill="#FFFFFF" stroke="{OUT}" stroke-width="6"/>\n'
    b += f'<polygon points="300,828 340,836 300,842" fill="#FF9F1C" stroke="{OUT}" stroke-width="3"/>\n'
    b += '<circle cx="285" cy="815" r="6" fill="#3A2A20"/><circle cx="315" cy="815" r="6" fill="#3A2A20"/>\n'
    b += f'<rect x="262" y="760" width="76" height="40" fill="#3A2A20" stroke="{OUT}" stroke-width="4"/>\n'
    b += '<rect x="248" y="796" width="104" height="10" fill="#3A2A20"/>\n'
    # Gifts on the right.
    for x, c in [(1560, "#E84855"), (1660, "#5BBF4A"), (1610, "#4DA3FF")]:
        y = 900 if x != 1610 else 840
        b += f'<rect x="{x}" y="{y}" width="90" height="80" rx="8" fill="{c}" stroke="{OUT}" stroke-width="5"/>\n'
        b += f'<rect x="{x + 38}" y="{y}" width="14" height="80" fill="#F2B705"/>\n'
    return b


def panel():
    return ('<rect x="0" y="6" width="1000" height="634" rx="30" fill="#000000" fill-opacity="0.25"/>\n'
            '<rect x="0" y="0" width="1000" height="634" rx="30" fill="#F3F8FF"/>\n'
            '<rect x="0" y="0" width="1000" height="130" rx="30" fill="#E84855"/>\n'
            '<rect x="0" y="100" width="1000" height="30" fill="#E84855"/>\n'
            '<path d="M0,130 Q60,160 120,130 T240,130 T360,130 T480,130 T600,130 T720,130 T840,130 T960,130 L1000,130 L1000,150 L0,150 Z" fill="#FFFFFF"/>\n'
            '<rect x="30" y="20" width="300" height="40" rx="20" fill="#FFFFFF" fill-opacity="0.3"/>\n')


def play_button():
    return (f'<circle cx="130" cy="136" r="118" fill="#000000" fill-opacity="0.25"/>\n'
            f'<circle cx="130" cy="130" r="118" fill="#5BBF4A" stroke="{OUT}" stroke-width="6"/>\n'
            '<circle cx="130" cy="130" r="96" fill="#3C8C30"/>\n'
            '<path d="M60,80 Q130,20 200,80" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="14" stroke-linecap="round"/>\n'
            f'<polygon points="108,212 152,212 130,250" fill="#FFFFFF" stroke="{OUT}" stroke-width="4"/>\n')


def glow():
    b = ""
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = 150 + 140 * math.cos(a - 0.12), 150 + 140 * math.sin(a - 0.12)
        x2, y2 = 150 + 140 * math.cos(a + 0.12), 150 + 140 * math.sin(a + 0.12)
        b += f'<polygon points="150,150 {x1:.1f},{y1:.1f} {x2:.1f},{y2:.1f}" fill="#FFC83D" fill-opacity="0.45"/>\n'
    b += '<circle cx="150" cy="150" r="80" fill="#FFF4E0" fill-opacity="0.8"/>\n'
    return b


svg("winter_map", 1920, 1080, winter_map())
svg("dialogue_panel", 1000, 640, panel())
svg("play_button", 260, 260, play_button())
svg("tree", 150, 150, tree(75, 120, 0.55))
svg("reward_glow", 300, 300, glow())
