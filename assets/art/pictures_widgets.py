"""Shared widgets: bars, chips, switches, arrows, the two dialogue buttons.

They live in the menu sheet, which stays loaded from start-up on, so every
screen can use them.
"""

import math

import catalog
import palette as P
import style
from svgkit import darker, fmt, lighter, polygon_points, rounded_rect_path

SHEET = "main_menu.plist"


def widget(name, width, height):
    return catalog.picture(name, width, height, sheet=SHEET)


catalog.add("button_oyun1.png", 240, 84, lambda svg: style.pill(svg, 4, 4, 232, 70, P.BUTTON_GREEN,
                                                                  radius=22), sheet=SHEET)
catalog.add("button_oyun2.png", 240, 84, lambda svg: style.pill(svg, 4, 4, 232, 70, P.BUTTON_GOLD,
                                                                  radius=22), sheet=SHEET)


@widget("button_geri.png", 60, 60)
def back_button(svg):
    style.round_button(svg, P.BUTTON_BLUE, style.glyph_chevron, glyph_scale=0.66, direction=-1)


def track(svg, x, y, w, h, colour="#24140a"):
    d = rounded_rect_path(x, y, w, h, h / 2)
    fill = svg.linear([(0, darker(colour, 0.3)), (1, lighter(colour, 0.15))])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, fill, P.GOLD_DEEP))
    svg.add('<path d="%s" fill="none" stroke="#000" stroke-opacity="0.5" stroke-width="3" '
            'filter="%s"/>' % (rounded_rect_path(x + 2, y + 2, w - 4, h - 4, h / 2 - 2),
                               svg.blur(1.5)))


def fill_bar(svg, x, y, w, h, colour):
    d = rounded_rect_path(x, y, w, h, h / 2)
    fill = svg.linear([(0, lighter(colour, 0.35)), (0.5, colour), (1, darker(colour, 0.25))])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>' % (d, fill,
                                                                         darker(colour, 0.4)))


catalog.add("bar_seviye_bg.png", 220, 34, lambda svg: track(svg, 1, 1, 218, 32), sheet=SHEET)
catalog.add("bar_seviye_dolum.png", 220, 34, lambda svg: fill_bar(svg, 3, 3, 214, 28, "#5cc23a"),
            sheet=SHEET)
catalog.add("hediye_bar.png", 200, 36, lambda svg: track(svg, 1, 1, 198, 34), sheet=SHEET)
catalog.add("hediye_bar_dolum.png", 200, 36, lambda svg: fill_bar(svg, 3, 3, 194, 30, P.GOLD),
            sheet=SHEET)


@widget("bar_seviye_isik.png", 220, 14)
def bar_shine(svg):
    shine = svg.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
    svg.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(14, 3, 192, 10, 5), shine))


@widget("icon_altin.png", 48, 48)
def gold_icon(svg):
    style.coin(svg, 24, 23, 20)


@widget("icon_seviye.png", 48, 48)
def level_icon(svg):
    pts = []
    for i in range(6):
        a = math.radians(60 * i - 90)
        pts.append((24 + 21 * math.cos(a), 24 + 21 * math.sin(a)))
    body = svg.linear([(0, "#6fb6ff"), (1, "#1f5fb4")])
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3.5" '
            'stroke-linejoin="round"/>' % (polygon_points(pts), body, P.GOLD))
    svg.add('<polygon points="%s" fill="none" stroke="%s" stroke-width="1.2" '
            'stroke-linejoin="round"/>' % (polygon_points(pts), P.GOLD_DEEP))


@widget("button_altin_satinal.png", 40, 40)
def buy_gold_button(svg):
    style.round_button(svg, P.BUTTON_GREEN, style.glyph_plus, glyph_scale=0.6)


@widget("button_hediye_gorsel.png", 64, 64)
def gift_button(svg):
    box = rounded_rect_path(10, 26, 44, 32, 4)
    style.soft_shadow(svg, box, 3, 2)
    red = svg.linear([(0, "#f05a4f"), (1, "#b3231b")])
    svg.add('<path d="%s" fill="%s" stroke="#7a120c" stroke-width="2"/>' % (box, red))
    svg.add('<path d="%s" fill="%s" stroke="#7a120c" stroke-width="2"/>'
            % (rounded_rect_path(6, 18, 52, 12, 3), lighter("#e3443a", 0.1)))
    for x, y, w, h in ((28, 18, 8, 40),):
        svg.add('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" '
                'stroke-width="1"/>' % (x, y, w, h, P.GOLD, P.GOLD_DEEP))
    for k in (-1, 1):
        svg.add('<path d="M32,18 C%s,4 %s,6 %s,16 Z" fill="%s" stroke="%s" stroke-width="2"/>'
                % (fmt(32 + 18 * k), fmt(32 + 20 * k), fmt(32 + 4 * k), P.GOLD, P.GOLD_DEEP))


@widget("kilit.png", 48, 56)
def padlock(svg):
    svg.add('<path d="M14,26 V18 A10,10 0 0 1 34,18 V26" fill="none" stroke="%s" '
            'stroke-width="7"/>' % "#5d5f63")
    svg.add('<path d="M14,26 V18 A10,10 0 0 1 34,18 V26" fill="none" stroke="%s" '
            'stroke-width="4"/>' % "#b9bec6")
    body = rounded_rect_path(6, 24, 36, 28, 6)
    style.glossy_shape(svg, body, P.GOLD, (6, 24, 36, 28), border=P.GOLD_DEEP)
    svg.add('<circle cx="24" cy="36" r="4" fill="%s"/><rect x="22.5" y="37" width="3" '
            'height="8" fill="%s"/>' % (P.WOOD_DEEP, P.WOOD_DEEP))


@widget("button_on_off_bg.png", 120, 52)
def switch_track(svg):
    track(svg, 3, 4, 114, 44, "#2c3a2e")


@widget("button_on_off.png", 48, 48)
def switch_knob(svg):
    style.circle_button(svg, 24, 23, 20, "#f4efe2")


@widget("button_sag_sol.png", 44, 56)
def side_arrow(svg):
    d = "M8,6 L38,28 L8,50 Z"
    style.glossy_shape(svg, d, P.BUTTON_GOLD, (8, 6, 30, 44), border=P.GOLD_DEEP, shine=False)


def plate(svg, w, h, base="#3b2414"):
    d = rounded_rect_path(2, 2, w - 4, h - 4, (h - 4) * 0.35)
    fill = svg.linear([(0, lighter(base, 0.18)), (1, darker(base, 0.3))])
    style.soft_shadow(svg, d, 1.5, 1.5)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (d, fill, P.GOLD_DEEP))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="0.5" stroke-width="1"/>'
            % (rounded_rect_path(5, 5, w - 10, h - 10, (h - 10) * 0.35), P.GOLD_LIGHT))


catalog.add("score_back.png", 180, 36, lambda svg: plate(svg, 180, 36), sheet=SHEET)
catalog.add("bet_back.png", 180, 40, lambda svg: plate(svg, 180, 40, "#2f1c10"), sheet=SHEET)


@widget("ayarlar_item_bg.png", 96, 96)
def item_slot(svg):
    style.wood_panel(svg, 3, 3, 90, 88, 16, base=P.WOOD_LIGHT,
                     inner=(11, 11, 74, 72, 10, P.FELT))


@widget("para_yok.png", 150, 120)
def no_money(svg):
    purse = "M30,50 C20,100 40,112 75,112 C110,112 130,100 120,50 Z"
    style.soft_shadow(svg, purse, 4, 3)
    leather = svg.linear([(0, "#a86a3a"), (1, "#5e3518")])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (purse, leather, P.WOOD_DEEP))
    svg.add('<path d="M30,50 C50,38 100,38 120,50 C100,60 50,60 30,50 Z" fill="%s" '
            'stroke="%s" stroke-width="3"/>' % ("#2a160a", P.WOOD_DEEP))
    svg.add('<path d="M75,52 C60,30 52,20 60,10 M75,52 C90,30 98,20 90,10" fill="none" '
            'stroke="%s" stroke-width="4" stroke-linecap="round"/>' % P.GOLD)
    svg.add('<circle cx="112" cy="86" r="22" fill="%s" stroke="#ffffff" stroke-width="4"/>'
            % P.BUTTON_RED)
    style.glyph_cross(svg, 112, 86, 30)
