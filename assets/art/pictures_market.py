"""The market and the daily reward: panels, tabs, awning, cards, coins, thumbnails."""

import math

import board_look
import catalog
import palette as P
import style
from svgkit import darker, fmt, lighter, polygon_points, rounded_rect_path

MARKET = "market.plist"
ITEMS = "game_items.plist"


@catalog.picture("bgs/market_bg.png", 720, 356)
def market_panel(svg):
    style.wood_panel(svg, 4, 4, 712, 344, 26, inner=(20, 20, 680, 312, 16, P.FELT))
    style.gold_frame(svg, rounded_rect_path(14, 14, 692, 324, 20), 3)


@catalog.picture("bgs/bg_koyu.png", 960, 220)
def dark_band(svg):
    band = svg.linear([(0, "#000000", 0.15), (0.5, "#000000", 0.4), (1, "#000000", 0.15)])
    svg.add('<rect width="960" height="220" fill="%s"/>' % band)
    svg.add('<rect width="960" height="2" fill="%s" opacity="0.5"/><rect y="218" width="960" '
            'height="2" fill="%s" opacity="0.5"/>' % (P.GOLD, P.GOLD))


@catalog.picture("tente.png", 768, 110, sheet=MARKET)
def awning(svg):
    stripes = 12
    w = 768 / stripes
    for i in range(stripes):
        colour = P.BUTTON_RED if i % 2 == 0 else "#fff4e0"
        x = i * w
        d = "M%s,0 H%s V70 A%s,%s 0 0 1 %s,70 Z" % (fmt(x), fmt(x + w), fmt(w / 2), fmt(26),
                                                       fmt(x))
        shade = svg.linear([(0, lighter(colour, 0.1)), (1, darker(colour, 0.18))])
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>'
                % (d, shade, darker(colour, 0.35)))
    svg.add('<rect width="768" height="10" fill="%s"/>' % P.WOOD_DARK)
    svg.add('<rect y="8" width="768" height="4" fill="#000" opacity="0.3"/>')


@catalog.picture("time_arka_kararti.png", 420, 36, sheet=MARKET)
def time_strip(svg):
    svg.add('<path d="%s" fill="#000" fill-opacity="0.5" stroke="%s" stroke-opacity="0.6" '
            'stroke-width="1.5"/>' % (rounded_rect_path(1, 1, 418, 34, 17), P.GOLD))


@catalog.picture("button_duble.png", 200, 70, sheet=MARKET)
def double_reward(svg):
    style.pill(svg, 3, 3, 194, 60, P.BUTTON_PURPLE, radius=20)
    style.glyph_video(svg, 168, 33, 34)


def tab_background(svg, active):
    colour = P.GOLD if active else P.WOOD_DARK
    d = "M4,56 V16 A12,12 0 0 1 16,4 H114 A12,12 0 0 1 126,16 V56 Z"
    fill = svg.linear([(0, lighter(colour, 0.2)), (1, darker(colour, 0.2))])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (d, fill, darker(colour,
                                                                                          0.5)))


catalog.add("button.aktif_market.png", 130, 56, lambda svg: tab_background(svg, True), sheet=MARKET)
catalog.add("button_pasif_market.png", 130, 56, lambda svg: tab_background(svg, False),
            sheet=MARKET)


@catalog.picture("arkaisik.png", 192, 192, sheet=MARKET)
def rays(svg):
    c = 96
    glow = svg.radial([(0, P.GOLD_LIGHT, 0.9), (1, P.GOLD_LIGHT, 0)])
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        pts = [(c, c), (c + 96 * math.cos(a0), c + 96 * math.sin(a0)),
               (c + 96 * math.cos(a1), c + 96 * math.sin(a1))]
        svg.add('<polygon points="%s" fill="%s"/>' % (polygon_points(pts), glow))
    svg.add('<circle cx="96" cy="96" r="60" fill="%s"/>'
            % svg.radial([(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))


@catalog.picture("bitirilen_gun_kararti.png", 180, 240, sheet=MARKET)
def finished_day(svg):
    svg.add('<path d="%s" fill="#000" fill-opacity="0.55"/>' % rounded_rect_path(0, 0, 180, 240, 16))


@catalog.picture("onceki_gun_onay.png", 96, 96, sheet=MARKET)
def day_tick(svg):
    style.round_button(svg, P.BUTTON_GREEN, style.glyph_check)


# ---- item pieces shared by the market, the daily reward, the end screen and the settings

@catalog.picture("item_kutusu.png", 192, 254, sheet=ITEMS)
def item_box(svg):
    style.cream_card(svg, 4, 4, 184, 244, "#e2c996", 2.5)
    glow = svg.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)], 0.5, 0.4, 0.55)
    svg.add('<ellipse cx="96" cy="100" rx="80" ry="80" fill="%s"/>' % glow)


@catalog.picture("fiyat_arka.png", 154, 40, sheet=ITEMS)
def price_tag(svg):
    style.pill(svg, 2, 2, 150, 34, P.WOOD_LIGHT, radius=14)


@catalog.picture("button_kullan.png", 154, 40, sheet=ITEMS)
def owned_tag(svg):
    style.pill(svg, 2, 2, 150, 34, P.BUTTON_GREEN, radius=14)


def coin_pile(svg, day):
    """Gold for reward day `day`: the pile grows through the week."""
    count = [2, 3, 4, 6, 7, 9, 12][day - 1]
    spots = [(60, 72), (44, 76), (76, 76), (52, 62), (68, 62), (30, 80), (90, 80), (60, 52),
             (40, 66), (80, 66), (22, 84), (98, 84)]
    for x, y in sorted(spots[:count], key=lambda p: p[1]):
        style.coin(svg, x, y, 16, tilt=0.5)
    style.coin(svg, 60, 36 if count > 6 else 44, 20)
    if day == 7:
        style.star(svg, 92, 20, 10)
        style.star(svg, 24, 30, 7)


for _day in range(1, 8):
    catalog.add("gold%d.png" % _day, 120, 100, lambda svg, d=_day: coin_pile(svg, d), sheet=ITEMS)

for _board_id in board_look.FINISHES:
    catalog.add("tahta/tahta_market%d.png" % _board_id, 120, 80,
                lambda svg, i=_board_id: board_look.draw_board(svg, i), sheet=ITEMS)
