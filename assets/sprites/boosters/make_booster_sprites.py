#!/usr/bin/env python3
"""Writes the flat SVG sprites of the booster screens (assets/sprites/boosters/)
and of the end-of-level popups (assets/sprites/popup/): booster pictures and
their locked looks, button slots, badges, ticks, the offer pictures, the win
ribbon and confetti, the sad chef, the key, the ad picture, the gem pile, the
toast and the round close button. Run it from anywhere; it overwrites the
files it writes and leaves every other sprite alone."""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
POPUP = os.path.join(os.path.dirname(HERE), "popup")

OUTLINE = "#4A2E1F"
CREAM, PEACH, SKY = "#FFF4E0", "#FFD9B0", "#BFE6FF"
WOOD, WOOD_SHADE, WOOD_DARK = "#C98B4F", "#A86B35", "#7A4B24"
METAL, METAL_SHADE, METAL_DARK = "#D7DDE3", "#9AA5B1", "#5D6B78"
GREEN, GREEN_DARK = "#5BBF4A", "#3C8C30"
ORANGE, ORANGE_DARK = "#FF9F1C", "#C96F00"
RED, YELLOW, BLUE, BLUE_DARK = "#E84855", "#FFC83D", "#4DA3FF", "#2B7FD6"
COIN, COIN_SHADE = "#FFC83D", "#E0A100"
GEM, GEM_SHADE = "#3FA7F5", "#1F78C1"
LIKE, KEY = "#FF5C8A", "#F2B705"
DARK_TEXT = "#3A2A20"
WHITE = "#FFFFFF"
GREY, GREY_SHADE = "#C9CED6", "#9AA5B1"

# The locked look of a booster: the same drawing in greys.
LOCKED = {
    BLUE: GREY, BLUE_DARK: GREY_SHADE, ORANGE: GREY, ORANGE_DARK: GREY_SHADE, GREEN: GREY,
    GREEN_DARK: GREY_SHADE, SKY: "#E3E6EA", COIN: "#DADDE2", COIN_SHADE: GREY_SHADE, RED: GREY_SHADE,
    "#B8323E": GREY_SHADE, YELLOW: "#E3E6EA", METAL: "#E3E6EA", METAL_SHADE: GREY_SHADE, "#E8424F": GREY_SHADE, WHITE: "#F2F3F5",
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "</svg>\n")


def write(folder, name, w, h, body):
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg(w, h, body))


def stroke(width=6):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shine(cx, cy, rx, ry, opacity=0.3):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="{opacity}"/>\n'


def panel(w, h, face=CREAM, r=24):
    """A UI panel: no outline, a soft shadow 6 px below, one highlight."""
    return (f'<rect x="0" y="6" width="{w}" height="{h - 6}" rx="{r}" fill="#4A2E1F" opacity="0.25"/>\n'
            f'<rect x="0" y="0" width="{w}" height="{h - 6}" rx="{r}" fill="{face}"/>\n'
            f'<rect x="24" y="10" width="{w * 0.35:.0f}" height="{min(60, h * 0.1):.0f}" rx="{min(30, h * 0.05):.0f}" '
            f'fill="#FFFFFF" opacity="0.3"/>\n')


def button(w, h, face, edge, r=24):
    """A raised button: the darker edge shows below the face."""
    return (f'<rect x="3" y="9" width="{w - 6}" height="{h - 12}" rx="{r}" fill="{edge}"/>\n'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 16}" rx="{r}" fill="{face}" {stroke()}/>\n'
            f'<rect x="24" y="12" width="{w * 0.33:.0f}" height="15" rx="7" fill="#FFFFFF" opacity="0.3"/>\n')


def recolour(body, table):
    for old, new in table.items():
        body = body.replace(f'"{old}"', f'"{new}"')
    return body


# ---------------------------------------------------------------------------
# Booster pictures, 160 x 160: a coloured disc and the booster's own shape.

def disc(face, edge):
    return (f'<circle cx="80" cy="84" r="72" fill="{edge}" {stroke()}/>\n'
            f'<circle cx="80" cy="78" r="70" fill="{face}" {stroke()}/>\n')


def auto_serve():
    # A cloche on a plate, speeding in from the left.
    return (disc(BLUE, BLUE_DARK)
            + f'<ellipse cx="86" cy="112" rx="50" ry="12" fill="{WHITE}" {stroke()}/>\n'
            + f'<path d="M44 106 A42 42 0 0 1 128 106 Z" fill="{METAL}" {stroke()}/>\n'
            + f'<path d="M56 98 A30 30 0 0 1 74 72" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>\n'
            + f'<circle cx="86" cy="60" r="7" fill="{METAL_SHADE}" {stroke()}/>\n'
            + f'<line x1="16" y1="70" x2="38" y2="70" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>\n'
            + f'<line x1="12" y1="88" x2="34" y2="88" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>\n'
            + f'<line x1="20" y1="106" x2="36" y2="106" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>\n'
            + shine(52, 40, 16, 9))


def instant_cook():
    # A pan under a lightning bolt.
    return (disc(ORANGE, ORANGE_DARK)
            + f'<rect x="100" y="104" width="42" height="12" rx="6" fill="{METAL_DARK}" {stroke()}/>\n'
            + f'<path d="M26 100 L106 100 L100 122 Q96 130 86 130 L46 130 Q36 130 32 122 Z" fill="{METAL_SHADE}" {stroke()}/>\n'
            + f'<ellipse cx="66" cy="100" rx="40" ry="8" fill="{METAL_DARK}" {stroke()}/>\n'
            + f'<path d="M88 18 L54 66 L76 66 L62 96 L104 50 L80 50 L96 18 Z" fill="{YELLOW}" {stroke()}/>\n'
            + shine(50, 36, 14, 8))


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy + 4}" r="{r}" fill="{COIN_SHADE}" {stroke()}/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{COIN}" {stroke()}/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.66:.1f}" fill="none" stroke="{COIN_SHADE}" stroke-width="5"/>\n'
            f'<rect x="{cx - 4}" y="{cy - r * 0.4:.1f}" width="8" height="{r * 0.8:.1f}" fill="{COIN_SHADE}"/>\n')


def double_coins():
    # Two coins and an arrow up: earnings doubled.
    return (disc(GREEN, GREEN_DARK)
            + coin(60, 92, 32) + coin(98, 70, 32)
            + f'<path d="M124 128 L124 104 L114 104 L130 86 L146 104 L136 104 L136 128 Z" fill="{WHITE}" {stroke(5)}/>\n'
            + shine(48, 38, 14, 8))


def combo_extender():
    # The combo clock with a snowflake: the clock is frozen for longer.
    body = (disc(SKY, BLUE)
            + f'<circle cx="72" cy="78" r="44" fill="{WHITE}" {stroke()}/>\n'
            + f'<path d="M72 78 L72 42 A36 36 0 0 1 106 70 Z" fill="{BLUE}"/>\n'
            + f'<line x1="72" y1="78" x2="72" y2="46" {stroke()}/>\n'
            + f'<line x1="72" y1="78" x2="94" y2="90" {stroke()}/>\n'
            + f'<circle cx="72" cy="78" r="5" fill="{OUTLINE}"/>\n')
    cx, cy = 118, 118
    body += f'<circle cx="{cx}" cy="{cy}" r="32" fill="{BLUE}" {stroke(5)}/>\n'
    for a in range(0, 180, 60):
        dx, dy = 20 * math.cos(math.radians(a + 90)), 20 * math.sin(math.radians(a + 90))
        body += (f'<line x1="{cx - dx:.1f}" y1="{cy - dy:.1f}" x2="{cx + dx:.1f}" y2="{cy + dy:.1f}" '
                 f'stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>\n')
    # little forks at the six arm ends
    for a in range(0, 360, 60):
        r = math.radians(a + 90)
        ex, ey = cx + 14 * math.cos(r), cy + 14 * math.sin(r)
        for side in (-1, 1):
            fr = r + side * math.radians(40)
            body += (f'<line x1="{ex:.1f}" y1="{ey:.1f}" x2="{ex + 8 * math.cos(fr):.1f}" y2="{ey + 8 * math.sin(fr):.1f}" '
                     f'stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>\n')
    return body + shine(48, 38, 14, 8)


def no_burn():
    # A flame behind a shield: nothing burns.
    return (disc(RED, "#B8323E")
            + f'<path d="M80 22 Q112 54 100 86 Q118 72 114 54 Q132 82 120 108 Q108 132 80 134 Q52 132 40 108 '
              f'Q28 82 46 54 Q42 72 60 86 Q48 54 80 22 Z" fill="{ORANGE}" {stroke()}/>\n'
            + f'<path d="M80 62 L112 74 Q112 114 80 132 Q48 114 48 74 Z" fill="{GREEN}" {stroke()}/>\n'
            + f'<path d="M66 96 L77 108 L96 84" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" '
              f'stroke-linejoin="round"/>\n'
            + shine(50, 38, 14, 8))


def padlock():
    return (f'<path d="M96 112 L96 100 A16 16 0 0 1 128 100 L128 112" fill="none" stroke="{OUTLINE}" stroke-width="14" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M96 112 L96 100 A16 16 0 0 1 128 100 L128 112" fill="none" stroke="{METAL_SHADE}" stroke-width="6" '
            f'stroke-linecap="round"/>\n'
            f'<rect x="86" y="108" width="52" height="42" rx="8" fill="{METAL_DARK}" {stroke()}/>\n'
            f'<circle cx="112" cy="126" r="5" fill="{OUTLINE}"/>\n'
            f'<rect x="110" y="128" width="4" height="12" fill="{OUTLINE}"/>\n')


BOOSTERS = {
    "auto_serve": auto_serve,
    "instant_cook": instant_cook,
    "double_coins": double_coins,
    "combo_extender": combo_extender,
    "no_burn": no_burn,
}


# ---------------------------------------------------------------------------
# Offer pictures, 160 x 160.

def plus_badge(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy}" r="24" fill="{GREEN}" {stroke(5)}/>\n'
            f'<path d="M{cx - 12} {cy} L{cx + 12} {cy} M{cx} {cy - 12} L{cx} {cy + 12}" stroke="{WHITE}" '
            f'stroke-width="7" stroke-linecap="round"/>\n')


def person(cx, cy, skin, shirt, hair):
    return (f'<path d="M{cx - 26} {cy + 58} Q{cx - 26} {cy + 22} {cx} {cy + 22} Q{cx + 26} {cy + 22} {cx + 26} {cy + 58} Z" '
            f'fill="{shirt}" {stroke(5)}/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="20" fill="{skin}" {stroke(5)}/>\n'
            f'<path d="M{cx - 20} {cy - 2} Q{cx - 18} {cy - 22} {cx} {cy - 22} Q{cx + 18} {cy - 22} {cx + 20} {cy - 2} '
            f'Q{cx} {cy - 12} {cx - 20} {cy - 2} Z" fill="{hair}" {stroke(4)}/>\n')


def more_customers():
    return (person(40, 70, "#F2C9A0", BLUE, WOOD_DARK) + person(120, 70, "#8D5A3B", ORANGE, OUTLINE)
            + person(80, 60, "#D9A066", GREEN, "#E8A95B") + plus_badge(126, 126))


def extra_time():
    return (f'<rect x="68" y="8" width="24" height="16" rx="4" fill="{METAL_SHADE}" {stroke()}/>\n'
            f'<circle cx="80" cy="86" r="62" fill="{WHITE}" {stroke()}/>\n'
            f'<circle cx="80" cy="86" r="50" fill="{SKY}"/>\n'
            f'<path d="M80 86 L80 40 A46 46 0 0 1 124 74 Z" fill="{BLUE}"/>\n'
            f'<line x1="80" y1="86" x2="80" y2="44" {stroke()}/>\n'
            f'<line x1="80" y1="86" x2="104" y2="100" {stroke()}/>\n'
            f'<circle cx="80" cy="86" r="6" fill="{OUTLINE}"/>\n'
            + plus_badge(128, 130) + shine(54, 52, 14, 8))


def second_chance():
    return (f'<path d="M80 24 A56 56 0 1 1 26 72" fill="none" stroke="{OUTLINE}" stroke-width="22" stroke-linecap="round"/>\n'
            f'<path d="M80 24 A56 56 0 1 1 26 72" fill="none" stroke="{GREEN}" stroke-width="12" stroke-linecap="round"/>\n'
            f'<path d="M60 8 L92 24 L62 44 Z" fill="{GREEN}" {stroke(5)}/>\n'
            f'<path d="M80 122 Q46 98 50 76 Q54 60 68 62 Q76 64 80 72 Q84 64 92 62 Q106 60 110 76 Q114 98 80 122 Z" '
            f'fill="{LIKE}" {stroke()}/>\n'
            + shine(64, 74, 7, 5, 0.35))


# ---------------------------------------------------------------------------
# Small parts.

def slot():
    return (f'<rect x="3" y="9" width="144" height="138" rx="24" fill="{WOOD_SHADE}"/>\n'
            f'<rect x="3" y="3" width="144" height="138" rx="24" fill="{CREAM}" stroke="{WOOD}" stroke-width="8"/>\n'
            f'<rect x="20" y="12" width="50" height="12" rx="6" fill="#FFFFFF" opacity="0.35"/>\n')


def badge():
    return (f'<circle cx="32" cy="34" r="27" fill="#B8323E"/>\n'
            f'<circle cx="32" cy="31" r="27" fill="{RED}" {stroke(4)}/>\n'
            + shine(24, 20, 9, 5))


def tick():
    return (f'<circle cx="32" cy="34" r="27" fill="{GREEN_DARK}"/>\n'
            f'<circle cx="32" cy="31" r="27" fill="{GREEN}" {stroke(4)}/>\n'
            f'<path d="M19 32 L28 41 L46 22" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def close_button():
    return (f'<circle cx="48" cy="52" r="42" fill="#B8323E"/>\n'
            f'<circle cx="48" cy="47" r="42" fill="{RED}" {stroke(4)}/>\n'
            f'<path d="M33 32 L63 62 M63 32 L33 62" stroke="{WHITE}" stroke-width="10" stroke-linecap="round"/>\n'
            + shine(34, 28, 12, 6))


def toast():
    return (f'<rect x="0" y="6" width="1000" height="104" rx="52" fill="#000000" opacity="0.25"/>\n'
            f'<rect x="0" y="0" width="1000" height="104" rx="52" fill="{DARK_TEXT}" opacity="0.9"/>\n')


def ribbon():
    return (f'<path d="M20 60 L120 60 L120 150 L70 150 L92 105 L20 150 Z" fill="#B8323E" {stroke()}/>\n'
            f'<path d="M740 60 L640 60 L640 150 L690 150 L668 105 L740 150 Z" fill="#B8323E" {stroke()}/>\n'
            f'<rect x="90" y="14" width="580" height="124" rx="20" fill="{RED}" {stroke()}/>\n'
            f'<rect x="114" y="24" width="240" height="18" rx="9" fill="#FFFFFF" opacity="0.3"/>\n'
            + "".join(f'<path d="M{x} 0 L{x + 8} 14 L{x + 22} 14 L{x + 11} 22 L{x + 15} 36 L{x} 27 L{x - 15} 36 '
                      f'L{x - 11} 22 L{x - 22} 14 L{x - 8} 14 Z" fill="{YELLOW}" {stroke(4)}/>\n'
                      for x in (300, 380, 460)))


def confetti():
    colours = [RED, YELLOW, BLUE, GREEN, LIKE, ORANGE, GEM]
    body = ""
    # A fixed scatter, so the file is the same every run.
    state = 7
    for i in range(70):
        state = (state * 1103515245 + 12345) % 2147483648
        x = 40 + state % 1220
        state = (state * 1103515245 + 12345) % 2147483648
        y = 30 + state % 840
        # Keep the middle free for the popup's own content.
        if 200 < x < 1100 and 120 < y < 780:
            continue
        colour = colours[i % len(colours)]
        angle = (i * 37) % 180
        if i % 3 == 0:
            body += f'<circle cx="{x}" cy="{y}" r="9" fill="{colour}"/>\n'
        else:
            body += (f'<rect x="{x - 14}" y="{y - 6}" width="28" height="12" rx="3" fill="{colour}" '
                     f'transform="rotate({angle} {x} {y})"/>\n')
    return body


def key():
    return (f'<circle cx="28" cy="42" r="20" fill="{KEY}" {stroke(4)}/>\n'
            f'<circle cx="28" cy="42" r="8" fill="{CREAM}" {stroke(4)}/>\n'
            f'<path d="M46 36 L80 36 L80 48 L72 48 L72 58 L62 58 L62 48 L46 48 Z" fill="{KEY}" {stroke(4)}/>\n'
            + shine(20, 32, 6, 4, 0.35))


def ad_video():
    return (f'<rect x="14" y="36" width="132" height="96" rx="16" fill="{BLUE_DARK}" {stroke()}/>\n'
            f'<rect x="14" y="30" width="132" height="96" rx="16" fill="{BLUE}" {stroke()}/>\n'
            f'<path d="M66 52 L108 78 L66 104 Z" fill="{WHITE}" {stroke(5)}/>\n'
            f'<rect x="30" y="40" width="44" height="10" rx="5" fill="#FFFFFF" opacity="0.3"/>\n')


def option_card():
    return (f'<rect x="4" y="12" width="392" height="314" rx="24" fill="{WOOD_SHADE}"/>\n'
            f'<rect x="4" y="4" width="392" height="314" rx="24" fill="{CREAM}" stroke="{WOOD}" stroke-width="8"/>\n'
            f'<rect x="26" y="16" width="140" height="16" rx="8" fill="#FFFFFF" opacity="0.35"/>\n')


def gem(cx, cy, s):
    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"
    return (f'<path d="M{p(-24, -32)} L{p(24, -32)} L{p(42, -10)} L{p(0, 40)} L{p(-42, -10)} Z" fill="{GEM_SHADE}" {stroke(5)}/>\n'
            f'<path d="M{p(-24, -32)} L{p(24, -32)} L{p(32, -10)} L{p(-32, -10)} Z" fill="{GEM}"/>\n'
            f'<path d="M{p(-32, -10)} L{p(0, 40)} L{p(-14, -10)} Z" fill="{GEM}"/>\n'
            f'<path d="M{p(-24, -32)} L{p(24, -32)} L{p(42, -10)} L{p(0, 40)} L{p(-42, -10)} Z" fill="none" {stroke(5)}/>\n'
            f'<path d="M{p(-22, -28)} L{p(-8, -28)} L{p(-18, -14)} Z" fill="#FFFFFF" opacity="0.35"/>\n')


def gem_pile():
    return (f'<ellipse cx="130" cy="170" rx="110" ry="16" fill="#4A2E1F" opacity="0.2"/>\n'
            + gem(70, 120, 1.1) + gem(190, 120, 1.1) + gem(130, 86, 1.5))


def chef_sad():
    skin = "#F2C9A0"
    return (
        # jacket with two buttons
        f'<path d="M40 296 Q40 196 130 190 Q220 196 220 296 Z" fill="{WHITE}" {stroke()}/>\n'
        f'<circle cx="112" cy="240" r="6" fill="{METAL_SHADE}" {stroke(3)}/>\n'
        f'<circle cx="148" cy="240" r="6" fill="{METAL_SHADE}" {stroke(3)}/>\n'
        f'<path d="M104 196 L130 222 L156 196" fill="{RED}" {stroke(5)}/>\n'
        # head, drooping
        f'<circle cx="130" cy="136" r="56" fill="{skin}" {stroke()}/>\n'
        # hat
        f'<path d="M80 96 Q60 40 100 44 Q112 10 140 22 Q172 8 178 44 Q206 46 182 96 Z" fill="{WHITE}" {stroke()}/>\n'
        f'<rect x="82" y="84" width="98" height="22" rx="8" fill="{WHITE}" {stroke()}/>\n'
        # sad brows, eyes, mouth and a tear
        f'<path d="M96 122 L118 114" {stroke(5)}/>\n'
        f'<path d="M164 122 L142 114" {stroke(5)}/>\n'
        f'<circle cx="110" cy="136" r="6" fill="{OUTLINE}"/>\n'
        f'<circle cx="150" cy="136" r="6" fill="{OUTLINE}"/>\n'
        f'<path d="M108 172 Q130 154 152 172" fill="none" {stroke(5)}/>\n'
        f'<path d="M156 146 Q162 158 156 164 Q150 158 156 146 Z" fill="{BLUE}" {stroke(3)}/>\n'
        + shine(104, 34, 14, 8))


def booster_panel():
    return panel(1040, 300)


def blue_button():
    return button(380, 126, BLUE, BLUE_DARK)


def main():
    for name, draw in BOOSTERS.items():
        body = draw()
        write(HERE, name, 160, 160, body)
        write(HERE, name + "_locked", 160, 160, recolour(body, LOCKED) + padlock())
    write(HERE, "more_customers", 160, 160, more_customers())
    write(HERE, "extra_time", 160, 160, extra_time())
    write(HERE, "second_chance", 160, 160, second_chance())
    write(HERE, "slot", 150, 150, slot())
    write(HERE, "badge", 64, 64, badge())
    write(HERE, "tick", 64, 64, tick())
    write(HERE, "panel", 1040, 300, booster_panel())

    write(POPUP, "button_close", 96, 96, close_button())
    write(POPUP, "button_blue", 380, 126, blue_button())
    write(POPUP, "toast", 1000, 110, toast())
    write(POPUP, "ribbon", 760, 170, ribbon())
    write(POPUP, "confetti", 1300, 900, confetti())
    write(POPUP, "key", 84, 84, key())
    write(POPUP, "ad_video", 160, 160, ad_video())
    write(POPUP, "option_card", 400, 330, option_card())
    write(POPUP, "gem_pile", 260, 190, gem_pile())
    write(POPUP, "chef_sad", 260, 300, chef_sad())


if __name__ == "__main__":
    main()
