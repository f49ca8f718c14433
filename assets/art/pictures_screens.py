"""Bet selection, settings, statistics, help and the end-of-match screen."""

import math

import backdrops
import catalog
import palette as P
import style
from svgkit import darker, fmt, polygon_points, rounded_rect_path

BET = "bet_selection.plist"
SETTINGS = "settings.plist"
STATS = "statistics.plist"
HELP = "help.plist"
END = "end_game.plist"


def framed_panel(svg, inner=P.FELT):
    W, H = svg.width, svg.height
    style.wood_panel(svg, 4, 4, W - 8, H - 10, 24, inner=(20, 20, W - 40, H - 42, 16, inner))
    style.gold_frame(svg, rounded_rect_path(13, 13, W - 26, H - 28, 19), 3)


# ---- bet selection

catalog.add("giris_popup_bg.png", 520, 378, framed_panel, sheet=BET)


@catalog.picture("bet_miktari.png", 240, 48, sheet=BET)
def bet_amount_plate(svg):
    d = rounded_rect_path(2, 2, 236, 44, 22)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>'
            % (d, svg.linear([(0, "#1f120a"), (1, "#3b2414")]), P.GOLD))


@catalog.picture("bg_cukur.png", 490, 160, sheet=BET)
def options_well(svg):
    d = rounded_rect_path(2, 2, 486, 156, 16)
    svg.add('<path d="%s" fill="#000" fill-opacity="0.35" stroke="%s" stroke-opacity="0.5" '
            'stroke-width="2"/>' % (d, P.GOLD_LIGHT))
    svg.add('<path d="%s" fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="6" '
            'filter="%s"/>' % (rounded_rect_path(5, 5, 480, 150, 14), svg.blur(3)))


def square_tile(svg, colour=P.WOOD_LIGHT):
    s = svg.width
    d = rounded_rect_path(3, 3, s - 6, s - 7, s * 0.2)
    style.glossy_shape(svg, d, colour, (3, 3, s - 6, s - 7))


def number_tile(svg, text):
    square_tile(svg, P.BUTTON_BLUE)
    svg.text(svg.width / 2, svg.height * 0.64, text, svg.height * 0.44)


for _points in (1, 3, 5, 7):
    catalog.add("%dx.png" % _points, 64, 64, lambda svg, t="%d" % _points: number_tile(svg, t),
                sheet=BET)
catalog.add("button_bos.png", 64, 64, lambda svg: square_tile(svg, "#e9d3a6"), sheet=BET)


@catalog.picture("bet_selection/bet_bar.png", 300, 24)
def slider_bar(svg):
    d = rounded_rect_path(2, 4, 296, 16, 8)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>'
            % (d, svg.linear([(0, "#140b05"), (1, "#3b2414")]), P.GOLD_DEEP))


@catalog.picture("bet_selection/tavla_dolum.png", 300, 24)
def slider_fill(svg):
    d = rounded_rect_path(2, 4, 296, 16, 8)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>'
            % (d, svg.linear([(0, P.GOLD_LIGHT), (1, P.GOLD_DEEP)]), P.GOLD_DEEP))


@catalog.picture("bet_selection/icon_altin_slider.png", 44, 44)
def slider_knob(svg):
    style.coin(svg, 22, 21, 19)


# ---- settings

@catalog.picture("settings/ayarlar_bg.png", 1170, 540)
def settings_backdrop(svg):
    backdrops.felt_backdrop(svg, felt="#1b4d33", seed=9)


@catalog.picture("settings/tavla_isik.png", 720, 300)
def spot_light(svg):
    cone = svg.linear([(0, "#fff6d8", 0.55), (1, "#fff6d8", 0)])
    svg.add('<polygon points="250,0 470,0 720,300 0,300" fill="%s" filter="%s"/>'
            % (cone, svg.blur(14)))


@catalog.picture("settings/tavla_golge.png", 500, 60)
def board_preview_shadow(svg):
    svg.add('<ellipse cx="250" cy="22" rx="236" ry="16" fill="#000" opacity="0.6" filter="%s"/>'
            % svg.blur(8))


def speed_tile(svg, count):
    square_tile(svg, P.BUTTON_ORANGE)
    s = svg.width
    for k in range(count):
        x = s / 2 + (k - (count - 1) / 2) * s * 0.2
        style.glyph_fill(svg, "M%s,%s L%s,%s L%s,%s Z" % (
            fmt(x - s * 0.1), fmt(s * 0.32), fmt(x + s * 0.1), fmt(s * 0.48), fmt(x - s * 0.1),
            fmt(s * 0.64)), s)


for _speed in (1, 2, 3):
    catalog.add("button_%dx.png" % _speed, 64, 64, lambda svg, n=_speed: speed_tile(svg, n),
                sheet=SETTINGS)


def direction_tile(svg, left_to_right):
    square_tile(svg, P.BUTTON_TEAL)
    s = svg.width
    k = 1 if left_to_right else -1
    y = s * 0.46
    style.glyph_stroke(svg, "M%s,%s H%s" % (fmt(s / 2 - k * s * 0.26), fmt(y), fmt(s / 2 + k * s *
                                                                                      0.14)), s,
                       width=0.09)
    style.glyph_fill(svg, "M%s,%s L%s,%s L%s,%s Z" % (
        fmt(s / 2 + k * s * 0.12), fmt(y - s * 0.14), fmt(s / 2 + k * s * 0.3), fmt(y),
        fmt(s / 2 + k * s * 0.12), fmt(y + s * 0.14)), s)


# Index 0 of the direction choice is right to left, index 1 left to right.
catalog.add("button_akis_yonu.png", 64, 64, lambda svg: direction_tile(svg, False), sheet=SETTINGS)
catalog.add("button_akis_yonu2.png", 64, 64, lambda svg: direction_tile(svg, True), sheet=SETTINGS)


# ---- statistics

catalog.add("bg_istatistik.png", 560, 378, framed_panel, sheet=STATS)


@catalog.picture("bg_cerceve.png", 448, 330, sheet=STATS)
def stats_frame(svg):
    d = rounded_rect_path(3, 3, 442, 324, 16)
    svg.add('<path d="%s" fill="#000" fill-opacity="0.25"/>' % d)
    style.gold_frame(svg, d, 3)


@catalog.picture("button_i.png", 36, 36, sheet=STATS)
def info_button(svg):
    style.round_button(svg, P.BUTTON_BLUE, style.glyph_info, glyph_scale=0.72)


@catalog.picture("satir.png", 400, 40, sheet=STATS)
def table_row(svg):
    svg.add('<rect width="400" height="40" fill="%s"/>'
            % svg.linear([(0, "#ffffff", 0.05), (0.5, "#ffffff", 0.22), (1, "#ffffff", 0.05)],
                         0, 0, 1, 0))


# ---- help

@catalog.picture("button_arkasi.png", 960, 64, sheet=HELP)
def tab_bar(svg):
    svg.add('<rect y="4" width="960" height="56" fill="%s"/>'
            % svg.linear([(0, P.WOOD_LIGHT), (1, P.WOOD_DARK)]))
    svg.add('<rect y="4" width="960" height="56" fill="#000" filter="%s"/>'
            % svg.noise(0.01, 3, 4, 0.3, 10.0))
    svg.add('<rect y="2" width="960" height="3" fill="%s"/><rect y="59" width="960" height="3" '
            'fill="%s"/>' % (P.GOLD, P.GOLD_DEEP))


def help_icon(svg, draw):
    s = svg.width
    style.circle_button(svg, s / 2, s * 0.48, s * 0.44, P.CREAM)
    draw(svg, s)


def icon_percent(svg, s):
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(s / 2), fmt(s * 0.48), fmt(s * 0.3),
                                                            "#ec5882"))
    a = math.radians(-90 + 0.62 * 360)
    svg.add('<path d="M%s,%s L%s,%s A%s,%s 0 1 1 %s,%s Z" fill="#b1fb67"/>' % (
        fmt(s / 2), fmt(s * 0.48), fmt(s / 2), fmt(s * 0.18), fmt(s * 0.3), fmt(s * 0.3),
        fmt(s / 2 + s * 0.3 * math.cos(a)), fmt(s * 0.48 + s * 0.3 * math.sin(a))))


def icon_checkers(count, colour):
    def draw(svg, s):
        for k in range(count):
            style.flat_checker(svg, s / 2 + (k - (count - 1) / 2) * s * 0.24,
                               s * (0.55 - 0.05 * (k % 2)), s * 0.16, colour)
    return draw


def icon_cube(svg, s):
    d = rounded_rect_path(s * 0.24, s * 0.22, s * 0.52, s * 0.52, s * 0.08)
    svg.add('<path d="%s" fill="#f6f0e0" stroke="%s" stroke-width="%s"/>' % (d, P.WOOD_DEEP,
                                                                               fmt(s * 0.03)))
    svg.text(s / 2, s * 0.6, "64", s * 0.26, P.WOOD_DEEP, None, 0)


def icon_pip(svg, s):
    svg.text(s / 2, s * 0.6, "167", s * 0.28, P.WOOD_DEEP, None, 0)


def icon_dice(a, b, colour="#fbf8f0", pip="#1b1b1b"):
    def draw(svg, s):
        style.die_face(svg, s * 0.12, s * 0.26, s * 0.38, a, body=colour, pip=pip, shadow=False)
        style.die_face(svg, s * 0.5, s * 0.34, s * 0.38, b, body=colour, pip=pip, shadow=False)
    return draw


def icon_point(svg, s):
    for k, c in enumerate((P.WALNUT, P.CREAM)):
        x = s * (0.34 + 0.32 * k)
        svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            polygon_points([(x - s * 0.13, s * 0.8), (x + s * 0.13, s * 0.8), (x, s * 0.2)]), c,
            P.WOOD_DEEP, fmt(s * 0.02)))
    style.flat_checker(svg, s * 0.34, s * 0.66, s * 0.1, "#1c1c1c")
    style.flat_checker(svg, s * 0.34, s * 0.46, s * 0.1, "#1c1c1c")


def icon_closed(svg, s):
    for k in range(6):
        style.flat_checker(svg, s * (0.22 + 0.112 * k), s * 0.55, s * 0.07, "#1c1c1c")
    style.glyph_fill(svg, "M%s,%s H%s V%s H%s Z" % (fmt(s * 0.16), fmt(s * 0.28), fmt(s * 0.84),
                                                    fmt(s * 0.36), fmt(s * 0.16)), s,
                     P.BUTTON_RED)


def icon_shot(svg, s):
    style.flat_checker(svg, s * 0.38, s * 0.52, s * 0.16, "#fbfbf7")
    style.flat_checker(svg, s * 0.62, s * 0.46, s * 0.16, "#1c1c1c")
    style.star(svg, s * 0.5, s * 0.3, s * 0.1, colour=P.BUTTON_ORANGE)


HELP_ICONS = [
    ("kazanma_yuzdesi.png", icon_percent),
    ("gammon.png", icon_checkers(2, "#fbfbf7")),
    ("bgammon.png", icon_checkers(3, "#1c1c1c")),
    ("katlama.png", icon_cube),
    ("pip.png", icon_pip),
    ("cift_atma.png", icon_dice(4, 4)),
    ("gele_atma.png", icon_dice(6, 5, "#d1342b", "#ffffff")),
    ("kapi_alma.png", icon_point),
    ("karar_zari.png", icon_dice(3, 1, "#2f6fc1", "#ffffff")),
    ("okullar_tatil.png", icon_closed),
    ("tas_kirma.png", icon_shot),
]
for _name, _draw in HELP_ICONS:
    catalog.add(_name, 64, 64, lambda svg, d=_draw: help_icon(svg, d), sheet=HELP)


# ---- end of the match

def end_panel(svg, won):
    framed_panel(svg, inner=P.FELT if won else "#4a1f1f")


catalog.add("end_bgs/win_bg.png", 640, 459, lambda svg: end_panel(svg, True))
catalog.add("end_bgs/lose_bg.png", 640, 459, lambda svg: end_panel(svg, False))


def glow(svg, colour):
    c = svg.width / 2
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 - 5), math.radians(k * 22.5 + 5)
        pts = [(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)),
               (c + c * math.cos(a1), c + c * math.sin(a1))]
        svg.add('<polygon points="%s" fill="%s" opacity="0.35"/>' % (
            polygon_points(pts), svg.radial([(0, colour, 0.9), (1, colour, 0)], c, c, c,
                                            units="userSpaceOnUse")))
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
        fmt(c), fmt(c), fmt(c * 0.7), svg.radial([(0, colour, 0.6), (1, colour, 0)])))


catalog.add("end_bgs/win_light.png", 702, 702, lambda svg: glow(svg, P.GOLD_LIGHT))
catalog.add("end_bgs/lose_light.png", 702, 702, lambda svg: glow(svg, "#b0b8c4"))


@catalog.picture("end_bgs/yazilar_bg.png", 520, 200)
def lower_panel(svg):
    d = rounded_rect_path(3, 3, 514, 194, 18)
    svg.add('<path d="%s" fill="#000" fill-opacity="0.35" stroke="%s" stroke-width="2"/>'
            % (d, P.GOLD))


@catalog.picture("isik.png", 300, 300, sheet=END)
def winner_light(svg):
    glow(svg, P.GOLD_LIGHT)


@catalog.picture("tac.png", 100, 80, sheet=END)
def crown(svg):
    d = "M10,64 L4,18 L30,40 L50,8 L70,40 L96,18 L90,64 Z"
    style.glossy_shape(svg, d, P.GOLD, (4, 8, 92, 56), border=P.GOLD_DEEP)
    svg.add('<rect x="10" y="62" width="80" height="12" rx="3" fill="%s" stroke="%s" '
            'stroke-width="2"/>' % (P.GOLD_DEEP, darker(P.GOLD_DEEP, 0.4)))
    for x, c in ((30, "#d1342b"), (50, "#2f6fc1"), (70, "#2f8f4e")):
        svg.add('<circle cx="%d" cy="52" r="5" fill="%s" stroke="#fff" stroke-width="1.5"/>'
                % (x, c))
    for x, y in ((4, 18), (50, 8), (96, 18)):
        svg.add('<circle cx="%d" cy="%d" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                % (x, y, P.GOLD_LIGHT, P.GOLD_DEEP))
