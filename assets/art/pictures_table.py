"""The match table: boards, backdrop, the board's shadow and the in-match frames."""

import backdrops
import board_look
import catalog
import palette as P
import style
from svgkit import polygon_points, rounded_rect_path

BOARD_HEIGHT = 486  # 0.9 of the 540-high content area
BOARD_WIDTH = int(round(BOARD_HEIGHT * board_look.ASPECT))

for _board_id in board_look.FINISHES:
    catalog.add("boards/board_%d.jpg" % _board_id, BOARD_WIDTH, BOARD_HEIGHT,
                lambda svg, i=_board_id: board_look.draw_board(svg, i))


catalog.add("bgs/bg_game.png", 1170, 540, lambda svg: backdrops.wood_backdrop(svg, "#3d2414"))


@catalog.picture("boards/tavla_golge_oyunici.png", 820, 540)
def board_shadow(svg):
    d = rounded_rect_path(60, 34, 760, 472, 24)
    svg.add('<path d="%s" fill="#000" opacity="0.7" filter="%s" transform="translate(0,8)"/>'
            % (d, svg.blur(16)))


# ---- frames of the in-match sheet

@catalog.picture("button_roll.png", 150, 52, sheet="in_game.plist")
def button_roll(svg):
    style.pill(svg, 3, 3, 144, 44, P.BUTTON_ORANGE)


@catalog.picture("button_watchandroll.png", 150, 52, sheet="in_game.plist")
def button_watch_and_roll(svg):
    style.pill(svg, 3, 3, 144, 44, P.BUTTON_PURPLE)
    style.glyph_video(svg, 122, 25, 30)


@catalog.picture("button_onay.png", 56, 56, sheet="in_game.plist")
def button_confirm(svg):
    style.round_button(svg, P.BUTTON_GREEN, style.glyph_check)


@catalog.picture("button_tekrar.png", 56, 56, sheet="in_game.plist")
def button_undo(svg):
    style.round_button(svg, P.BUTTON_BLUE, style.glyph_undo)


def point_glow(svg, pointing_up):
    W, H = svg.width, svg.height
    base, tip = (H - 3, 6) if pointing_up else (3, H - 6)
    pts = [(5, base), (W - 5, base), (W / 2, tip)]
    fill = svg.linear([(0, P.GOLD_LIGHT, 0.95), (1, P.GOLD_LIGHT, 0.35)],
                      0, 1 if pointing_up else 0, 0, 0 if pointing_up else 1)
    svg.add('<polygon points="%s" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round" '
            'filter="%s"/>' % (polygon_points(pts), P.GOLD, svg.blur(2.5)))
    svg.add('<polygon points="%s" fill="%s" stroke="#fff6c8" stroke-width="2.5" '
            'stroke-linejoin="round"/>' % (polygon_points(pts), fill))


catalog.add("hamle_cizgi.png", 56, 190, lambda svg: point_glow(svg, True), sheet="in_game.plist")
catalog.add("hamle_cizgi_r.png", 56, 190, lambda svg: point_glow(svg, False),
            sheet="in_game.plist")


@catalog.picture("hamle_topla.png", 56, 150, sheet="in_game.plist")
def tray_glow(svg):
    d = rounded_rect_path(5, 5, 46, 140, 8)
    fill = svg.linear([(0, P.GOLD_LIGHT, 0.35), (1, P.GOLD_LIGHT, 0.9)])
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="7" filter="%s"/>'
            % (d, P.GOLD, svg.blur(2.5)))
    svg.add('<path d="%s" fill="%s" stroke="#fff6c8" stroke-width="2.5"/>' % (d, fill))


@catalog.picture("hamle_pul.png", 96, 96, sheet="in_game.plist")
def checker_glow(svg):
    glow = svg.radial([(0, P.GOLD_LIGHT, 0), (0.72, P.GOLD_LIGHT, 0.05), (0.86, P.GOLD, 0.95),
                       (1, P.GOLD, 0)])
    svg.add('<circle cx="48" cy="48" r="48" fill="%s"/>' % glow)
    svg.add('<circle cx="48" cy="48" r="41" fill="none" stroke="#fffbe6" stroke-width="2.5"/>')


catalog.add("exit_button.png", 68, 68,
            lambda svg: style.round_button(svg, P.BUTTON_RED, style.glyph_door, 0.6), sheet="in_game.plist")
catalog.add("ses.png", 68, 68, lambda svg: style.round_button(svg, P.BUTTON_GREEN, style.glyph_speaker, 0.6),
            sheet="in_game.plist")
catalog.add("ses_off.png", 68, 68,
            lambda svg: style.round_button(svg, "#8d8d8d", style.glyph_speaker, 0.6, on=False),
            sheet="in_game.plist")
catalog.add("muzik_on.png", 68, 68, lambda svg: style.round_button(svg, P.BUTTON_BLUE, style.glyph_note, 0.6),
            sheet="in_game.plist")
catalog.add("muzik.png", 68, 68,
            lambda svg: style.round_button(svg, "#8d8d8d", style.glyph_note, 0.6, on=False),
            sheet="in_game.plist")


@catalog.picture("menu_bg.png", 96, 258, sheet="in_game.plist")
def options_panel(svg):
    style.wood_panel(svg, 2, 2, 92, 252, 14, inner=(10, 10, 76, 236, 10, P.FELT))


@catalog.picture("menu_button.png", 40, 72, sheet="in_game.plist")
def options_handle(svg):
    d = "M0,4 H24 A14,14 0 0 1 38,18 V54 A14,14 0 0 1 24,68 H0 Z"
    style.glossy_shape(svg, d, P.WOOD_LIGHT, (0, 4, 38, 64), border=P.WOOD_DEEP)


@catalog.picture("menu_button_gorsel.png", 24, 24, sheet="in_game.plist")
def options_arrow(svg):
    style.glyph_chevron(svg, 12, 12, 24, direction=-1)


@catalog.picture("zarlar.png", 120, 96, sheet="game_dialog_box.plist")
def two_dice(svg):
    style.tilted_die(svg, 8, 22, 56, 5, -12)
    style.tilted_die(svg, 58, 12, 54, 3, 14, body="#d9483b", pip="#ffffff")


@catalog.picture("beyaz_bayrak.png", 100, 100, sheet="game_dialog_box.plist")
def white_flag(svg):
    svg.add('<rect x="20" y="8" width="7" height="88" rx="3" fill="%s" stroke="%s" '
            'stroke-width="2"/>' % (P.WOOD_LIGHT, P.WOOD_DEEP))
    svg.add('<circle cx="23.5" cy="8" r="6" fill="%s" stroke="%s" stroke-width="2"/>'
            % (P.GOLD, P.GOLD_DEEP))
    d = "M27,16 C45,6 60,26 88,14 L88,58 C60,70 45,50 27,60 Z"
    cloth = svg.linear([(0, "#ffffff"), (1, "#d9dde3")], 0, 0, 1, 1)
    svg.add('<path d="%s" fill="#000" opacity="0.3" filter="%s" transform="translate(2,4)"/>'
            % (d, svg.blur(3)))
    svg.add('<path d="%s" fill="%s" stroke="#7b8591" stroke-width="2.5" stroke-linejoin="round"/>'
            % (d, cloth))


def popup_frame(svg, inner_colour=P.FELT):
    W, H = svg.width, svg.height
    style.wood_panel(svg, 4, 4, W - 8, H - 12, 22,
                     inner=(18, 18, W - 36, H - 40, 14, inner_colour))
    style.gold_frame(svg, rounded_rect_path(14, 14, W - 28, H - 32, 17), 3)


catalog.add("bgs/oyun_cikis_popup.png", 440, 270, popup_frame)
catalog.add("bgs/round_popup.png", 580, 378, popup_frame)
