"""Composite pieces of the house style: glossy buttons, wooden panels, icon glyphs."""

import math

import palette as P
from svgkit import darker, fmt, lighter, mix, polygon_points, rounded_rect_path, star_points


def soft_shadow(svg, path_d, dy, blur, opacity=0.45):
    svg.add('<path d="%s" fill="#000000" opacity="%s" filter="%s" transform="translate(0,%s)"/>'
            % (path_d, fmt(opacity), svg.blur(blur), fmt(dy)))


def glossy_shape(svg, path_d, colour, bbox, border=None, shine=True, shadow=True):
    """A flat-shaded glossy surface: shadow, body gradient, rim, top shine."""
    x, y, w, h = bbox
    if shadow:
        soft_shadow(svg, path_d, h * 0.05, max(w, h) * 0.02)
    body = svg.linear([(0, lighter(colour, 0.22)), (0.55, colour), (1, darker(colour, 0.28))],
                      0, y, 0, y + h, units="userSpaceOnUse")
    edge = border or darker(colour, 0.5)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (path_d, body, edge, fmt(max(1.0, min(w, h) * 0.045))))
    if shine:
        gloss = svg.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0.0)], 0, y, 0, y + h * 0.5,
                           units="userSpaceOnUse")
        inset = min(w, h) * 0.1
        # Clipped to the shape, so pointed outlines (crowns, arrows) keep their edges.
        svg.add('<path d="%s" fill="%s" clip-path="%s"/>' % (
            rounded_rect_path(x + inset, y + inset * 0.6, w - 2 * inset, h * 0.42,
                              min(w, h) * 0.2), gloss, svg.clip('<path d="%s"/>' % path_d)))


def pill(svg, x, y, w, h, colour, radius=None, shadow=True):
    r = h * 0.32 if radius is None else radius
    glossy_shape(svg, rounded_rect_path(x, y, w, h, r), colour, (x, y, w, h), shadow=shadow)


def circle_button(svg, cx, cy, r, colour, shadow=True):
    d = ("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z"
         % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(-2 * r)))
    glossy_shape(svg, d, colour, (cx - r, cy - r, 2 * r, 2 * r), shadow=shadow)


def round_button(svg, colour, glyph, glyph_scale=0.62, ring=None, **glyph_args):
    """A square picture holding one glossy round button with a white glyph."""
    s = svg.width
    cx, cy, r = s / 2, s * 0.47, s * 0.43
    circle_button(svg, cx, cy, r, colour)
    if ring:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                % (fmt(cx), fmt(cy), fmt(r), ring, fmt(s * 0.04)))
    glyph(svg, cx, cy, s * glyph_scale, **glyph_args)


def cream_card(svg, x, y, w, h, bottom, frame_width):
    """The cream card with a gold inner frame that rooms and shop items sit on."""
    d = rounded_rect_path(x, y, w, h, 18)
    soft_shadow(svg, d, 4, 3.5)
    body = svg.linear([(0, "#fff7e3"), (1, bottom)])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (d, body, P.WOOD))
    gold_frame(svg, rounded_rect_path(x + 6, y + 6, w - 12, h - 12, 13), frame_width)


def tilted_die(svg, x, y, side, value, angle, **colours):
    """A flat die face turned by `angle` degrees about its centre."""
    svg.add('<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(x + side / 2), fmt(y + side / 2)))
    die_face(svg, x, y, side, value, **colours)
    svg.add('</g>')


def wood_panel(svg, x, y, w, h, radius, base=P.WOOD, seed=3, border=P.WOOD_DEEP, inner=None):
    """A rounded panel of polished wood with grain, a bevel and an optional inner field."""
    d = rounded_rect_path(x, y, w, h, radius)
    soft_shadow(svg, d, h * 0.02 + 2, 4)
    grad = svg.linear([(0, lighter(base, 0.18)), (0.5, base), (1, darker(base, 0.25))],
                      0, y, 0, y + h, units="userSpaceOnUse")
    svg.add('<path d="%s" fill="%s"/>' % (d, grad))
    svg.add('<path d="%s" fill="%s" filter="%s" opacity="0.9"/>'
            % (d, darker(base, 0.6), svg.noise(0.02, 3, seed, 0.35, stretch_x=8.0)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>'
            % (d, border, fmt(max(1.5, min(w, h) * 0.012))))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="%s"/>'
            % (rounded_rect_path(x + 3, y + 3, w - 6, h - 6, max(0, radius - 3)),
               lighter(base, 0.6), fmt(max(1.0, min(w, h) * 0.008))))
    if inner:
        ix, iy, iw, ih, ir, colour = inner
        di = rounded_rect_path(ix, iy, iw, ih, ir)
        fill = svg.radial([(0, lighter(colour, 0.12)), (1, darker(colour, 0.3))], 0.5, 0.4, 0.8)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>'
                % (di, fill, darker(colour, 0.55)))
        svg.add('<path d="%s" fill="#000000" filter="%s" opacity="0.6"/>'
                % (di, svg.noise(0.8, 2, seed + 1, 0.18)))


def gold_frame(svg, path_d, width):
    grad = svg.linear([(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)])
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (path_d, grad, fmt(width)))


# ---- glyphs: each draws a white symbol (or the given colour) in a square of side s centred on (cx, cy)

def glyph_stroke(svg, d, s, colour=P.WHITE, width=0.12, outline=True):
    if outline:
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (d, P.OUTLINE, fmt(s * (width + 0.08))))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, fmt(s * width)))


def glyph_fill(svg, d, s, colour=P.WHITE, outline=True, rule="nonzero"):
    if outline:
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                'fill-rule="%s"/>' % (d, P.OUTLINE, P.OUTLINE, fmt(s * 0.08), rule))
    svg.add('<path d="%s" fill="%s" fill-rule="%s"/>' % (d, colour, rule))


def _pts(cx, cy, s, pts):
    return [(cx + px * s, cy + py * s) for px, py in pts]


def path_from(cx, cy, s, pts, close=True):
    p = _pts(cx, cy, s, pts)
    return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in p) + (" Z" if close else "")


def glyph_check(svg, cx, cy, s, colour=P.WHITE):
    glyph_stroke(svg, path_from(cx, cy, s, [(-0.3, 0.02), (-0.08, 0.24), (0.32, -0.22)], False),
                 s, colour, 0.14)


def glyph_cross(svg, cx, cy, s, colour=P.WHITE):
    glyph_stroke(svg, path_from(cx, cy, s, [(-0.25, -0.25), (0.25, 0.25)], False) +
                 path_from(cx, cy, s, [(0.25, -0.25), (-0.25, 0.25)], False), s, colour, 0.12)


def glyph_chevron(svg, cx, cy, s, direction=1, colour=P.WHITE):
    """A bold arrow head pointing right (direction 1) or left (-1)."""
    k = direction
    glyph_stroke(svg, path_from(cx, cy, s, [(-0.12 * k, -0.3), (0.16 * k, 0), (-0.12 * k, 0.3)],
                                False), s, colour, 0.16)


def glyph_undo(svg, cx, cy, s, colour=P.WHITE):
    r = 0.26 * s
    d = "M%s,%s A%s,%s 0 1 1 %s,%s" % (fmt(cx - r), fmt(cy - 0.02 * s), fmt(r), fmt(r),
                                       fmt(cx + 0.05 * s), fmt(cy + r + 0.0 * s))
    glyph_stroke(svg, d, s, colour, 0.12)
    glyph_fill(svg, path_from(cx, cy, s, [(-0.42, -0.08), (-0.1, -0.08), (-0.26, 0.14)]), s, colour)


def glyph_gear(svg, cx, cy, s, colour=P.WHITE):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = 0.40 if (i % 4) in (1, 2) else 0.30
        pts.append((math.cos(a) * r, math.sin(a) * r))
    d = path_from(cx, cy, s, pts)
    hole = 0.12 * s
    d += " M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" % (
        fmt(cx - hole), fmt(cy), fmt(hole), fmt(hole), fmt(2 * hole), fmt(hole), fmt(hole),
        fmt(-2 * hole))
    glyph_fill(svg, d, s, colour, rule="evenodd")


def glyph_question(svg, cx, cy, s, colour=P.WHITE):
    svg.text(cx, cy + 0.2 * s, "?", 0.62 * s, colour, P.OUTLINE, 0.05 * s)


def glyph_info(svg, cx, cy, s, colour=P.WHITE):
    svg.text(cx, cy + 0.2 * s, "i", 0.62 * s, colour, P.OUTLINE, 0.05 * s,
             family="Noto Serif")


def glyph_cart(svg, cx, cy, s, colour=P.WHITE):
    glyph_stroke(svg, path_from(cx, cy, s, [(-0.4, -0.28), (-0.27, -0.28), (-0.15, 0.14),
                                            (0.28, 0.14), (0.37, -0.14), (-0.21, -0.14)], False),
                 s, colour, 0.09)
    for dx in (-0.1, 0.22):
        r = 0.07 * s
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                % (fmt(cx + dx * s), fmt(cy + 0.3 * s), fmt(r), colour, P.OUTLINE, fmt(s * 0.04)))


def glyph_chart(svg, cx, cy, s, colour=P.WHITE):
    for i, hgt in enumerate((0.3, 0.55, 0.42, 0.7)):
        x = cx + (-0.33 + i * 0.19) * s
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" '
                'stroke-width="%s"/>' % (fmt(x), fmt(cy + (0.35 - hgt) * s), fmt(0.13 * s),
                                         fmt(hgt * s), fmt(0.02 * s), colour, P.OUTLINE,
                                         fmt(0.04 * s)))


def glyph_speaker(svg, cx, cy, s, colour=P.WHITE, on=True):
    glyph_fill(svg, path_from(cx, cy, s, [(-0.36, -0.12), (-0.2, -0.12), (0.02, -0.32),
                                          (0.02, 0.32), (-0.2, 0.12), (-0.36, 0.12)]), s, colour)
    if on:
        for r in (0.16, 0.3):
            d = "M%s,%s A%s,%s 0 0 1 %s,%s" % (
                fmt(cx + 0.1 * s), fmt(cy - r * s * 0.9), fmt(r * s), fmt(r * s),
                fmt(cx + 0.1 * s), fmt(cy + r * s * 0.9))
            glyph_stroke(svg, d, s, colour, 0.07)
    else:
        glyph_stroke(svg, path_from(cx, cy, s, [(0.14, -0.14), (0.38, 0.14)], False) +
                     path_from(cx, cy, s, [(0.38, -0.14), (0.14, 0.14)], False), s, colour, 0.08)


def glyph_note(svg, cx, cy, s, colour=P.WHITE, on=True):
    d = path_from(cx, cy, s, [(-0.14, 0.22), (-0.14, -0.3), (0.3, -0.38), (0.3, 0.14)], False)
    glyph_stroke(svg, d, s, colour, 0.08)
    for hx, hy in ((-0.24, 0.24), (0.2, 0.16)):
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                % (fmt(cx + hx * s), fmt(cy + hy * s), fmt(0.12 * s), fmt(0.09 * s), colour,
                   P.OUTLINE, fmt(0.04 * s)))
    if not on:
        glyph_stroke(svg, path_from(cx, cy, s, [(-0.38, -0.38), (0.38, 0.38)], False), s,
                     "#ff6b5b", 0.08)


def glyph_door(svg, cx, cy, s, colour=P.WHITE):
    glyph_stroke(svg, path_from(cx, cy, s, [(0.05, -0.3), (-0.28, -0.3), (-0.28, 0.3),
                                            (0.05, 0.3)], False), s, colour, 0.09)
    glyph_stroke(svg, path_from(cx, cy, s, [(-0.06, 0), (0.34, 0)], False), s, colour, 0.09)
    glyph_fill(svg, path_from(cx, cy, s, [(0.26, -0.13), (0.42, 0), (0.26, 0.13)]), s, colour)


def glyph_play(svg, cx, cy, s, colour=P.WHITE):
    glyph_fill(svg, path_from(cx, cy, s, [(-0.2, -0.28), (0.3, 0), (-0.2, 0.28)]), s, colour)


def glyph_plus(svg, cx, cy, s, colour=P.WHITE):
    glyph_stroke(svg, path_from(cx, cy, s, [(-0.26, 0), (0.26, 0)], False) +
                 path_from(cx, cy, s, [(0, -0.26), (0, 0.26)], False), s, colour, 0.15)


def glyph_video(svg, cx, cy, s, colour=P.WHITE):
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        rounded_rect_path(cx - 0.36 * s, cy - 0.22 * s, 0.5 * s, 0.44 * s, 0.08 * s), colour,
        P.OUTLINE, fmt(0.05 * s)))
    glyph_fill(svg, path_from(cx, cy, s, [(0.16, -0.04), (0.38, -0.18), (0.38, 0.18),
                                          (0.16, 0.04)]), s, colour)


def star(svg, cx, cy, r, colour=P.GOLD, outline=P.GOLD_DEEP):
    fill = svg.radial([(0, P.GOLD_LIGHT), (1, colour)], 0.45, 0.35, 0.7)
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (polygon_points(star_points(cx, cy, r, r * 0.48)), fill, outline, fmt(r * 0.1)))


def coin(svg, cx, cy, r, tilt=1.0):
    """A gold coin seen from the front (tilt 1) or flattened (tilt < 1) with a star in the middle."""
    ry = r * tilt
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
        fmt(cx), fmt(cy + r * 0.12), fmt(r), fmt(ry), P.GOLD_DEEP))
    face = svg.radial([(0, P.GOLD_LIGHT), (0.7, P.GOLD), (1, mix(P.GOLD, P.GOLD_DEEP, 0.6))],
                      0.4, 0.35, 0.75)
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (fmt(cx), fmt(cy), fmt(r), fmt(ry), face, P.GOLD_DEEP, fmt(r * 0.08)))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s" '
            'opacity="0.8"/>' % (fmt(cx), fmt(cy), fmt(r * 0.74), fmt(ry * 0.74), P.GOLD_DEEP,
                                 fmt(r * 0.06)))
    pts = [(cx + (px - cx), cy + (py - cy) * tilt)
           for px, py in star_points(cx, cy, r * 0.45, r * 0.2)]
    svg.add('<polygon points="%s" fill="%s" opacity="0.9"/>' % (polygon_points(pts), P.GOLD_DEEP))


def die_face(svg, x, y, side, value, body="#fbf7ee", pip="#1d1d1d", radius=0.16, shadow=True):
    """A flat die face with pips (1 to 6) in the square at (x, y)."""
    d = rounded_rect_path(x, y, side, side, side * radius)
    if shadow:
        soft_shadow(svg, d, side * 0.05, side * 0.04)
    grad = svg.linear([(0, lighter(body, 0.3)), (1, darker(body, 0.14))], 0, y, 0, y + side,
                      units="userSpaceOnUse")
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (d, grad, darker(body, 0.45), fmt(side * 0.03)))
    for px, py in PIP_LAYOUT[value]:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                % (fmt(x + side * px), fmt(y + side * py), fmt(side * 0.085), pip))


PIP_LAYOUT = {
    1: [(0.5, 0.5)],
    2: [(0.28, 0.28), (0.72, 0.72)],
    3: [(0.26, 0.26), (0.5, 0.5), (0.74, 0.74)],
    4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
    5: [(0.27, 0.27), (0.73, 0.27), (0.5, 0.5), (0.27, 0.73), (0.73, 0.73)],
    6: [(0.28, 0.25), (0.72, 0.25), (0.28, 0.5), (0.72, 0.5), (0.28, 0.75), (0.72, 0.75)],
}


def flat_checker(svg, cx, cy, r, colour, rim=None):
    """A checker seen from above, for 2D pictures (icons, thumbnails)."""
    rim = rim or darker(colour, 0.35)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="#000" opacity="0.35" filter="%s"/>'
            % (fmt(cx), fmt(cy + r * 0.12), fmt(r), svg.blur(r * 0.08)))
    face = svg.radial([(0, lighter(colour, 0.35)), (0.75, colour), (1, darker(colour, 0.2))],
                      0.4, 0.35, 0.7)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (fmt(cx), fmt(cy), fmt(r), face, rim, fmt(r * 0.1)))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" '
            'opacity="0.6"/>' % (fmt(cx), fmt(cy), fmt(r * 0.62), rim, fmt(r * 0.07)))
