"""The main menu: background, title, room cards and pictures, corner buttons."""

import math

import backdrops
import board_look
import catalog
import palette as P
import style
from svgkit import Svg, darker, lighter, polygon_points, rounded_rect_path

SHEET = "main_menu.plist"


def menu(name, width, height):
    return catalog.picture(name, width, height, sheet=SHEET)


catalog.add("bgs/bg.png", 1170, 540, backdrops.felt_backdrop)


@menu("button_giris.png", 180, 250)
def card(svg):
    style.cream_card(svg, 4, 4, 172, 240, "#e9d3a6", 3)
    inner = rounded_rect_path(18, 40, 144, 150, 10)
    felt = svg.radial([(0, P.FELT_LIGHT), (1, P.FELT_DARK)], 0.5, 0.4, 0.8)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (inner, felt, P.WOOD_DARK))


@menu("playnow_button_gorsel.png", 150, 130)
def play_now_picture(svg):
    board = Svg(120, 80, id_prefix="board")
    board_look.draw_board(board, 1)
    svg.add('<g transform="translate(6,14) rotate(-8 60 40)">')
    svg.add('<rect x="2" y="6" width="120" height="80" rx="4" fill="#000" opacity="0.4" '
            'filter="%s"/>' % svg.blur(3))
    svg.add(board.embedded(120, 80))
    svg.add('</g>')
    for x, y, c in ((40, 64, "#fbfbf7"), (52, 60, "#1c1c1c"), (90, 46, "#fbfbf7")):
        style.flat_checker(svg, x, y, 8, c)
    style.circle_button(svg, 112, 92, 26, P.BUTTON_ORANGE)
    style.glyph_play(svg, 114, 92, 32)


@menu("watch_and_earn_button_gorsel.png", 150, 130)
def watch_picture(svg):
    screen = rounded_rect_path(14, 14, 118, 80, 10)
    style.soft_shadow(svg, screen, 4, 3)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (screen, "#23313f",
                                                                       "#101820"))
    glass = svg.linear([(0, "#3f7fbf"), (1, "#1c3c66")])
    svg.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(22, 22, 102, 64, 6), glass))
    style.glyph_play(svg, 74, 54, 46)
    svg.add('<rect x="62" y="94" width="22" height="10" fill="#101820"/>')
    for x, y in ((30, 110), (52, 114), (100, 110), (120, 104)):
        style.coin(svg, x, y, 12, tilt=0.55)
    style.coin(svg, 118, 34, 15)


@menu("oyun_isim.png", 360, 66)
def title(svg):
    style.wood_panel(svg, 6, 5, 348, 54, 27, base=P.WOOD_DARK)
    style.gold_frame(svg, rounded_rect_path(11, 10, 338, 44, 22), 2.5)
    gold = svg.linear([(0, P.GOLD_LIGHT), (0.55, P.GOLD), (1, P.GOLD_DEEP)])
    svg.text(180, 46, "BACKGAMMON", 36, gold, P.WOOD_DEEP, 4, extra='letter-spacing="2"')


# Hung at the right end of the title: the left half stays clear so the name shows.
@menu("ana_ekran_arkaplan.png", 220, 117)
def title_ornament(svg):
    style.tilted_die(svg, 112, 36, 52, 6, -16)
    style.tilted_die(svg, 162, 26, 48, 4, 12, body="#d1342b", pip="#ffffff")
    style.flat_checker(svg, 190, 94, 15, "#1c1c1c", rim=P.GOLD)


catalog.add("button_ayarlar.png", 56, 56, lambda svg: style.round_button(svg, "#5b6f86", style.glyph_gear, ring=P.GOLD),
            sheet=SHEET)
catalog.add("button_aciklama.png", 56, 56,
            lambda svg: style.round_button(svg, P.BUTTON_TEAL, style.glyph_question, ring=P.GOLD), sheet=SHEET)
catalog.add("button_market.png", 84, 84,
            lambda svg: style.round_button(svg, P.BUTTON_ORANGE, style.glyph_cart, ring=P.GOLD), sheet=SHEET)
catalog.add("button_istatistik.png", 84, 84,
            lambda svg: style.round_button(svg, P.BUTTON_PURPLE, style.glyph_chart, ring=P.GOLD), sheet=SHEET)


@menu("room_yon.png", 48, 70)
def room_arrow(svg):
    d = "M10,6 L42,35 L10,64 L4,56 L26,35 L4,14 Z"
    style.glossy_shape(svg, d, P.BUTTON_GOLD, (4, 6, 38, 58), border=P.GOLD_DEEP, shine=False)


@menu("room_on.png", 18, 18)
def dot_on(svg):
    svg.add('<circle cx="9" cy="9" r="7.5" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (svg.radial([(0, P.GOLD_LIGHT), (1, P.GOLD)]), P.GOLD_DEEP))


@menu("room_off.png", 18, 18)
def dot_off(svg):
    svg.add('<circle cx="9" cy="9" r="6" fill="#ffffff" fill-opacity="0.35" stroke="#3a2410" '
            'stroke-opacity="0.6" stroke-width="1.5"/>')


@menu("girisbutton_yazi_icin.png", 160, 26)
def ribbon(svg):
    svg.add('<path d="M0,5 H18 V25 H0 L7,15 Z M160,5 H142 V25 H160 L153,15 Z" fill="%s"/>'
            % darker(P.BUTTON_RED, 0.3))
    body = svg.linear([(0, lighter(P.BUTTON_RED, 0.2)), (1, darker(P.BUTTON_RED, 0.2))])
    svg.add('<rect x="12" y="1" width="136" height="21" fill="%s" stroke="%s" stroke-width="1"/>'
            % (body, darker(P.BUTTON_RED, 0.5)))


@menu("girisbutton_yazi_icin2.png", 160, 26)
def bet_plate(svg):
    d = rounded_rect_path(1, 1, 158, 24, 12)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5"/>'
            % (d, svg.linear([(0, "#3b2414"), (1, "#1f120a")]), P.GOLD_DEEP))


# Room pictures named by the room list: a medallion whose metal and stars rise with the room.
ROOMS = [("room_bronze.png", P.BRONZE, 1), ("room_silver.png", P.SILVER, 2),
         ("room_gold.png", P.GOLD, 3), ("room_diamond.png", P.DIAMOND, 4)]


def room_medallion(svg, metal, stars):
    c = 79
    rays = []
    for k in range(16):
        a = math.radians(k * 22.5)
        rays.append((c + 78 * math.cos(a), c + 78 * math.sin(a)))
        a2 = math.radians(k * 22.5 + 11.25)
        rays.append((c + 64 * math.cos(a2), c + 64 * math.sin(a2)))
    svg.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>'
            % (polygon_points(rays), darker(metal, 0.15), darker(metal, 0.5)))
    face = svg.radial([(0, lighter(metal, 0.55)), (0.7, metal), (1, darker(metal, 0.35))],
                      0.4, 0.35, 0.7)
    svg.add('<circle cx="%d" cy="%d" r="60" fill="%s" stroke="%s" stroke-width="4"/>'
            % (c, c, face, darker(metal, 0.5)))
    svg.add('<circle cx="%d" cy="%d" r="46" fill="%s" stroke="%s" stroke-width="3"/>'
            % (c, c, svg.radial([(0, P.FELT_LIGHT), (1, P.FELT_DARK)]), darker(metal, 0.45)))
    style.die_face(svg, c - 30, c - 22, 30, 5, shadow=False)
    style.die_face(svg, c + 2, c - 18, 28, 3, body="#d1342b", pip="#ffffff", shadow=False)
    for k in range(stars):
        x = c + (k - (stars - 1) / 2) * 20
        style.star(svg, x, c + 28, 9)


for _name, _metal, _stars in ROOMS:
    catalog.add(_name, 158, 158, lambda svg, m=_metal, s=_stars: room_medallion(svg, m, s),
                sheet=SHEET)
