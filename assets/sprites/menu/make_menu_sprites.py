#!/usr/bin/env python3
"""Writes the flat SVG sprites of the loading screen, the main menu, the
stand-in map and the settings and language panels (assets/sprites/menu/ and
assets/sprites/settings/). Run it from anywhere; it overwrites the files."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(os.path.dirname(HERE), "settings")

OUTLINE = "#4A2E1F"
CREAM, PEACH, SKY = "#FFF4E0", "#FFD9B0", "#BFE6FF"
WOOD, WOOD_SHADE, WOOD_DARK = "#C98B4F", "#A86B35", "#7A4B24"
GREEN, GREEN_DARK = "#5BBF4A", "#3C8C30"
ORANGE, ORANGE_DARK = "#FF9F1C", "#C96F00"
NEUTRAL, NEUTRAL_DARK = "#FFFFFF", "#C9CED6"
RED, YELLOW, BLUE = "#E84855", "#FFC83D", "#4DA3FF"
CREPE, COFFEE, FOAM = "#E8A95B", "#7A4A2A", "#F3E1C7"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            + body + "</svg>\n")


def write(folder, name, w, h, body):
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def highlight(x, y, w, h, r):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="#FFFFFF" fill-opacity="0.3"/>\n'


def button(w, h, face, edge, r=24):
    """A raised button: the darker edge shows below the face."""
    return (f'  <rect x="0" y="10" width="{w}" height="{h - 10}" rx="{r}" ry="{r}" fill="{edge}"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="{h - 10}" rx="{r}" ry="{r}" fill="{face}"/>\n'
            + highlight(16, 10, w * 0.55, (h - 10) * 0.22, (h - 10) * 0.11))


def panel(w, h, face=CREAM, r=24):
    """A UI panel: no outline, a soft shadow 6 px below."""
    return (f'  <rect x="0" y="6" width="{w}" height="{h - 6}" rx="{r}" ry="{r}" fill="#000000" fill-opacity="0.25"/>\n'
            f'  <rect x="0" y="0" width="{w}" height="{h - 6}" rx="{r}" ry="{r}" fill="{face}"/>\n')


def round_button(size, face, edge):
    c = size / 2
    return (f'  <circle cx="{c}" cy="{c + 5}" r="{c - 4}" fill="{edge}"/>\n'
            f'  <circle cx="{c}" cy="{c - 1}" r="{c - 4}" fill="{face}"/>\n'
            f'  <ellipse cx="{c - size * 0.14}" cy="{c - size * 0.2}" rx="{size * 0.18}" ry="{size * 0.09}" '
            'fill="#FFFFFF" fill-opacity="0.3"/>\n')


def stroke(width=6):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


# ---- shared pictures -------------------------------------------------------

def zigzag(x0, y, width, steps, height):
    step = width / steps
    d = f"M{x0:.1f} {y:.1f}"
    for i in range(steps):
        d += f" l{step:.1f} {height if i % 2 == 0 else -height:.1f}"
    return d


def crepe(cx, cy, r):
    """A cooked crepe with a chocolate drizzle, a blueberry cluster and a strawberry slice."""
    body = f'  <ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 0.55}" fill="{CREPE}" {stroke()}/>\n'
    for dy in (-0.22, 0.02):
        body += (f'  <path d="{zigzag(cx - r * 0.75, cy + r * dy, r * 1.5, 9, r * 0.09)}" fill="none" stroke="#6B3E26" '
                 'stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n')
    for bx, by in ((0.28, 0.22), (0.42, 0.2), (0.35, 0.33)):
        body += f'  <circle cx="{cx + r * bx:.1f}" cy="{cy + r * by:.1f}" r="{r * 0.085:.1f}" fill="#4B5BD6" {stroke(3)}/>\n'
    body += (f'  <path d="M{cx - r * 0.5:.1f} {cy + r * 0.34:.1f} a{r * 0.16:.1f} {r * 0.16:.1f} 0 0 1 {r * 0.32:.1f} 0 z" '
             f'fill="#E8424F" {stroke(3)}/>\n')
    return body


def cup(cx, cy, s, steam=True):
    body = (f'  <path d="M{cx - 40 * s} {cy - 40 * s} h{80 * s} l{-10 * s} {85 * s} h{-60 * s} z" fill="#FFFFFF" {stroke()}/>\n'
            f'  <ellipse cx="{cx}" cy="{cy - 40 * s}" rx="{40 * s}" ry="{10 * s}" fill="{COFFEE}" {stroke(4)}/>\n'
            f'  <ellipse cx="{cx - 6 * s}" cy="{cy - 42 * s}" rx="{16 * s}" ry="{4 * s}" fill="{FOAM}"/>\n'
            f'  <path d="M{cx + 36 * s} {cy - 20 * s} q{28 * s} {4 * s} {8 * s} {36 * s}" fill="none" {stroke()}/>\n')
    if steam:
        body += (f'  <path d="M{cx - 12 * s} {cy - 62 * s} q{8 * s} {-12 * s} 0 {-24 * s} M{cx + 10 * s} {cy - 62 * s} '
            f'q{8 * s} {-12 * s} 0 {-24 * s}" fill="none" stroke="#9AA5B1" stroke-width="5" stroke-linecap="round"/>\n')
    return body


def awning(w, y, h, stripes):
    out = ""
    sw = w / stripes
    for i in range(stripes):
        colour = RED if i % 2 == 0 else "#FFFFFF"
        out += f'  <rect x="{i * sw:.1f}" y="{y}" width="{sw + 0.5:.1f}" height="{h}" fill="{colour}"/>\n'
    for i in range(stripes):
        colour = RED if i % 2 == 0 else "#FFFFFF"
        cx = i * sw + sw / 2
        out += f'  <path d="M{i * sw:.1f} {y + h} a{sw / 2:.1f} {sw / 3:.1f} 0 0 0 {sw:.1f} 0 z" fill="{colour}"/>\n'
    return out


# ---- menu ------------------------------------------------------------------

def menu_background():
    body = (f'  <rect x="0" y="0" width="1920" height="1080" fill="{CREAM}"/>\n'
            f'  <rect x="0" y="0" width="1920" height="300" fill="{SKY}"/>\n')
    # the clouds drift over the sky as sprites of their own (cloud)
    body += awning(1920, 250, 90, 16)
    # shop window tiles
    for x in range(0, 1920, 120):
        body += f'  <rect x="{x}" y="380" width="118" height="500" fill="{PEACH}" fill-opacity="{0.35 if (x // 120) % 2 else 0.55}"/>\n'
    # counter
    body += (f'  <rect x="0" y="860" width="1920" height="220" fill="{WOOD}"/>\n'
             f'  <rect x="0" y="860" width="1920" height="26" fill="{WOOD_SHADE}"/>\n')
    for x in range(80, 1920, 320):
        body += f'  <rect x="{x}" y="920" width="200" height="120" rx="16" ry="16" fill="{WOOD_DARK}" fill-opacity="0.35"/>\n'
    # the steam rises from the cup as puffs of its own (steam)
    body += crepe(260, 820, 120) + cup(1660, 800, 1.4, steam=False)
    return body


def cloud():
    """A cloud of the menu's sky, 240x110: two white ellipses."""
    return ('  <ellipse cx="100" cy="70" rx="90" ry="36" fill="#FFFFFF"/>\n'
            '  <ellipse cx="150" cy="50" rx="60" ry="34" fill="#FFFFFF"/>\n')


def steam():
    """One wisp of steam, 40x70, light grey; the game fades and lifts it."""
    return ('  <path d="M20 64 q-14 -14 0 -28 q14 -14 0 -28" fill="none" stroke="#9AA5B1" stroke-width="5" '
            'stroke-linecap="round"/>\n')


def logo():
    body = (f'  <path d="M40 70 h820 l-40 90 l40 90 h-820 l40 -90 z" fill="#000000" fill-opacity="0.25" transform="translate(0 6)"/>\n'
            f'  <path d="M40 70 h820 l-40 90 l40 90 h-820 l40 -90 z" fill="{ORANGE}"/>\n'
            f'  <path d="M90 100 h720" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="14" stroke-linecap="round"/>\n'
            # a plate with a crepe at the top centre
            f'  <ellipse cx="450" cy="70" rx="120" ry="46" fill="#FFFFFF" {stroke()}/>\n')
    body += crepe(450, 58, 80)
    return body


def icon_gear(size=80):
    c = size / 2
    teeth = ""
    for i in range(8):
        a = i * math.pi / 4
        x, y = c + math.cos(a) * c * 0.78, c + math.sin(a) * c * 0.78
        teeth += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{size * 0.11:.1f}" fill="#5D6B78" {stroke(4)}/>\n'
    return (teeth + f'  <circle cx="{c}" cy="{c}" r="{c * 0.7}" fill="#9AA5B1" {stroke(4)}/>\n'
            f'  <circle cx="{c}" cy="{c}" r="{c * 0.28}" fill="{NEUTRAL}" {stroke(4)}/>\n')


def icon_globe(size=80):
    c = size / 2
    r = c - 4
    return (f'  <circle cx="{c}" cy="{c}" r="{r}" fill="{BLUE}" {stroke(4)}/>\n'
            f'  <ellipse cx="{c}" cy="{c}" rx="{r * 0.45}" ry="{r}" fill="none" {stroke(3)}/>\n'
            f'  <line x1="{c - r}" y1="{c}" x2="{c + r}" y2="{c}" {stroke(3)}/>\n'
            f'  <path d="M{c - r * 0.85} {c - r * 0.45} h{r * 1.7} M{c - r * 0.85} {c + r * 0.45} h{r * 1.7}" {stroke(3)}/>\n'
            f'  <path d="M{c - r * 0.5} {c - r * 0.7} q{r * 0.3} {r * 0.2} {r * 0.2} {r * 0.5} q{-r * 0.3} {r * 0.1} {-r * 0.4} {-r * 0.1} z" '
            f'fill="{GREEN}"/>\n')


def icon_quit(size=80):
    return (f'  <rect x="14" y="8" width="40" height="64" rx="6" ry="6" fill="{WOOD}" {stroke(4)}/>\n'
            f'  <circle cx="44" cy="42" r="4" fill="{OUTLINE}"/>\n'
            f'  <path d="M50 40 h24 m-10 -10 l10 10 l-10 10" fill="none" stroke="{RED}" stroke-width="8" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')


def icon_back(size=80):
    """A left arrow: back to the previous screen."""
    return (f'  <path d="M64 40 h-44 m16 -18 l-18 18 l18 18" fill="none" stroke="{OUTLINE}" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n')


def loading_background():
    body = (f'  <rect x="0" y="0" width="1920" height="1080" fill="{PEACH}"/>\n'
            f'  <circle cx="960" cy="430" r="330" fill="{CREAM}"/>\n')
    # steam curls above a big cup and crepe stack
    # the steam rises from the cup as puffs of its own (steam)
    body += cup(1080, 470, 2.2, steam=False) + crepe(820, 560, 170)
    for i, x in enumerate(range(0, 1920, 160)):
        body += f'  <circle cx="{x + 80}" cy="1010" r="{26 if i % 2 else 18}" fill="{WOOD}" fill-opacity="0.35"/>\n'
    return body


def progress_back():
    return (f'  <rect x="0" y="0" width="900" height="64" rx="32" ry="32" fill="{WOOD_DARK}"/>\n'
            f'  <rect x="8" y="8" width="884" height="48" rx="24" ry="24" fill="{NEUTRAL_DARK}"/>\n')


def progress_fill():
    body = f'  <rect x="0" y="0" width="900" height="64" rx="32" ry="32" fill="{GREEN}"/>\n'
    # diagonal stripes tell the bar apart from its back without colour
    for x in range(-40, 900, 60):
        body += f'  <path d="M{x} 64 l30 -64 h24 l-30 64 z" fill="#FFFFFF" fill-opacity="0.18"/>\n'
    return body + highlight(24, 8, 560, 14, 7)


def map_background():
    body = f'  <rect x="0" y="0" width="1920" height="1080" fill="#A8DC8C"/>\n'
    # river and roads
    body += (f'  <path d="M0 820 C400 720 700 960 1100 860 S1700 760 1920 840 V1080 H0 z" fill="{SKY}"/>\n'
             f'  <path d="M0 820 C400 720 700 960 1100 860 S1700 760 1920 840" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="10"/>\n'
             f'  <path d="M200 0 C300 300 150 500 420 700 S900 640 1100 400 S1600 200 1920 260" fill="none" stroke="#F7E3C2" stroke-width="70" stroke-linecap="round"/>\n'
             f'  <path d="M200 0 C300 300 150 500 420 700 S900 640 1100 400 S1600 200 1920 260" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="30 30"/>\n')
    # trees
    # (none under the town's name or the lives counter along the top)
    for cx, cy in ((120, 420), (560, 180), (720, 520), (1340, 600), (1760, 520), (1160, 640), (1650, 690)):
        body += (f'  <rect x="{cx - 9}" y="{cy}" width="18" height="46" fill="{WOOD_DARK}" {stroke(4)}/>\n'
                 f'  <circle cx="{cx}" cy="{cy - 24}" r="42" fill="{GREEN}" {stroke(5)}/>\n')
    # the breakfast house
    hx = 1300
    body += (f'  <rect x="{hx}" y="330" width="260" height="180" fill="{CREAM}" {stroke()}/>\n'
             f'  <path d="M{hx - 20} 340 L{hx + 130} 230 L{hx + 280} 340 z" fill="{RED}" {stroke()}/>\n'
             f'  <rect x="{hx + 100}" y="420" width="60" height="90" fill="{WOOD}" {stroke(4)}/>\n'
             f'  <rect x="{hx + 25}" y="380" width="55" height="45" fill="{SKY}" {stroke(4)}/>\n'
             f'  <rect x="{hx + 185}" y="380" width="55" height="45" fill="{SKY}" {stroke(4)}/>\n')
    body += crepe(hx + 130, 300, 34)
    return body


def level_button(done):
    face = GREEN if done else ORANGE
    edge = GREEN_DARK if done else ORANGE_DARK
    return button(200, 130, face, edge)


def check_mark(size=64):
    return (f'  <circle cx="{size / 2}" cy="{size / 2}" r="{size / 2 - 4}" fill="{GREEN}" {stroke(4)}/>\n'
            f'  <path d="M{size * 0.27} {size * 0.52} l{size * 0.16} {size * 0.16} l{size * 0.3} {-size * 0.32}" '
            'fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n')


# ---- settings ---------------------------------------------------------------

def speaker(on):
    body = (f'  <path d="M26 48 h18 l26 -22 v68 l-26 -22 h-18 z" fill="{NEUTRAL}" {stroke(5)}/>\n')
    if on:
        body += (f'  <path d="M80 44 q12 16 0 32 M90 34 q22 26 0 52" fill="none" {stroke(5)}/>\n')
    else:
        body += (f'  <path d="M80 44 l24 32 M104 44 l-24 32" fill="none" stroke="{RED}" stroke-width="8" stroke-linecap="round"/>\n')
    return body


def note(on):
    body = (f'  <path d="M44 86 V34 l44 -10 v52" fill="none" {stroke(6)}/>\n'
            f'  <ellipse cx="36" cy="88" rx="12" ry="9" fill="{NEUTRAL}" {stroke(5)}/>\n'
            f'  <ellipse cx="80" cy="78" rx="12" ry="9" fill="{NEUTRAL}" {stroke(5)}/>\n')
    if not on:
        body += f'  <line x1="22" y1="22" x2="100" y2="100" stroke="{RED}" stroke-width="9" stroke-linecap="round"/>\n'
    return body


def bell(on):
    body = (f'  <path d="M60 24 c-22 0 -30 18 -30 36 v14 l-10 12 h80 l-10 -12 v-14 c0 -18 -8 -36 -30 -36 z" '
            f'fill="{YELLOW if on else NEUTRAL}" {stroke(5)}/>\n'
            f'  <circle cx="60" cy="94" r="8" fill="{YELLOW if on else NEUTRAL}" {stroke(4)}/>\n')
    if on:
        body += f'  <path d="M18 40 q-6 14 0 28 M102 40 q6 14 0 28" fill="none" {stroke(5)}/>\n'
    else:
        body += f'  <line x1="22" y1="22" x2="100" y2="100" stroke="{RED}" stroke-width="9" stroke-linecap="round"/>\n'
    return body


def switch_button(picture, on):
    face, edge = (GREEN, GREEN_DARK) if on else (NEUTRAL_DARK, "#9AA5B1")
    return round_button(120, face, edge) + picture(on)


def discard_button(selected):
    face, edge = (BLUE, "#1F78C1") if selected else (ORANGE, ORANGE_DARK)
    return button(300, 120, face, edge)


def close_button():
    return (round_button(100, RED, "#B02E3A")
            + '  <path d="M34 32 l32 32 M66 32 l-32 32" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>\n')


def language_button(enabled):
    # Light faces, so the panel's tint (#4DC9F5 for the chosen one) shows.
    # Both look like buttons that answer: the chosen one carries a check
    # mark, the others an empty ring where it would be.
    body = button(520, 110, "#FFFFFF", "#C9CED6")
    if enabled:
        body += check_mark(64).replace('<circle', '<circle transform="translate(440 12)"').replace(
            '<path', '<path transform="translate(440 12)"')
    else:
        body += f'  <circle cx="472" cy="44" r="24" fill="#FFFFFF" stroke="#9AA5B1" stroke-width="5"/>\n'
    return body


def main():
    write(HERE, "background", 1920, 1080, menu_background())
    write(HERE, "logo", 900, 260, logo())
    write(HERE, "cloud", 240, 110, cloud())
    write(HERE, "steam", 40, 70, steam())
    write(HERE, "button_play", 460, 150, button(460, 150, GREEN, GREEN_DARK))
    write(HERE, "button_wide", 400, 110, button(400, 110, ORANGE, ORANGE_DARK))
    write(HERE, "button_round", 130, 130, round_button(130, NEUTRAL, NEUTRAL_DARK))
    write(HERE, "icon_settings", 80, 80, icon_gear())
    write(HERE, "icon_language", 80, 80, icon_globe())
    write(HERE, "icon_quit", 80, 80, icon_quit())
    write(HERE, "icon_back", 80, 80, icon_back())
    write(HERE, "loading_background", 1920, 1080, loading_background())
    write(HERE, "progress_back", 900, 64, progress_back())
    write(HERE, "progress_fill", 900, 64, progress_fill())
    write(HERE, "map_background", 1920, 1080, map_background())
    write(HERE, "map_panel", 1000, 700, panel(1000, 700))
    write(HERE, "level_button", 200, 130, level_button(False))
    write(HERE, "level_button_done", 200, 130, level_button(True))
    write(HERE, "check_mark", 64, 64, check_mark())

    write(SETTINGS, "panel", 1000, 980, panel(1000, 980))
    write(SETTINGS, "panel_small", 820, 460, panel(820, 460))
    write(SETTINGS, "button_yes", 320, 110, button(320, 110, GREEN, GREEN_DARK))
    write(SETTINGS, "button_no", 320, 110, button(320, 110, ORANGE, ORANGE_DARK))
    write(SETTINGS, "button_close", 100, 100, close_button())
    write(SETTINGS, "sound_on", 120, 120, switch_button(speaker, True))
    write(SETTINGS, "sound_off", 120, 120, switch_button(speaker, False))
    write(SETTINGS, "music_on", 120, 120, switch_button(note, True))
    write(SETTINGS, "music_off", 120, 120, switch_button(note, False))
    write(SETTINGS, "reminder_on", 120, 120, switch_button(bell, True))
    write(SETTINGS, "reminder_off", 120, 120, switch_button(bell, False))
    write(SETTINGS, "discard_selected", 300, 120, discard_button(True))
    write(SETTINGS, "discard_unselected", 300, 120, discard_button(False))
    write(SETTINGS, "check_mark", 64, 64, check_mark())
    write(SETTINGS, "language_enabled", 520, 110, language_button(True))
    write(SETTINGS, "language_disabled", 520, 110, language_button(False))


if __name__ == "__main__":
    main()
