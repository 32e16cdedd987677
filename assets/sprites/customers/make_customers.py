#!/usr/bin/env python3
"""Writes the customer character sprites: six characters, six states each.

Every character is drawn facing the player; the walking states lean the body
to the left (the direction the game walks them without mirroring) and put the
legs in a stride. Faces carry the mood: eyebrows and mouth. Run from anywhere;
the files land next to this script as <name>_<state>.svg (260 x 420).
"""
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))
LINE = "#4A2E1F"
W, H = 260, 420
GROUND = 412
CX = 130

STATES = ["walk_in", "waiting", "angry", "angry_out", "happy", "happy_out"]


def attrs(fill, extra=""):
    return (f'fill="{fill}" stroke="{LINE}" stroke-width="6" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}')


def path(d, fill):
    return f'<path d="{d}" {attrs(fill)}/>'


def line(d, width=6, colour=LINE):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def circle(x, y, r, fill, outline=True):
    if outline:
        return f'<circle cx="{x}" cy="{y}" r="{r}" {attrs(fill)}/>'
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'


def ellipse(x, y, rx, ry, fill, outline=True, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    if outline:
        return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {attrs(fill)}{op}/>'
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"{op}/>'


# ---------------------------------------------------------------- body parts

def legs(c, walking):
    top = c["hip"]
    trousers = c["legs"]
    shoe = c["shoes"]
    out = []
    if walking:
        # Front leg reaches forward (left), back leg pushes off (right).
        out.append(path(f"M{CX - 6} {top} L{CX - 46} {GROUND - 18} L{CX - 24} {GROUND - 14} L{CX + 10} {top + 20} Z",
                        trousers))
        out.append(path(f"M{CX + 2} {top} L{CX + 40} {GROUND - 20} L{CX + 60} {GROUND - 26} L{CX + 26} {top} Z",
                        trousers))
        out.append(ellipse(CX - 44, GROUND - 10, 22, 10, shoe))
        out.append(ellipse(CX + 54, GROUND - 20, 20, 9, shoe))
    else:
        out.append(path(f"M{CX - 34} {top} L{CX - 32} {GROUND - 14} L{CX - 8} {GROUND - 14} L{CX - 4} {top} Z",
                        trousers))
        out.append(path(f"M{CX + 4} {top} L{CX + 8} {GROUND - 14} L{CX + 32} {GROUND - 14} L{CX + 34} {top} Z",
                        trousers))
        out.append(ellipse(CX - 24, GROUND - 8, 22, 10, shoe))
        out.append(ellipse(CX + 24, GROUND - 8, 22, 10, shoe))
    return out


def torso(c):
    w = c["width"] / 2
    top = 182
    hip = c["hip"]
    if c["shape"] == "dress":
        # Fitted top flaring into a skirt that hides the hip line.
        return [path(f"M{CX - w + 8} {top} Q{CX} {top - 14} {CX + w - 8} {top} L{CX + w - 4} {hip - 60} "
                     f"L{CX + w + 26} {hip + 14} Q{CX} {hip + 30} {CX - w - 26} {hip + 14} L{CX - w + 4} {hip - 60} Z",
                     c["top"])]
    if c["shape"] == "round":
        return [path(f"M{CX - w + 14} {top} Q{CX} {top - 16} {CX + w - 14} {top} Q{CX + w + 14} {hip - 50} "
                     f"{CX + w - 6} {hip + 6} Q{CX} {hip + 22} {CX - w + 6} {hip + 6} Q{CX - w - 14} {hip - 50} "
                     f"{CX - w + 14} {top} Z", c["top"])]
    parts = [path(f"M{CX - w} {top + 6} Q{CX} {top - 14} {CX + w} {top + 6} L{CX + w - 4} {hip + 6} "
                  f"L{CX - w + 4} {hip + 6} Z", c["top"])]
    if c.get("skirt"):
        parts.append(path(f"M{CX - w + 2} {hip - 24} L{CX + w - 2} {hip - 24} L{CX + w + 16} {hip + 26} "
                          f"L{CX - w - 16} {hip + 26} Z", c["skirt"]))
    if c.get("shirt"):
        # Open jacket over a shirt.
        parts.append(path(f"M{CX - 16} {top - 4} L{CX + 16} {top - 4} L{CX + 10} {hip} L{CX - 10} {hip} Z",
                          c["shirt"]))
    if c.get("buttons"):
        for y in (top + 40, top + 80, top + 120):
            parts.append(circle(CX, y, 5, c["buttons"], outline=False))
    return parts


def arms(c, state):
    w = c["width"] / 2
    sx_l, sx_r, sy = CX - w + 6, CX + w - 6, 200
    sleeve = c["sleeve"]
    skin = c["skin"]
    out = []
    if state in ("walk_in", "angry_out", "happy_out"):
        ends = [(sx_l - 40, sy + 100), (sx_r + 34, sy + 92)]
    elif state == "waiting":
        ends = [(sx_l - 14, sy + 118), (sx_r + 14, sy + 118)]
    elif state == "angry":
        # Fists on the hips, elbows out.
        out.append(line(f"M{sx_l} {sy} L{sx_l - 34} {sy + 60} L{sx_l + 6} {sy + 104}", 26, LINE))
        out.append(line(f"M{sx_l} {sy} L{sx_l - 34} {sy + 60} L{sx_l + 6} {sy + 104}", 16, sleeve))
        out.append(line(f"M{sx_r} {sy} L{sx_r + 34} {sy + 60} L{sx_r - 6} {sy + 104}", 26, LINE))
        out.append(line(f"M{sx_r} {sy} L{sx_r + 34} {sy + 60} L{sx_r - 6} {sy + 104}", 16, sleeve))
        out.append(circle(sx_l + 6, sy + 106, 12, skin))
        out.append(circle(sx_r - 6, sy + 106, 12, skin))
        return out
    else:  # happy: both arms up
        ends = [(sx_l - 50, sy - 92), (sx_r + 50, sy - 92)]
    for (x0, y0), (x1, y1) in zip(((sx_l, sy), (sx_r, sy)), ends):
        out.append(line(f"M{x0} {y0} L{x1} {y1}", 26, LINE))
        out.append(line(f"M{x0} {y0} L{x1} {y1}", 16, sleeve))
        out.append(circle(x1, y1, 12, skin))
    return out


def head(c):
    skin = c["skin"]
    return [path(f"M{CX - 14} 160 L{CX - 14} 190 L{CX + 14} 190 L{CX + 14} 160 Z", skin),
            circle(CX - 60, 116, 12, skin), circle(CX + 60, 116, 12, skin),
            circle(CX, 112, 60, skin)]


def face(c, mood):
    out = []
    ink = c.get("ink", LINE)
    # Eyes: whites first, so they read on every skin tone.
    for x in (CX - 22, CX + 22):
        out.append(ellipse(x, 110, 10, 11, "#FFFFFF", outline=False))
        out.append(circle(x, 111, 6, ink, outline=False))
        out.append(circle(x + 2, 109, 2, "#FFFFFF", outline=False))
    if mood == "neutral":
        out.append(line(f"M{CX - 32} 90 L{CX - 12} 88", 7, ink))
        out.append(line(f"M{CX + 12} 88 L{CX + 32} 90", 7, ink))
        out.append(line(f"M{CX - 14} 140 Q{CX} 148 {CX + 14} 140", 5, ink))
    elif mood == "angry":
        out.append(line(f"M{CX - 36} 82 L{CX - 10} 96", 8, ink))
        out.append(line(f"M{CX + 36} 82 L{CX + 10} 96", 8, ink))
        out.append(path(f"M{CX - 18} 150 Q{CX} 132 {CX + 18} 150 Z", "#7A2630"))
        out.append(ellipse(CX - 38, 132, 12, 7, "#E84855", outline=False, opacity=0.45))
        out.append(ellipse(CX + 38, 132, 12, 7, "#E84855", outline=False, opacity=0.45))
        # An angry mark over the brow.
        out.append(line(f"M{CX + 44} 60 L{CX + 54} 70 M{CX + 54} 60 L{CX + 44} 70", 5, "#E84855"))
    else:  # happy
        out.append(line(f"M{CX - 34} 88 Q{CX - 22} 76 {CX - 10} 88", 7, ink))
        out.append(line(f"M{CX + 10} 88 Q{CX + 22} 76 {CX + 34} 88", 7, ink))
        out.append(path(f"M{CX - 22} 134 Q{CX} 166 {CX + 22} 134 Z", "#7A2630"))
        out.append(ellipse(CX, 150, 9, 5, "#FF5C8A", outline=False))
        out.append(ellipse(CX - 38, 130, 11, 7, "#FF5C8A", outline=False, opacity=0.5))
        out.append(ellipse(CX + 38, 130, 11, 7, "#FF5C8A", outline=False, opacity=0.5))
    return out


def hair_back(c):
    h = c["hair"]
    style = c["style"]
    if style == "long":
        return [path(f"M{CX - 66} 110 Q{CX - 66} 40 {CX} 42 Q{CX + 66} 40 {CX + 66} 110 L{CX + 72} 214 "
                     f"Q{CX} 228 {CX - 72} 214 Z", h)]
    if style == "bob":
        return [path(f"M{CX - 66} 118 Q{CX - 70} 42 {CX} 42 Q{CX + 70} 42 {CX + 66} 118 L{CX + 66} 164 "
                     f"Q{CX} 176 {CX - 66} 164 Z", h)]
    if style == "bun":
        return [circle(CX, 40, 26, h)]
    return []


def hair_front(c):
    h = c["hair"]
    style = c["style"]
    out = []
    if style == "long":
        out.append(path(f"M{CX - 60} 100 Q{CX - 50} 46 {CX} 46 Q{CX + 50} 46 {CX + 60} 100 Q{CX + 30} 70 {CX} 68 "
                        f"Q{CX - 30} 70 {CX - 60} 100 Z", h))
    elif style == "bob":
        out.append(path(f"M{CX - 60} 102 Q{CX - 58} 50 {CX} 48 Q{CX + 58} 50 {CX + 60} 102 L{CX + 46} 88 "
                        f"L{CX + 30} 98 L{CX + 16} 86 L{CX} 98 L{CX - 16} 86 L{CX - 30} 98 L{CX - 46} 88 Z", h))
    elif style == "bald_beard":
        out.append(path(f"M{CX - 62} 120 Q{CX - 62} 84 {CX - 50} 76 L{CX - 44} 104 Z", h))
        out.append(path(f"M{CX + 62} 120 Q{CX + 62} 84 {CX + 50} 76 L{CX + 44} 104 Z", h))
        out.append(path(f"M{CX - 56} 122 Q{CX - 50} 182 {CX} 184 Q{CX + 50} 182 {CX + 56} 122 "
                        f"Q{CX + 40} 150 {CX} 150 Q{CX - 40} 150 {CX - 56} 122 Z", h))
        out.append(ellipse(CX - 26, 70, 14, 8, "#FFFFFF", outline=False, opacity=0.3))
    elif style == "cap":
        # Worn high, so the eyebrows show under the brim.
        out.append(path(f"M{CX - 60} 70 Q{CX - 60} 20 {CX} 20 Q{CX + 60} 20 {CX + 60} 70 Z", c["hat"]))
        out.append(ellipse(CX - 20, 68, 62, 9, c["hat"]))
        out.append(circle(CX, 22, 7, c["hat"]))
        out.append(line(f"M{CX} 24 L{CX} 66", 4))
    elif style == "flatcap":
        # Worn high, so the eyebrows show under the peak.
        out.append(path(f"M{CX - 62} 138 L{CX - 60} 80 L{CX - 50} 80 L{CX - 50} 130 Z", h))
        out.append(path(f"M{CX + 62} 138 L{CX + 60} 80 L{CX + 50} 80 L{CX + 50} 130 Z", h))
        out.append(path(f"M{CX - 64} 78 Q{CX - 60} 28 {CX} 28 Q{CX + 68} 28 {CX + 70} 68 Q{CX + 74} 84 "
                        f"{CX + 44} 82 Q{CX} 74 {CX - 64} 78 Z", c["hat"]))
        out.append(line(f"M{CX - 40} 44 L{CX + 40} 44 M{CX - 50} 60 L{CX + 56} 60", 3, "#7A4B24"))
        # Moustache.
        out.append(path(f"M{CX - 26} 134 Q{CX} 120 {CX + 26} 134 Q{CX} 130 {CX - 26} 134 Z", h))
    elif style == "bun":
        out.append(path(f"M{CX - 60} 104 Q{CX - 58} 50 {CX} 50 Q{CX + 58} 50 {CX + 60} 104 Q{CX + 40} 70 {CX} 68 "
                        f"Q{CX - 40} 70 {CX - 60} 104 Z", h))
    return out


def accessories(c):
    out = []
    if c.get("glasses"):
        out.append(f'<circle cx="{CX - 22}" cy="110" r="16" fill="none" stroke="{LINE}" stroke-width="5"/>')
        out.append(f'<circle cx="{CX + 22}" cy="110" r="16" fill="none" stroke="{LINE}" stroke-width="5"/>')
        out.append(line(f"M{CX - 6} 108 L{CX + 6} 108", 5))
    if c.get("scarf"):
        out.append(path(f"M{CX - 40} 176 Q{CX} 196 {CX + 40} 176 L{CX + 36} 196 Q{CX} 212 {CX - 36} 196 Z",
                        c["scarf"]))
    return out


def character(c, state):
    walking = state in ("walk_in", "angry_out", "happy_out")
    mood = {"walk_in": "neutral", "waiting": "neutral", "angry": "angry", "angry_out": "angry",
            "happy": "happy", "happy_out": "happy"}[state]
    parts = []
    parts += hair_back(c)
    parts += legs(c, walking)
    parts += torso(c)
    parts += head(c)
    parts += face(c, mood)
    parts += hair_front(c)
    parts += accessories(c)
    parts += arms(c, state)
    parts.append(ellipse(CX - 44, 82, 9, 6, "#FFFFFF", outline=False, opacity=0.3))
    scale = c["height"]
    lean = 8 if walking else 0
    # Scale about the feet (height), then lean the body over the feet.
    transform = (f"translate({CX} {GROUND}) skewX({lean}) scale({scale}) translate({-CX} {-GROUND})")
    body = "\n".join(parts)
    shadow = ellipse(CX, GROUND - 2, 70, 8, "#4A2E1F", outline=False, opacity=0.2)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'{shadow}\n<g transform="{transform}">\n{body}\n</g>\n</svg>\n')


CHARACTERS = {
    # long dark hair, medium-brown skin, red dress
    "ana": dict(style="long", hair="#2E1B12", skin="#C68642", top="#E8424F", sleeve="#E8424F", legs="#C68642",
                shoes="#6B3E26", shape="dress", width=100, hip=318, height=0.95),
    # bald with a beard, light skin, round body in a green sweater
    "ben": dict(style="bald_beard", hair="#A0522D", skin="#F2C9A0", top="#5BBF4A", sleeve="#5BBF4A",
                legs="#7A4B24", shoes="#3A2A20", shape="round", width=150, hip=322, height=0.96),
    # orange cap, dark skin, tall and slim in a blue shirt
    "kofi": dict(style="cap", hair="#1C120C", hat="#FF9F1C", skin="#6B4226", ink="#140C08", top="#4DA3FF", sleeve="#4DA3FF",
                 legs="#3B4A6B", shoes="#FFFFFF", shape="slim", width=92, hip=318, height=1.0, buttons="#FFFFFF"),
    # black bob with bangs, light-tan skin, short, yellow top and teal skirt
    "mei": dict(style="bob", hair="#1A1A2E", skin="#EBC29A", top="#FFC83D", sleeve="#FFC83D", legs="#EBC29A",
                shoes="#E84855", shape="slim", width=96, hip=316, height=0.86, skirt="#2BB3A3"),
    # flat cap and moustache, brown skin, teal jacket over a white shirt
    "raj": dict(style="flatcap", hair="#2A1A10", hat="#A86B35", skin="#A86B3C", top="#2BB3A3", sleeve="#2BB3A3",
                legs="#5D6B78", shoes="#3A2A20", shape="regular", width=116, hip=320, height=0.98, shirt="#FFFFFF"),
    # grey bun and glasses, pale skin, purple cardigan and scarf
    "lola": dict(style="bun", hair="#C9CED6", skin="#FADCC8", top="#8E5BD6", sleeve="#8E5BD6", legs="#9AA5B1",
                 shoes="#7A4B24", shape="regular", width=112, hip=320, height=0.9, glasses=True, scarf="#FF5C8A",
                 skirt="#9AA5B1"),
}


def main():
    for name, c in CHARACTERS.items():
        for state in STATES:
            with open(os.path.join(OUT, f"{name}_{state}.svg"), "w") as f:
                f.write(character(c, state))


if __name__ == "__main__":
    main()
