"""Textures of the checker and die meshes and of the doubling cube.

Checker skins come in pairs: skin n (odd) is the light side of a set and
n + 1 its dark side, so the two colours of a set always read apart on the
board. Die sets 0 to 13 each have a body and a pip colour.
"""

import os

import catalog
import palette as P
import style
from svgkit import Svg, darker, fmt, lighter, mix, rounded_rect_path

# Light and dark side of each checker set (skins 1, 3, ..., 23 and their pairs).
CHECKER_SETS = [
    ("#f4ecd8", "#2b2b2b"),   # 1-2 ivory and ebony
    ("#fafafa", "#b3202a"),   # 3-4 white and crimson
    ("#efdcb5", "#b0562a"),   # 5-6 cream and copper
    ("#eef2f5", "#1f3a6b"),   # 7-8 pearl and navy
    ("#e8d3a3", "#6e1d2b"),   # 9-10 sand and maroon
    ("#fbfbf7", "#1c1c1c"),   # 11-12 classic white and black with gold rings
    ("#bfe3f7", "#23306e"),   # 13-14 sky and indigo
    ("#ffd84d", "#5b2a86"),   # 15-16 sun and violet
    ("#c9f2d9", "#7a1f3d"),   # 17-18 mint and wine
    ("#e3e6ea", "#7a4b12"),   # 19-20 silver and bronze
    ("#ffb25c", "#0e3a5c"),   # 21-22 amber and deep sea blue
    ("#ffd1e1", "#111111"),   # 23-24 rose pearl and onyx
]
CHECKER_RINGS = {11: P.GOLD, 12: P.GOLD, 19: "#8d949c", 20: "#d9a45a"}

# Body and pip colour of each die set 0..13.
DICE_SETS = [
    ("#fbf8f0", "#1b1b1b"), ("#d1342b", "#ffffff"), ("#1e1e1e", "#ffffff"),
    ("#2f6fc1", "#ffffff"), ("#2f8f4e", "#ffffff"), ("#f2c230", "#4a2e05"),
    ("#f3e6c8", "#b3202a"), ("#7b3fb5", "#ffe58a"), ("#f07b22", "#ffffff"),
    ("#159a92", "#ffffff"), ("#f27aa5", "#ffffff"), ("#9a6331", "#f7e7c6"),
    ("#8f979f", "#111111"), ("#1a2a44", "#f5c542"),
]

CHECKER_TEXTURE = (512, 256)
DIE_TEXTURE = (768, 512)


def checker_colour(skin):
    light, dark = CHECKER_SETS[(skin - 1) // 2]
    return light if skin % 2 == 1 else dark


def draw_checker_texture(svg, skin):
    colour = checker_colour(skin)
    ring = CHECKER_RINGS.get(skin, darker(colour, 0.3) if skin % 2 else lighter(colour, 0.25))
    # Face: left half, a disc with turned rings and a soft dome.
    face = svg.radial([(0, lighter(colour, 0.25)), (0.8, colour), (1, darker(colour, 0.25))],
                      0.42, 0.38, 0.65)
    svg.add('<rect width="256" height="256" fill="%s"/>' % darker(colour, 0.2))
    svg.add('<circle cx="128" cy="128" r="128" fill="%s"/>' % face)
    for radius, width, opacity in ((112, 7, 0.9), (80, 4, 0.7), (46, 6, 0.8)):
        svg.add('<circle cx="128" cy="128" r="%d" fill="none" stroke="%s" stroke-width="%d" '
                'opacity="%s"/>' % (radius, ring, width, fmt(opacity)))
    svg.add('<circle cx="128" cy="128" r="22" fill="%s" opacity="0.5"/>' % ring)
    gloss = svg.radial([(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0.35, 0.3, 0.45)
    svg.add('<circle cx="128" cy="128" r="124" fill="%s"/>' % gloss)
    # Rim: right half, a band with fine knurling.
    rim = svg.linear([(0, darker(colour, 0.3)), (0.5, lighter(colour, 0.1)),
                      (1, darker(colour, 0.3))])
    svg.add('<rect x="256" width="256" height="256" fill="%s"/>' % rim)
    for i in range(32):
        x = 256 + i * 8
        svg.add('<rect x="%d" y="40" width="3" height="176" fill="%s" opacity="0.35"/>'
                % (x, darker(colour, 0.45)))


def draw_die_texture(svg, body, pip, labels=None):
    """The 3 x 2 grid of faces (top row 1 2 3, bottom row 4 5 6)."""
    cell = 256
    for face in range(1, 7):
        x, y = ((face - 1) % 3) * cell, ((face - 1) // 3) * cell
        grad = svg.radial([(0, lighter(body, 0.18)), (0.7, body), (1, darker(body, 0.2))],
                          0.45, 0.4, 0.75)
        svg.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, cell, cell, grad))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.25" stroke-width="4"/>'
                % (rounded_rect_path(x + 26, y + 26, cell - 52, cell - 52, 30), darker(body, 0.5)))
        if labels:
            size = 120 if len(labels[face]) == 1 else 104
            svg.text(x + cell / 2, y + cell / 2 + size * 0.36, labels[face], size, pip,
                     darker(body, 0.45), 3)
        else:
            for px, py in style.PIP_LAYOUT[face]:
                cx, cy = x + 28 + (cell - 56) * px, y + 28 + (cell - 56) * py
                svg.add('<circle cx="%s" cy="%s" r="24" fill="%s"/>' % (fmt(cx), fmt(cy + 2),
                                                                       lighter(body, 0.4)))
                svg.add('<circle cx="%s" cy="%s" r="22" fill="%s"/>' % (fmt(cx), fmt(cy), pip))
                svg.add('<circle cx="%s" cy="%s" r="9" fill="%s" opacity="0.35"/>'
                        % (fmt(cx - 6), fmt(cy - 6), mix(pip, "#ffffff", 0.6)))


def checker_name(skin):
    return "dice/pul1/pul_texture-%02d.png" % skin


def die_name(die):
    return "dice/zar1/zartexture-%02d.png" % die


CUBE_NAME = "dice/zar1/katlama_zari.png"


def _write(tools, res_dir, name, size, draw):
    svg = Svg(*size)
    draw(svg)
    tools.rasterise(svg.render(), size[0], size[1], os.path.join(res_dir, name))


def make_checkers(res_dir, tools):
    for skin in range(1, 25):
        _write(tools, res_dir, checker_name(skin), CHECKER_TEXTURE,
               lambda svg, s=skin: draw_checker_texture(svg, s))


def make_dice(res_dir, tools):
    for die, (body, pip) in enumerate(DICE_SETS):
        _write(tools, res_dir, die_name(die), DIE_TEXTURE,
               lambda svg, b=body, p=pip: draw_die_texture(svg, b, p))
    labels = {face: str(2 ** face) for face in range(1, 7)}
    _write(tools, res_dir, CUBE_NAME, DIE_TEXTURE,
           lambda svg: draw_die_texture(svg, "#f6f0e0", P.WOOD_DEEP, labels))


catalog.add_shared("checker_textures", [checker_name(s) for s in range(1, 25)], make_checkers)
catalog.add_shared("dice_textures", [die_name(d) for d in range(14)] + [CUBE_NAME], make_dice)
