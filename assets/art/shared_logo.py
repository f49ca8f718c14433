"""The animated logo of the splash and the credits: a wooden medallion with a
gold ring, two dice that drop in and settle, a pair of checkers and the name.

Written in the game's skeleton format: an atlas page with one region per
part, the atlas text and the skeleton JSON (1024 units high, y up), with one
looping animation named "animation".
"""

import json
import math
import os

import catalog
import palette as P
import style
from svgkit import Svg, darker, fmt, rounded_rect_path

PAGE = "tarn/skeleton.png"
ATLAS = "tarn/skeleton.atlas.txt"
SKELETON = "tarn/skeleton.json"
DURATION = 4.0


def draw_medallion(svg, x, y, s):
    c = s / 2
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="#000" opacity="0.45" filter="%s"/>'
            % (fmt(x + c), fmt(y + c + 8), fmt(c - 12), svg.blur(8)))
    wood = svg.radial([(0, P.WOOD_LIGHT), (0.75, P.WOOD), (1, P.WOOD_DEEP)], 0.45, 0.38, 0.7)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(x + c), fmt(y + c), fmt(c - 14),
                                                            wood))
    felt = svg.radial([(0, P.FELT_LIGHT), (1, P.FELT_DARK)], 0.5, 0.4, 0.7)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>'
            % (fmt(x + c), fmt(y + c), fmt(c * 0.74), felt, P.WOOD_DEEP))


def draw_ring(svg, x, y, s):
    c = s / 2
    gold = svg.linear([(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)])
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="16"/>'
            % (fmt(x + c), fmt(y + c), fmt(c - 12), gold))
    for k in range(24):
        a = math.radians(k * 15)
        svg.add('<circle cx="%s" cy="%s" r="4" fill="%s"/>' % (
            fmt(x + c + (c - 12) * math.cos(a)), fmt(y + c + (c - 12) * math.sin(a)),
            P.GOLD_LIGHT if k % 2 else P.GOLD_DEEP))


def draw_title(svg, x, y, w, h):
    plate = rounded_rect_path(x + 6, y + 10, w - 12, h - 20, (h - 20) / 2)
    style.glossy_shape(svg, plate, P.BUTTON_RED, (x + 6, y + 10, w - 12, h - 20),
                       border=darker(P.BUTTON_RED, 0.55))
    gold = svg.linear([(0, P.GOLD_LIGHT), (1, P.GOLD)])
    svg.text(x + w / 2, y + h * 0.66, "BACKGAMMON", h * 0.44, gold, P.WOOD_DEEP, 6,
             extra='letter-spacing="4"')


def draw_shine(svg, x, y, w, h):
    shine = svg.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.8), (1, "#ffffff", 0)], 0, 0, 1, 0)
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (fmt(x), fmt(y), fmt(w),
                                                                         fmt(h), shine))


# name, width, height and how to draw the region
REGIONS = [
    ("medallion", 700, 700, lambda svg, x, y: draw_medallion(svg, x, y, 700)),
    ("ring", 700, 700, lambda svg, x, y: draw_ring(svg, x, y, 700)),
    ("die_white", 190, 190, lambda svg, x, y: style.die_face(svg, x + 10, y + 10, 170, 6)),
    ("die_red", 190, 190, lambda svg, x, y: style.die_face(svg, x + 10, y + 10, 170, 5,
                                                           body="#d1342b", pip="#ffffff")),
    ("checker_light", 170, 170, lambda svg, x, y: style.flat_checker(svg, x + 85, y + 85, 75,
                                                                     "#fbfbf7", rim=P.GOLD)),
    ("checker_dark", 170, 170, lambda svg, x, y: style.flat_checker(svg, x + 85, y + 85, 75,
                                                                    "#1c1c1c", rim=P.GOLD)),
    ("title", 880, 170, lambda svg, x, y: draw_title(svg, x, y, 880, 170)),
    ("shine", 120, 150, lambda svg, x, y: draw_shine(svg, x, y, 120, 150)),
]


def layout():
    """Shelf packing of the regions onto one page."""
    page_w, x, y, shelf, places = 1024, 0, 0, 0, {}
    for name, w, h, _ in REGIONS:
        if x + w > page_w:
            x, y, shelf = 0, y + shelf + 2, 0
        places[name] = (x, y, w, h)
        x, shelf = x + w + 2, max(shelf, h)
    return page_w, y + shelf, places


def part(name, region, parent="", x=0, y=0, rotation=0, scale=1.0, opacity=1.0):
    return {"name": name, "region": region, "parent": parent, "x": x, "y": y,
            "rotation": rotation, "scaleX": scale, "scaleY": scale, "opacity": opacity,
            "anchorX": 0.5, "anchorY": 0.5}


def keys(*points):
    """Timeline keys from (time, value[, ease]) tuples."""
    out = []
    for p in points:
        key = {"time": p[0], "value": p[1]}
        if len(p) > 2:
            key["ease"] = p[2]
        out.append(key)
    return out


def timeline(part_name, prop, *points):
    return {"part": part_name, "property": prop, "keys": keys(*points)}


def skeleton():
    parts = [
        part("medallion", "medallion", y=60),
        part("ring", "ring", parent="medallion"),
        part("checker_dark", "checker_dark", parent="medallion", x=-120, y=-150),
        part("checker_light", "checker_light", parent="medallion", x=-30, y=-170),
        part("die_white", "die_white", parent="medallion", x=-80, y=60, rotation=-14),
        part("die_red", "die_red", parent="medallion", x=110, y=30, rotation=12),
        part("title", "title", y=-330),
        part("shine", "shine", parent="title", x=-520, opacity=0.0),
    ]
    d = DURATION
    timelines = [
        timeline("medallion", "scaleX", (0, 0.6, "out"), (0.5, 1.0), (d, 1.0)),
        timeline("medallion", "scaleY", (0, 0.6, "out"), (0.5, 1.0), (d, 1.0)),
        timeline("medallion", "opacity", (0, 0.0, "out"), (0.35, 1.0), (d - 0.3, 1.0),
                 (d, 0.0)),
        timeline("ring", "rotation", (0, 0), (d, 90)),
        timeline("die_white", "y", (0, 420, "in"), (0.7, 60, "out"), (0.85, 95, "in"),
                 (1.0, 60), (d, 60)),
        timeline("die_white", "rotation", (0, -200, "out"), (1.0, -14), (d, -14)),
        timeline("die_red", "y", (0, 460, "in"), (0.85, 30, "out"), (1.0, 62, "in"),
                 (1.15, 30), (d, 30)),
        timeline("die_red", "rotation", (0, 220, "out"), (1.15, 12), (d, 12)),
        timeline("checker_dark", "opacity", (0, 0.0), (0.9, 0.0, "out"), (1.2, 1.0), (d, 1.0)),
        timeline("checker_light", "opacity", (0, 0.0), (1.05, 0.0, "out"), (1.35, 1.0),
                 (d, 1.0)),
        timeline("checker_light", "y", (0, -120), (1.05, -120, "out"), (1.35, -170), (d, -170)),
        timeline("title", "scaleX", (0, 0.0), (1.2, 0.0, "out"), (1.55, 1.0), (d, 1.0)),
        timeline("title", "scaleY", (0, 0.0), (1.2, 0.0, "out"), (1.55, 1.0), (d, 1.0)),
        timeline("title", "opacity", (0, 1.0), (d - 0.3, 1.0), (d, 0.0)),
        timeline("shine", "x", (0, -520), (1.8, -520, "inout"), (2.6, 520), (d, 520)),
        timeline("shine", "opacity", (0, 0.0), (1.8, 0.0, "step"), (1.81, 0.9), (2.6, 0.9, "step"),
                 (2.61, 0.0), (d, 0.0)),
    ]
    return {"width": 1024, "height": 1024, "parts": parts,
            "animations": {"animation": {"duration": d, "timelines": timelines}}}


def make(res_dir, tools):
    page_w, page_h, places = layout()
    svg = Svg(page_w, page_h)
    for name, _, _, draw in REGIONS:
        x, y, _, _ = places[name]
        draw(svg, x, y)
    tools.rasterise(svg.render(), page_w, page_h, os.path.join(res_dir, PAGE))
    with open(os.path.join(res_dir, ATLAS), "w", encoding="utf-8") as f:
        f.write(os.path.basename(PAGE) + "\n")
        for name, _, _, _ in REGIONS:
            x, y, w, h = places[name]
            f.write("%s %d %d %d %d\n" % (name, x, y, w, h))
    with open(os.path.join(res_dir, SKELETON), "w", encoding="utf-8") as f:
        json.dump(skeleton(), f, indent=1)
        f.write("\n")


catalog.add_shared("logo", [PAGE, ATLAS, SKELETON], make)


# The desktop icon: the logo's medallion and ring with its two dice, at the
# sizes desktops look for. The files go to icons/ beside res/ in the built
# tree, laid out as the hicolor theme of an installed program.
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
ICON_SIDE = 700


def icon_name(size):
    return "../icons/hicolor/%dx%d/apps/backgammon.png" % (size, size)


def draw_icon(svg):
    s = ICON_SIDE
    draw_medallion(svg, 0, 0, s)
    draw_ring(svg, 0, 0, s)
    for cx, cy, angle, pips, body, pip in ((250, 370, -14, 6, "#fbf7ee", "#1d1d1d"),
                                            (450, 330, 12, 5, "#d1342b", "#ffffff")):
        svg.add('<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(cx), fmt(cy)))
        style.die_face(svg, cx - 95, cy - 95, 190, pips, body=body, pip=pip)
        svg.add("</g>")


def make_icon(res_dir, tools):
    svg = Svg(ICON_SIDE, ICON_SIDE)
    draw_icon(svg)
    text = svg.render()
    for size in ICON_SIZES:
        tools.rasterise(text, size, size, os.path.normpath(os.path.join(res_dir, icon_name(size))))


catalog.add_shared("app_icon", [icon_name(size) for size in ICON_SIZES], make_icon)
