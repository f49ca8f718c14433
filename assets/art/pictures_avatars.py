"""Player avatars, their badge frames and the level badges (user and opponent).

The badge level (1 to 4) raises the frame from bronze through silver and gold
to diamond. An avatar picture is a round portrait that the frame's opening
covers at its edge.
"""

import math

import catalog
import palette as P
import style
from svgkit import darker, fmt, lighter, polygon_points

SHEET = "main_menu.plist"
METALS = {1: P.BRONZE, 2: P.SILVER, 3: P.GOLD, 4: P.DIAMOND}

# (background, skin, hair, hair style, accessory)
PORTRAITS = [
    ("#4f9dde", "#f2c9a0", "#4a2a14", "short", None),
    ("#e36b5d", "#e8b48a", "#1c1c1c", "long", None),
    ("#5fbf77", "#c98d5c", "#2d1a0c", "curly", None),
    ("#f0b73a", "#f6d5b5", "#c9732c", "bun", None),
    ("#8a6cd1", "#8d5a3b", "#111111", "short", "beard"),
    ("#2a9d95", "#f2c9a0", "#e8d28a", "long", None),
    ("#d9534f", "#f6d5b5", "#6b3e1e", "cap", None),
    ("#3b6fb6", "#c98d5c", "#111111", "bald", "beard"),
    ("#ee8f2a", "#e8b48a", "#5a1f1f", "curly", None),
    ("#6c8f3d", "#8d5a3b", "#1c1c1c", "bun", None),
    ("#b05fa5", "#f2c9a0", "#8a8a8a", "short", "glasses"),
    ("#1f5b3b", "#f6d5b5", "#2b1a0e", "cap", "glasses"),
]


def portrait(svg, bg, skin, hair, hair_style, accessory):
    clip = svg.clip('<circle cx="60" cy="60" r="60"/>')
    back = svg.radial([(0, lighter(bg, 0.35)), (1, darker(bg, 0.2))], 0.5, 0.35, 0.7)
    svg.add('<g clip-path="%s">' % clip)
    svg.add('<rect width="120" height="120" fill="%s"/>' % back)
    # Shoulders.
    svg.add('<path d="M14,120 C18,92 40,84 60,84 C80,84 102,92 106,120 Z" fill="%s"/>'
            % darker(bg, 0.45))
    svg.add('<rect x="52" y="70" width="16" height="18" fill="%s"/>' % darker(skin, 0.1))
    if hair_style == "long":
        svg.add('<path d="M30,58 C28,30 92,30 90,58 L94,96 C80,100 40,100 26,96 Z" fill="%s"/>'
                % hair)
    svg.add('<ellipse cx="60" cy="56" rx="24" ry="28" fill="%s"/>' % skin)
    svg.add('<ellipse cx="35" cy="58" rx="5" ry="7" fill="%s"/><ellipse cx="85" cy="58" rx="5" '
            'ry="7" fill="%s"/>' % (darker(skin, 0.08), darker(skin, 0.08)))
    for x in (51, 69):
        svg.add('<ellipse cx="%d" cy="56" rx="3.2" ry="4" fill="#2b1a0e"/>' % x)
        svg.add('<circle cx="%s" cy="54.5" r="1.1" fill="#ffffff"/>' % fmt(x + 1))
    svg.add('<path d="M51,68 Q60,75 69,68" fill="none" stroke="#7a3b2a" stroke-width="2.5" '
            'stroke-linecap="round"/>')
    svg.add('<circle cx="46" cy="64" r="4" fill="#ff8a80" opacity="0.35"/><circle cx="74" cy="64" '
            'r="4" fill="#ff8a80" opacity="0.35"/>')
    if hair_style in ("short", "long", "bun", "curly"):
        svg.add('<path d="M35,52 C34,26 86,24 85,52 C78,40 60,36 46,40 C42,44 38,48 35,52 Z" '
                'fill="%s"/>' % hair)
    if hair_style == "curly":
        for cx, cy in ((38, 42), (48, 32), (60, 29), (72, 32), (82, 42)):
            svg.add('<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (cx, cy, hair))
    if hair_style == "bun":
        svg.add('<circle cx="60" cy="24" r="10" fill="%s"/>' % hair)
    if hair_style == "cap":
        svg.add('<path d="M34,48 C34,22 86,22 86,48 Z" fill="%s"/>' % bg)
        svg.add('<path d="M34,48 C34,22 86,22 86,48 Z" fill="#000" opacity="0.25"/>')
        svg.add('<path d="M58,46 L100,46 C98,52 80,54 58,52 Z" fill="%s"/>' % darker(bg, 0.35))
    if accessory == "beard":
        svg.add('<path d="M37,60 C38,88 82,88 83,60 C78,72 70,76 60,76 C50,76 42,72 37,60 Z" '
                'fill="%s"/>' % hair)
        svg.add('<path d="M52,69 Q60,73 68,69" fill="none" stroke="#7a3b2a" stroke-width="2.5" '
                'stroke-linecap="round"/>')
    if accessory == "glasses":
        for x in (51, 69):
            svg.add('<circle cx="%d" cy="56" r="7.5" fill="#ffffff" fill-opacity="0.15" '
                    'stroke="#1c1c1c" stroke-width="2.2"/>' % x)
        svg.add('<path d="M58.5,56 H61.5" stroke="#1c1c1c" stroke-width="2.2"/>')
    svg.add('</g>')


for _i, _look in enumerate(PORTRAITS):
    catalog.add("avatars/%d.png" % (_i + 1), 120, 120, lambda svg, l=_look: portrait(svg, *l),
                sheet=SHEET)


def badge_frame(svg, level):
    metal = METALS[level]
    c = 75
    if level >= 3:
        # Laurel leaves around the lower half.
        for side in (-1, 1):
            for k in range(6):
                a = math.radians(110 + k * 22) if side < 0 else math.radians(70 - k * 22)
                x, y = c + 66 * math.cos(a), c + 66 * math.sin(a)
                rot = math.degrees(a) + (90 if side < 0 else -90)
                svg.add('<ellipse cx="%s" cy="%s" rx="5" ry="11" fill="%s" stroke="%s" '
                        'stroke-width="1.2" transform="rotate(%s %s %s)"/>'
                        % (fmt(x), fmt(y), lighter("#4caf50", 0.1 * (k % 2)), "#1b5e20",
                           fmt(rot), fmt(x), fmt(y)))
    ring = svg.linear([(0, lighter(metal, 0.5)), (0.5, metal), (1, darker(metal, 0.4))])
    svg.add('<circle cx="%d" cy="%d" r="55" fill="none" stroke="#000" stroke-opacity="0.35" '
            'stroke-width="20" filter="%s" transform="translate(0,2)"/>' % (c, c, svg.blur(2)))
    svg.add('<circle cx="%d" cy="%d" r="52" fill="none" stroke="%s" stroke-width="22"/>'
            % (c, c, ring))
    svg.add('<circle cx="%d" cy="%d" r="62.5" fill="none" stroke="%s" stroke-width="2"/>'
            % (c, c, darker(metal, 0.5)))
    svg.add('<circle cx="%d" cy="%d" r="41.5" fill="none" stroke="%s" stroke-width="2"/>'
            % (c, c, darker(metal, 0.5)))
    if level >= 2:
        for k in range(12):
            a = math.radians(k * 30)
            svg.add('<circle cx="%s" cy="%s" r="2.6" fill="%s" stroke="%s" stroke-width="0.8"/>'
                    % (fmt(c + 52 * math.cos(a)), fmt(c + 52 * math.sin(a)), lighter(metal, 0.6),
                       darker(metal, 0.4)))
    if level == 4:
        style.star(svg, c, 12, 13, colour="#ffffff", outline="#2a8fb5")
        for a in (200, 340):
            x, y = c + 52 * math.cos(math.radians(a)), c + 52 * math.sin(math.radians(a))
            svg.add('<polygon points="%s" fill="#e8fbff" stroke="#2a8fb5" stroke-width="1.5"/>'
                    % polygon_points([(x, y - 8), (x + 7, y), (x, y + 8), (x - 7, y)]))


for _level in METALS:
    catalog.add("avatars/cerceve_%d.png" % _level, 150, 150,
                lambda svg, lv=_level: badge_frame(svg, lv), sheet=SHEET)


def level_badge(svg, level, rival):
    metal = METALS[level]
    centre = "#c62828" if rival else "#2e7d32"
    d = "M6,8 H66 L72,22 L66,36 H6 L0,22 Z"
    style.glossy_shape(svg, d, metal, (0, 8, 72, 28), border=darker(metal, 0.5), shine=False)
    inner = "M12,12 H60 L64,22 L60,32 H12 L8,22 Z"
    fill = svg.linear([(0, lighter(centre, 0.25)), (1, darker(centre, 0.25))])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (inner, fill,
                                                                     darker(centre, 0.5)))


for _level in METALS:
    for _suffix in ("", "_rakip"):
        catalog.add("avatars/icon_seviye_%d%s.png" % (_level, _suffix), 72, 44,
                    lambda svg, lv=_level, r=bool(_suffix): level_badge(svg, lv, r), sheet=SHEET)
