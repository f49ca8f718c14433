"""The backgammon board: its geometry on the picture and its twelve finishes.

The geometry follows the places the table puts the checkers on: with point
width w = 0.063263 of the board width, the centre of column c lies at
x = 0.031 + w * c (fractions of the width); columns 0.5 to 5.5 and 7.75619 to
12.75619 hold the points, the bar (centre c = 6.625) separates the halves and
the borne-off trays are centred on c = 14.52. Point bases lie 0.0526227 of the
height in from the top and bottom edges.
"""

import palette as P
from svgkit import darker, fmt, lighter, polygon_points, rounded_rect_path

ASPECT = 1.5                   # board width / height
POINT_WIDTH = 0.063263
EDGE_X = 0.031
EDGE_Y = 0.0526227
POINT_LENGTH = 0.385           # of the height
LEFT_COLUMNS = [k + 0.5 for k in range(6)]
RIGHT_COLUMNS = [k + 1.75619 for k in range(6, 12)]
BAR_FROM, BAR_TO = 6.0, 7.25619
FIELD_TO = 13.25619
TRAY_X0, TRAY_X1 = 0.915, 0.985
TRAY_DEPTH = 0.355             # of the height, from the frame inwards

# Finishes: frame wood, felt, light point, dark point, inlay.
FINISHES = {
    1: (P.WOOD, P.FELT_LIGHT, P.CREAM, "#4a2a16", P.GOLD),
    2: ("#b98552", "#2c6e47", "#f5ead2", "#9e2f22", P.GOLD),
    3: ("#6b2c1c", "#8c2332", "#f0dfc0", "#16110e", P.GOLD),
    4: ("#2e211a", "#1d3557", "#f4f1e8", "#c9a24a", P.GOLD_LIGHT),
    5: ("#a0522d", "#a67c45", "#fff6e0", "#2a160c", "#7a4a26"),
    6: ("#5d4037", "#0f4c5c", "#e9f1f2", "#e07a2e", "#f2c14e"),
    7: ("#8d6e63", "#33691e", "#fff8e1", "#b34a1e", P.GOLD),
    8: ("#3e2723", "#4a148c", "#f3e5f5", "#ffb300", P.GOLD_LIGHT),
    9: ("#c58b4c", "#0b6e4f", "#fdf0d5", "#7b2d26", "#f5c542"),
    10: ("#4b2e1e", "#263238", "#eceff1", "#b71c1c", "#cfd8dc"),
    11: ("#9c6b3f", "#8e2424", "#f7e7c6", "#0d2b22", P.GOLD),
    12: ("#1c1c1c", "#0d3b2e", "#f5e6b8", "#b8860b", P.GOLD_LIGHT),
}


def column_x(c):
    return EDGE_X + POINT_WIDTH * c


def draw_board(svg, board_id):
    W, H = svg.width, svg.height
    frame, felt, light, dark, inlay = FINISHES[board_id]
    s = W / 729.0  # detail scale relative to the 1x in-game size
    grain = s > 0.4  # thumbnails are too small for wood grain and felt fibres

    # Frame: polished wood with grain.
    outer = rounded_rect_path(0, 0, W, H, 9 * s)
    wood = svg.linear([(0, lighter(frame, 0.2)), (0.5, frame), (1, darker(frame, 0.3))])
    svg.add('<path d="%s" fill="%s"/>' % (outer, wood))
    if grain:
        svg.add('<path d="%s" fill="%s" filter="%s"/>'
                % (outer, darker(frame, 0.7), svg.noise(0.012 / s, 3, board_id * 7, 0.4, 10.0)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>'
            % (outer, darker(frame, 0.6), fmt(3 * s)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="%s"/>'
            % (rounded_rect_path(3 * s, 3 * s, W - 6 * s, H - 6 * s, 7 * s), lighter(frame, 0.7),
               fmt(1.5 * s)))

    y0, y1 = EDGE_Y * H, (1 - EDGE_Y) * H
    halves = [(column_x(0), column_x(BAR_FROM)), (column_x(BAR_TO), column_x(FIELD_TO))]
    for x0, x1 in halves:
        _felt(svg, x0 * W, y0, (x1 - x0) * W, y1 - y0, felt, inlay, s, board_id, grain)

    # Points: alternating light and dark; opposite points differ.
    half_base = POINT_WIDTH * W * 0.47
    length = POINT_LENGTH * H
    for i, c in enumerate(LEFT_COLUMNS + RIGHT_COLUMNS):
        cx = column_x(c) * W
        for row, base, tip in ((0, y1, y1 - length), (1, y0, y0 + length)):
            colour = light if (i + row) % 2 == 0 else dark
            _point(svg, cx, base, tip, half_base, colour, s)

    # Bar between the halves, with a raised centre strip.
    bx0, bx1 = column_x(BAR_FROM) * W, column_x(BAR_TO) * W
    bar = svg.linear([(0, darker(frame, 0.35)), (0.5, lighter(frame, 0.1)),
                      (1, darker(frame, 0.35))], 0, 0, 1, 0)
    svg.add('<rect x="%s" y="0" width="%s" height="%s" fill="%s"/>'
            % (fmt(bx0), fmt(bx1 - bx0), fmt(H), bar))
    if grain:
        svg.add('<rect x="%s" y="0" width="%s" height="%s" fill="%s" filter="%s"/>'
                % (fmt(bx0), fmt(bx1 - bx0), fmt(H), darker(frame, 0.7),
                   svg.noise(0.012 / s, 3, board_id * 7 + 1, 0.3, 0.1)))
    for hy in (0.24, 0.76):
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" '
                'stroke-width="%s"/>' % (fmt((bx0 + bx1) / 2 - 4 * s), fmt(hy * H - 14 * s),
                                         fmt(8 * s), fmt(28 * s), fmt(3 * s), inlay,
                                         darker(inlay, 0.4), fmt(1 * s)))

    # Borne-off trays on the right, and the cube nest between them.
    tx0, tx1 = TRAY_X0 * W, TRAY_X1 * W
    for ty0, ty1 in ((y0, y0 + TRAY_DEPTH * H), (y1 - TRAY_DEPTH * H, y1)):
        _tray(svg, tx0, ty0, tx1 - tx0, ty1 - ty0, felt, inlay, s)
    nest = (tx1 - tx0) * 1.0
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (rounded_rect_path(tx0, H / 2 - nest / 2, nest, nest, 6 * s), darker(frame, 0.4),
               inlay, fmt(1.2 * s)))


def _felt(svg, x, y, w, h, felt, inlay, s, seed, grain):
    d = '<rect x="%s" y="%s" width="%s" height="%s"' % (fmt(x), fmt(y), fmt(w), fmt(h))
    fill = svg.radial([(0, lighter(felt, 0.12)), (1, darker(felt, 0.15))], 0.5, 0.5, 0.75)
    svg.add(d + ' fill="%s"/>' % fill)
    if grain:
        svg.add(d + ' fill="#000" filter="%s"/>' % svg.noise(0.9 / s, 2, seed, 0.25))
    # Inner shadow cast by the frame.
    clip = svg.clip(d + "/>")
    svg.add('<g clip-path="%s"><rect x="%s" y="%s" width="%s" height="%s" fill="none" '
            'stroke="#000" stroke-opacity="0.55" stroke-width="%s" filter="%s"/></g>'
            % (clip, fmt(x), fmt(y), fmt(w), fmt(h), fmt(10 * s), svg.blur(4 * s)))
    svg.add(d + ' fill="none" stroke="%s" stroke-width="%s"/>' % (inlay, fmt(1.6 * s)))


def _point(svg, cx, base, tip, half, colour, s):
    pts = [(cx - half, base), (cx + half, base), (cx, tip)]
    fill = svg.linear([(0, lighter(colour, 0.12)), (0.5, colour), (1, darker(colour, 0.18))],
                      0, 0, 1, 0)
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round"/>' % (polygon_points(pts), fill, darker(colour, 0.45),
                                           fmt(0.9 * s)))
    inner = [(cx - half * 0.55, base + (tip - base) * 0.04), (cx + half * 0.55,
             base + (tip - base) * 0.04), (cx, base + (tip - base) * 0.8)]
    svg.add('<polygon points="%s" fill="none" stroke="%s" stroke-opacity="0.35" '
            'stroke-width="%s"/>' % (polygon_points(inner), lighter(colour, 0.5), fmt(0.8 * s)))


def _tray(svg, x, y, w, h, felt, inlay, s):
    d = rounded_rect_path(x, y, w, h, 5 * s)
    fill = svg.linear([(0, darker(felt, 0.45)), (1, darker(felt, 0.15))], 0, 0, 1, 0)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (d, fill, inlay, fmt(1.4 * s)))
    svg.add('<path d="%s" fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="%s" '
            'filter="%s"/>' % (rounded_rect_path(x + 2 * s, y + 2 * s, w - 4 * s, h - 4 * s,
                                                 4 * s), fmt(4 * s), svg.blur(2 * s)))
