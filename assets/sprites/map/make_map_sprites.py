#!/usr/bin/env python3
"""Writes the flat SVG sprites of the town maps (assets/sprites/map/): the two
towns, the four restaurant buildings open and closed, the plots of the second
map, signposts, piggy bank, balloons, counters, dialogue panel and the map's
button icons. Run it from anywhere; it overwrites the files."""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUTLINE = "#4A2E1F"
CREAM, PEACH, SKY = "#FFF4E0", "#FFD9B0", "#BFE6FF"
WOOD, WOOD_SHADE, WOOD_DARK = "#C98B4F", "#A86B35", "#7A4B24"
GREEN, GREEN_DARK = "#5BBF4A", "#3C8C30"
ORANGE, ORANGE_DARK = "#FF9F1C", "#C96F00"
RED, YELLOW, BLUE = "#E84855", "#FFC83D", "#4DA3FF"
COIN, COIN_SHADE, GEM, GEM_SHADE, KEY = "#FFC83D", "#E0A100", "#3FA7F5", "#1F78C1", "#F2B705"
GREY, GREY_DARK = "#C9CED6", "#9AA5B1"


def stroke(width=6):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def write(name, w, h, body, left=0):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-left} 0 {w} {h}" width="{w}" height="{h}">\n'
                + body + "</svg>\n")


# The scenery drawn on past each end of a town (kTownEdgeRoom in src/scenes/MapSceneParts.h): the
# map's scroll view takes it in, so the outer buildings can be dragged clear of the side buttons.
EDGE = 300


def tree(x, y, r=46, leaf=GREEN):
    return (f'  <rect x="{x - 9}" y="{y}" width="18" height="{r}" fill="{WOOD_DARK}" {stroke(4)}/>\n'
            f'  <circle cx="{x}" cy="{y - r * 0.4}" r="{r}" fill="{leaf}" {stroke(5)}/>\n'
            f'  <ellipse cx="{x - r * 0.35}" cy="{y - r * 0.8}" rx="{r * 0.3}" ry="{r * 0.18}" fill="#FFFFFF" fill-opacity="0.3"/>\n')


def cypress(x, y, h=150):
    return (f'  <rect x="{x - 7}" y="{y - 20}" width="14" height="34" fill="{WOOD_DARK}" {stroke(4)}/>\n'
            f'  <ellipse cx="{x}" cy="{y - h / 2}" rx="{h * 0.18}" ry="{h / 2}" fill="#3C7A3A" {stroke(5)}/>\n')


def lamp(x, y):
    return (f'  <rect x="{x - 5}" y="{y - 110}" width="10" height="110" fill="#5D6B78" {stroke(3)}/>\n'
            f'  <circle cx="{x}" cy="{y - 118}" r="16" fill="{YELLOW}" {stroke(4)}/>\n')


def flowers(x, y, colour):
    out = ""
    for i in range(5):
        cx, cy = x + i * 22, y + (i % 2) * 10
        out += f'  <circle cx="{cx}" cy="{cy}" r="9" fill="{colour}" {stroke(3)}/>\n'
    return out


def bench(x, y):
    return (f'  <rect x="{x}" y="{y}" width="110" height="18" rx="6" fill="{WOOD}" {stroke(4)}/>\n'
            f'  <rect x="{x + 10}" y="{y + 18}" width="10" height="24" fill="{WOOD_DARK}"/>\n'
            f'  <rect x="{x + 90}" y="{y + 18}" width="10" height="24" fill="{WOOD_DARK}"/>\n')


def town(name, ground, road, water, decor):
    w, h = 2600 + 2 * EDGE, 1080
    body = f'  <rect x="{-EDGE}" y="0" width="{w}" height="{h}" fill="{ground}"/>\n'
    # The shore and the street run on straight past the town's ends.
    shore = "M-300 972 L0 930 C500 860 900 1010 1400 930 S2200 880 2600 940 L2900 985"
    body += (f'  <path d="{shore} V1080 H-300 z" fill="{water}"/>\n'
             f'  <path d="{shore}" fill="none" stroke="#FFFFFF" '
             'stroke-opacity="0.5" stroke-width="10"/>\n')
    # The main street past the four plots, and the lanes to each door.
    street = "M-320 715 L-20 640 C300 560 520 700 850 560 S1350 420 1650 640 S2250 560 2620 520 L2920 488"
    body += f'  <path d="{street}" fill="none" stroke="{OUTLINE}" stroke-width="96" stroke-linecap="round"/>\n'
    body += f'  <path d="{street}" fill="none" stroke="{road}" stroke-width="84" stroke-linecap="round"/>\n'
    body += f'  <path d="{street}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="34 30"/>\n'
    for lane in ("M400 610 L400 700", "M1020 520 L1020 420", "M1650 640 L1650 760", "M2250 560 L2250 430"):
        body += f'  <path d="{lane}" fill="none" stroke="{road}" stroke-width="60" stroke-linecap="round"/>\n'
    body += decor
    write(name, w, h, body, EDGE)


def hometown_decor():
    out = ""
    random.seed(4)
    for x, y in ((120, 300), (640, 220), (760, 820), (1260, 760), (1500, 200), (1900, 260), (2100, 820),
                 (2480, 320), (90, 830), (1380, 330)):
        out += tree(x, y, random.choice((40, 46, 52)))
    for x in (260, 700, 1180, 1560, 1960, 2400):
        out += lamp(x, 520 if x % 3 else 500)
    out += (f'  <circle cx="1300" cy="560" r="70" fill="{GREY}" {stroke(5)}/>\n'
            f'  <circle cx="1300" cy="560" r="46" fill="{SKY}" {stroke(4)}/>\n'
            f'  <path d="M1300 560 L1300 500" {stroke(6)}/>\n')
    out += flowers(520, 830, RED) + flowers(1820, 780, "#FF5C8A") + flowers(2300, 860, YELLOW)
    out += bench(900, 780) + bench(2000, 380)
    # A pond with a duck, and clouds over the hills.
    out += f'  <ellipse cx="300" cy="150" rx="140" ry="60" fill="{SKY}" {stroke(5)}/>\n'
    out += f'  <ellipse cx="320" cy="140" rx="22" ry="14" fill="{YELLOW}" {stroke(3)}/>\n'
    # Trees on the town's outskirts, past its ends.
    for x, y, r in ((-170, 316, 44), (-90, 816, 40), (2760, 298, 46), (2830, 796, 40)):
        out += tree(x, y, r)
    return out


def italy_decor():
    out = ""
    for x, y in ((120, 320), (240, 300), (700, 240), (1480, 220), (1560, 230), (2060, 250), (2460, 330),
                 (820, 860), (1900, 860)):
        out += cypress(x, y)
    out += (f'  <rect x="1180" y="470" width="240" height="170" rx="20" fill="#F3D9B1" {stroke(5)}/>\n'
            f'  <circle cx="1300" cy="555" r="56" fill="{SKY}" {stroke(5)}/>\n'
            f'  <path d="M1300 555 L1300 490" {stroke(6)}/>\n')
    for x in (400, 1000, 1700, 2300):
        out += f'  <path d="M{x} 880 q40 -60 80 0 z" fill="{RED}" {stroke(4)}/>\n'  # terracotta pots
    out += f'  <path d="M2000 960 l60 -40 l60 40 z" fill="#FFFFFF" {stroke(4)}/>\n'  # a sail on the sea
    out += flowers(560, 820, "#B05BD6") + flowers(1640, 800, RED)
    # Cypresses on the town's outskirts, past its ends.
    for x, y in ((-200, 320), (-110, 310), (-150, 840), (2720, 310), (2810, 320), (2770, 840)):
        out += cypress(x, y)
    return out


def building(name, w, h, wall, roof, awning, sign_shape, locked=False, soon=False):
    """A restaurant's front: walls, roof, awning, door and windows, a sign
    with the dish it serves. Closed: shutters down, greyed, a padlock.
    Not built yet: a fenced plot with scaffolding and a crane arm."""
    body = f'  <ellipse cx="{w / 2}" cy="{h - 14}" rx="{w * 0.46}" ry="16" fill="#000000" fill-opacity="0.2"/>\n'
    if soon:
        body += f'  <rect x="30" y="{h - 70}" width="{w - 60}" height="46" fill="#D9C3A0" {stroke()}/>\n'
        for x in range(60, w - 40, 60):
            body += f'  <rect x="{x - 10}" y="120" width="12" height="{h - 150}" fill="{WOOD}" {stroke(4)}/>\n'
        for y in (150, 230, 310):
            body += f'  <rect x="40" y="{y}" width="{w - 80}" height="12" fill="{WOOD_SHADE}" {stroke(4)}/>\n'
        body += f'  <path d="M{w - 60} 40 L{w - 60} {h - 40} M{w - 60} 40 L60 40 M90 40 L90 90" {stroke(8)} fill="none"/>\n'
        body += f'  <rect x="{w / 2 - 90}" y="{h - 150}" width="180" height="70" rx="10" fill="{YELLOW}" {stroke()}/>\n'
        body += f'  <path d="M{w / 2 - 70} {h - 90} l40 -50 M{w / 2 - 20} {h - 90} l40 -50 M{w / 2 + 30} {h - 90} l40 -50" stroke="{OUTLINE}" stroke-width="12"/>\n'
        write(name, w, h, body)
        return
    if locked:
        wall, roof, awning = GREY, GREY_DARK, "#B7BEC8"
    top = 110
    body += f'  <rect x="30" y="{top}" width="{w - 60}" height="{h - top - 30}" rx="14" fill="{wall}" {stroke()}/>\n'
    body += f'  <path d="M10 {top + 10} L{w / 2} 20 L{w - 10} {top + 10} z" fill="{roof}" {stroke()}/>\n'
    body += f'  <rect x="40" y="{top + 4}" width="{w * 0.4}" height="16" rx="8" fill="#FFFFFF" fill-opacity="0.3"/>\n'
    # Striped awning over the windows.
    stripes = ""
    n = 7
    sw = (w - 80) / n
    for i in range(n):
        colour = awning if i % 2 == 0 else "#FFFFFF"
        stripes += f'  <path d="M{40 + i * sw} {top + 60} h{sw} v40 q{-sw / 2} 24 {-sw} 0 z" fill="{colour}" {stroke(4)}/>\n'
    body += stripes
    door_x = w / 2 - 45
    body += f'  <rect x="{door_x}" y="{h - 150}" width="90" height="120" rx="10" fill="{WOOD}" {stroke()}/>\n'
    body += f'  <circle cx="{door_x + 72}" cy="{h - 90}" r="6" fill="{YELLOW}"/>\n'
    for x in (60, w - 160):
        if locked:
            body += f'  <rect x="{x}" y="{h - 170}" width="100" height="90" rx="8" fill="{GREY_DARK}" {stroke(5)}/>\n'
            for y in range(h - 160, h - 85, 18):
                body += f'  <path d="M{x + 8} {y} h84" stroke="{OUTLINE}" stroke-width="3"/>\n'
        else:
            body += f'  <rect x="{x}" y="{h - 170}" width="100" height="90" rx="8" fill="{SKY}" {stroke(5)}/>\n'
            body += f'  <path d="M{x + 50} {h - 170} v90 M{x} {h - 125} h100" stroke="{OUTLINE}" stroke-width="4"/>\n'
            body += f'  <rect x="{x + 10}" y="{h - 162}" width="30" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.35"/>\n'
    # The sign on the roof: a round board with the table's dish.
    body += f'  <circle cx="{w / 2}" cy="{top - 12}" r="44" fill="{CREAM}" {stroke()}/>\n'
    body += sign_shape(w / 2, top - 12)
    if locked:
        body += f'  <rect x="{w / 2 - 38}" y="{h - 120}" width="76" height="62" rx="10" fill="{YELLOW}" {stroke()}/>\n'
        body += f'  <path d="M{w / 2 - 22} {h - 120} v-18 a22 22 0 0 1 44 0 v18" fill="none" {stroke(8)}/>\n'
        body += f'  <circle cx="{w / 2}" cy="{h - 92}" r="8" fill="{OUTLINE}"/>\n'
    write(name, w, h, body)


def crepe_sign(x, y):
    return (f'  <path d="M{x - 30} {y + 14} q30 -50 60 0 z" fill="#E8A95B" {stroke(4)}/>\n'
            f'  <path d="M{x - 20} {y + 2} l8 -8 l8 8 l8 -8 l8 8" fill="none" stroke="#6B3E26" stroke-width="5"/>\n')


def burger_sign(x, y):
    return (f'  <path d="M{x - 30} {y} q30 -40 60 0 z" fill="#E8A95B" {stroke(4)}/>\n'
            f'  <rect x="{x - 32}" y="{y}" width="64" height="10" fill="#7A4A2A" {stroke(3)}/>\n'
            f'  <rect x="{x - 30}" y="{y + 12}" width="60" height="12" rx="6" fill="#E8A95B" {stroke(3)}/>\n')


def donut_sign(x, y):
    return (f'  <circle cx="{x}" cy="{y}" r="28" fill="#FF5C8A" {stroke(4)}/>\n'
            f'  <circle cx="{x}" cy="{y}" r="9" fill="{CREAM}" {stroke(3)}/>\n')


def fish_sign(x, y):
    return (f'  <ellipse cx="{x - 4}" cy="{y}" rx="24" ry="14" fill="{BLUE}" {stroke(4)}/>\n'
            f'  <path d="M{x + 18} {y} l16 -12 v24 z" fill="{BLUE}" {stroke(4)}/>\n')


def signpost():
    w, h = 190, 190
    body = (f'  <rect x="86" y="90" width="18" height="96" fill="{WOOD_DARK}" {stroke(4)}/>\n'
            f'  <rect x="6" y="10" width="178" height="90" rx="16" fill="{WOOD}" {stroke()}/>\n'
            f'  <rect x="18" y="18" width="90" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.3"/>\n'
            f'  <circle cx="42" cy="55" r="16" fill="{KEY}" {stroke(4)}/>\n'
            f'  <path d="M56 55 h20 m-6 0 v10 m-8 -10 v8" {stroke(5)} fill="none"/>\n')
    write("signpost", w, h, body)


def piggy():
    w, h = 220, 180
    body = (f'  <ellipse cx="110" cy="100" rx="90" ry="66" fill="#FF8FB1" {stroke()}/>\n'
            f'  <ellipse cx="190" cy="96" rx="22" ry="26" fill="#FF6F9A" {stroke(5)}/>\n'
            f'  <circle cx="186" cy="92" r="4" fill="{OUTLINE}"/><circle cx="196" cy="100" r="4" fill="{OUTLINE}"/>\n'
            f'  <path d="M80 40 l16 -26 l18 24 z" fill="#FF6F9A" {stroke(5)}/>\n'
            f'  <circle cx="150" cy="74" r="7" fill="{OUTLINE}"/>\n'
            f'  <rect x="80" y="30" width="56" height="10" rx="5" fill="{OUTLINE}"/>\n'
            f'  <rect x="50" y="150" width="26" height="26" rx="8" fill="#FF6F9A" {stroke(5)}/>\n'
            f'  <rect x="140" y="150" width="26" height="26" rx="8" fill="#FF6F9A" {stroke(5)}/>\n'
            f'  <path d="M22 96 q-18 -10 -6 -26" fill="none" {stroke(5)}/>\n'
            f'  <ellipse cx="80" cy="70" rx="30" ry="14" fill="#FFFFFF" fill-opacity="0.35"/>\n'
            f'  <path d="M96 104 l14 -18 l14 18 l-14 18 z" fill="{GEM}" {stroke(4)}/>\n')
    write("piggy_bank", w, h, body)


def balloon(name, colour):
    w, h = 100, 180
    body = (f'  <path d="M50 118 q-6 30 6 58" fill="none" stroke="{OUTLINE}" stroke-width="4"/>\n'
            f'  <ellipse cx="50" cy="62" rx="44" ry="56" fill="{colour}" {stroke()}/>\n'
            f'  <path d="M42 116 l8 10 l8 -10 z" fill="{colour}" {stroke(4)}/>\n'
            f'  <ellipse cx="34" cy="38" rx="12" ry="20" fill="#FFFFFF" fill-opacity="0.35"/>\n')
    write(name, w, h, body)


def counter_panel():
    w, h = 300, 96
    body = (f'  <rect x="0" y="6" width="{w}" height="{h - 6}" rx="45" fill="#000000" fill-opacity="0.25"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="{h - 6}" rx="45" fill="{WOOD_DARK}" fill-opacity="0.85"/>\n')
    write("counter_panel", w, h, body)


def dialogue_panel():
    w, h = 1000, 640
    body = (f'  <rect x="0" y="6" width="{w}" height="{h - 6}" rx="30" fill="#000000" fill-opacity="0.25"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="{h - 6}" rx="30" fill="{CREAM}"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="130" rx="30" fill="{ORANGE}"/>\n'
            f'  <rect x="0" y="100" width="{w}" height="30" fill="{ORANGE}"/>\n'
            f'  <rect x="30" y="16" width="{w * 0.5}" height="26" rx="13" fill="#FFFFFF" fill-opacity="0.3"/>\n'
            f'  <rect x="40" y="160" width="{w - 80}" height="{h - 220}" rx="22" fill="{PEACH}" fill-opacity="0.6"/>\n')
    write("dialogue_panel", w, h, body)


def round_icon(name, inner):
    size = 130
    c = size / 2
    body = (f'  <circle cx="{c}" cy="{c + 5}" r="{c - 4}" fill="{ORANGE_DARK}"/>\n'
            f'  <circle cx="{c}" cy="{c - 1}" r="{c - 4}" fill="{ORANGE}"/>\n'
            f'  <ellipse cx="{c - 18}" cy="{c - 26}" rx="24" ry="12" fill="#FFFFFF" fill-opacity="0.3"/>\n' + inner)
    write(name, size, size, body)


def icons():
    round_icon("button_shop", f'  <path d="M34 50 h62 l-8 36 h-46 z" fill="#FFFFFF" {stroke(5)}/>\n'
                              f'  <path d="M22 40 h14 l6 12" fill="none" {stroke(5)}/>\n'
                              f'  <circle cx="50" cy="96" r="7" fill="{OUTLINE}"/><circle cx="82" cy="96" r="7" fill="{OUTLINE}"/>\n')
    round_icon("button_next_map", f'  <path d="M40 52 h30 v-18 l30 30 l-30 30 v-18 h-30 z" fill="#FFFFFF" {stroke(5)}/>\n')
    round_icon("button_previous_map", f'  <path d="M90 52 h-30 v-18 l-30 30 l30 30 v-18 h30 z" fill="#FFFFFF" {stroke(5)}/>\n')
    round_icon("button_event_map", f'  <path d="M65 26 l11 24 l26 3 l-20 17 l6 26 l-23 -14 l-23 14 l6 -26 l-20 -17 l26 -3 z" '
                                   f'fill="{YELLOW}" {stroke(5)}/>\n')
    round_icon("button_free_gems", f'  <path d="M40 52 l25 -22 l25 22 l-25 40 z" fill="{GEM}" {stroke(5)}/>\n'
                                   f'  <circle cx="92" cy="92" r="20" fill="{GREEN}" {stroke(4)}/>\n'
                                   f'  <path d="M86 82 l16 10 l-16 10 z" fill="#FFFFFF"/>\n')
    round_icon("button_keys", f'  <circle cx="48" cy="62" r="20" fill="{KEY}" {stroke(5)}/>\n'
                              f'  <path d="M68 62 h34 m-10 0 v14 m-12 -14 v10" {stroke(7)} fill="none"/>\n')


def main():
    town("hometown_town", "#A8DC8C", "#F7E3C2", SKY, hometown_decor())
    town("italy_town", "#E9D3A4", "#E3B98A", "#7CC6F0", italy_decor())
    for table, wall, roof, awning, sign in (("breakfast", PEACH, "#E8424F", RED, crepe_sign),
                                            ("burger", "#FFE08A", "#C96F00", ORANGE, burger_sign),
                                            ("donut", "#FFD1E0", "#B05BD6", "#FF5C8A", donut_sign),
                                            ("seafood", "#D6F0FF", "#1F78C1", BLUE, fish_sign)):
        building(f"{table}_open", 420, 380, wall, roof, awning, sign)
        building(f"{table}_locked", 420, 380, wall, roof, awning, sign, locked=True)
    building("plot_soon", 420, 380, CREAM, RED, RED, crepe_sign, soon=True)
    signpost()
    piggy()
    for name, colour in (("balloon_red", RED), ("balloon_yellow", YELLOW), ("balloon_blue", BLUE),
                         ("balloon_green", GREEN)):
        balloon(name, colour)
    counter_panel()
    dialogue_panel()
    icons()


if __name__ == "__main__":
    main()
