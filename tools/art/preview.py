#!/usr/bin/env python3
"""Composes preview screens from a built asset tree, to look at the art in place.

  preview.py BUILD_DIR BUCKET OUT_DIR

Writes table.png (the board in the opening position with dice, cube, buttons
and a highlighted move), popup.png (the quit popup over the table),
menu.png (the menu background with a room card and the header widgets),
market.png (the daily reward's cards on the market panel) for a
960 x 540 screen drawn at the bucket's scale, and logo_T.png, the splash logo
at T seconds into its animation. Checkers and dice are drawn
flat from their textures; the game shows them as lit meshes.
"""

import base64
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

SCALES = {"1x": 1.0, "2x": 1.5, "3x": 2.0, "4x": 2560.0 / 960.0}
SCREEN_W, SCREEN_H = 960, 540
POINT_WIDTH, CHECKER = 0.063263, 0.0600998


def sheet_frames(res, sheet):
    """Frame name -> (x, y, w, h) of a sheet, with the path of its page."""
    root = ET.parse(os.path.join(res, sheet)).getroot()[0]
    items = list(root)
    frames_dict = items[items.index(next(e for e in items if e.text == "frames")) + 1]
    entries = list(frames_dict)
    frames = {}
    for key, value in zip(entries[::2], entries[1::2]):
        fields = list(value)
        rect = fields[fields.index(next(e for e in fields if e.text == "frame")) + 1].text
        numbers = [int(n) for n in rect.replace("{", "").replace("}", "").split(",")]
        frames[key.text] = tuple(numbers)
    return os.path.join(res, os.path.splitext(sheet)[0] + ".png"), frames


class Screen:
    def __init__(self, scale):
        self.scale = scale
        self.parts = []
        self.defs = []
        self.pages = {}

    def image(self, path, x, y, w, h, extra=""):
        """A picture with its top-left corner at design point (x, y), y down."""
        s = self.scale
        self.parts.append('<image href="%s" x="%.2f" y="%.2f" width="%.2f" height="%.2f" '
                          'preserveAspectRatio="none" %s/>' % (data_uri(path), x * s, y * s, w * s, h * s,
                                                               extra))

    def frame(self, sheet, name, cx, cy, width=None, height=None, rotate=0, opacity=1.0):
        """A sheet frame centred on (cx, cy), fitted to a width or a height in design units."""
        page, frames = sheet
        fx, fy, fw, fh = frames[name]
        k = (width / fw) if width else (height / fh) if height else 1.0 / self.scale
        w, h = fw * k, fh * k
        s = self.scale
        clip_id = "c%d" % len(self.parts)
        self.parts.append(
            '<g transform="rotate(%.1f %.2f %.2f)" opacity="%.2f"><clipPath id="%s"><rect x="%.2f" '
            'y="%.2f" width="%.2f" height="%.2f"/></clipPath><g clip-path="url(#%s)"><use '
            'href="#%s" transform="translate(%.2f %.2f) scale(%.5f)"/></g></g>' % (
                rotate, cx * s, cy * s, opacity, clip_id, (cx - w / 2) * s, (cy - h / 2) * s,
                w * s, h * s, clip_id, self.page_id(page), (cx - w / 2 - fx * k) * s,
                (cy - h / 2 - fy * k) * s, k * s))

    def page_id(self, page):
        """Each sheet page is embedded once and drawn through references."""
        if page not in self.pages:
            self.pages[page] = "page%d" % len(self.pages)
            pw, ph = page_size(page)
            self.defs.append('<image id="%s" href="%s" width="%d" height="%d"/>'
                             % (self.pages[page], data_uri(page), pw, ph))
        return self.pages[page]

    def textured(self, texture, outline, image_box, shadow=(1.5, 2.5)):
        """Part of a texture seen through an outline (an SVG shape in pixels), with a shadow."""
        s = self.scale
        clip_id = "t%d" % len(self.parts)
        x, y, w, h = (v * s for v in image_box)
        self.parts.append(
            '<g transform="translate(%.2f %.2f)" opacity="0.45">%s</g><clipPath id="%s">%s'
            '</clipPath><image href="%s" x="%.2f" y="%.2f" width="%.2f" height="%.2f" '
            'clip-path="url(#%s)" preserveAspectRatio="none"/>' % (
                shadow[0] * s, shadow[1] * s, outline.replace("/>", ' fill="#000"/>'), clip_id,
                outline, data_uri(texture), x, y, w, h, clip_id))

    def disc(self, texture, cx, cy, d):
        """The face half of a checker texture as a disc of diameter d."""
        s = self.scale
        outline = '<circle cx="%.2f" cy="%.2f" r="%.2f"/>' % (cx * s, cy * s, d / 2 * s)
        self.textured(texture, outline, (cx - d / 2, cy - d / 2, 2 * d, d))

    def die(self, texture, face, cx, cy, d):
        """One face of a die texture (a 3 x 2 grid) as a rounded square of side d."""
        col, row = (face - 1) % 3, (face - 1) // 3
        s = self.scale
        outline = '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f"/>' % (
            (cx - d / 2) * s, (cy - d / 2) * s, d * s, d * s, d * 0.16 * s)
        self.textured(texture, outline, (cx - d / 2 - col * d, cy - d / 2 - row * d, 3 * d, 2 * d),
                      shadow=(2, 3))

    def rect(self, x, y, w, h, fill):
        s = self.scale
        self.parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s"/>'
                          % (x * s, y * s, w * s, h * s, fill))

    def text(self, x, y, content, size, fill="#ffffff"):
        s = self.scale
        self.parts.append('<text x="%.2f" y="%.2f" font-family="Noto Sans" font-weight="bold" '
                          'font-size="%.2f" text-anchor="middle" fill="%s" stroke="#3a2410" '
                          'stroke-width="%.2f" paint-order="stroke">%s</text>'
                          % (x * s, y * s, size * s, fill, size * 0.12 * s, content))

    def write(self, out_png):
        s = self.scale
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs>%s</defs>\n'
               '%s</svg>' % (round(SCREEN_W * s), round(SCREEN_H * s), "\n".join(self.defs),
                             "\n".join(self.parts)))
        with open(out_png + ".svg", "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-o", out_png, out_png + ".svg"], check=True)
        os.remove(out_png + ".svg")


_sizes = {}
_data = {}


def data_uri(path):
    """Pictures are embedded, since the rasteriser loads no files outside the drawing's folder."""
    if path not in _data:
        kind = "jpeg" if path.endswith(".jpg") else "png"
        with open(path, "rb") as f:
            _data[path] = "data:image/%s;base64,%s" % (kind, base64.b64encode(f.read()).decode())
    return _data[path]


def page_size(path):
    if path not in _sizes:
        with open(path, "rb") as f:
            head = f.read(24)
        _sizes[path] = (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
    return _sizes[path]


def column(place):
    """Column of a place with the user's home board at the bottom left."""
    if place >= 12:
        place = 23 - place
    return place + 0.5 if place < 6 else place + 1.75619


def table(res, bucket_dir, scale, out):
    screen = Screen(scale)
    game = sheet_frames(bucket_dir, "in_game.plist")
    widgets = sheet_frames(bucket_dir, "main_menu.plist")
    screen.image(os.path.join(bucket_dir, "bgs/bg_game.png"), -105, 0, 1170, 540)
    board_h = 0.9 * SCREEN_H
    board_w = board_h * 1.5
    bx, by = SCREEN_W - board_w, (SCREEN_H - board_h) / 2
    screen.image(os.path.join(bucket_dir, "boards/tavla_golge_oyunici.png"), SCREEN_W - 820, 0,
                 820, 540)
    screen.image(os.path.join(bucket_dir, "boards/board_1.jpg"), bx, by, board_w, board_h)
    u = CHECKER * board_w

    def anchor(place):
        c = column(place) if place < 24 else 6.625 if place < 26 else 14.52
        y = 0.0526227 if place < 12 or place in (24, 26) else 0.9473773
        return bx + (0.031 + POINT_WIDTH * c) * board_w, by + (1 - y) * board_h

    # Highlight of the point the picked checker may move to.
    ax, ay = anchor(9)
    screen.frame(game, "hamle_cizgi.png", ax, ay - 0.5 * 190 * (1.19 * POINT_WIDTH * board_w / 56),
                 width=1.19 * POINT_WIDTH * board_w, opacity=0.8)
    start = {23: (0, 2), 12: (0, 5), 7: (0, 3), 5: (0, 5), 0: (1, 2), 11: (1, 5), 16: (1, 3),
             18: (1, 5)}
    for place, (owner, count) in start.items():
        ax, ay = anchor(place)
        d = 1 if place < 12 else -1
        s = min(count - 0.5, 3.1)
        t = (s - 0.5) / (count - 1) if count > 1 else 0
        texture = os.path.join(res, "dice/pul1/pul_texture-%02d.png" % (11 + owner))
        for i in range(count):
            screen.disc(texture, ax, ay - d * u * (0.5 + t * i), u)
    ax, ay = anchor(7)
    screen.frame(game, "hamle_pul.png", ax, ay - u * (0.5 + 2), width=u)
    die = os.path.join(res, "dice/zar1/zartexture-00.png")
    for fx, face in ((0.63, 5), (0.73, 3)):
        screen.die(die, face, bx + fx * board_w, by + 0.5 * board_h, 0.07 * board_w)
    screen.die(os.path.join(res, "dice/zar1/katlama_zari.png"), 6, bx + 0.95 * board_w,
               by + 0.5 * board_h, 0.063 * board_w)
    screen.frame(game, "button_roll.png", bx + 0.22 * board_w, by + 0.5 * board_h,
                 height=0.07 * board_w)
    screen.text(bx + 0.22 * board_w, by + 0.5 * board_h + 6, "ROLL", 17)
    screen.frame(game, "button_tekrar.png", bx + 0.27 * board_w, by + 0.62 * board_h,
                 width=0.07 * board_w)
    screen.frame(game, "button_onay.png", bx + 0.17 * board_w, by + 0.62 * board_h,
                 width=0.07 * board_w)
    # Left strip: score plates and the two player bars.
    strip = bx
    screen.frame(widgets, "score_back.png", strip / 2, SCREEN_H / 2 - 17, width=strip * 0.9,
                 height=None)
    screen.frame(widgets, "score_back.png", strip / 2, SCREEN_H / 2 + 17, width=strip * 0.9)
    screen.text(strip / 2, SCREEN_H / 2 - 11, "2", 18, "#b7b1af")
    screen.text(strip / 2, SCREEN_H / 2 + 24, "1", 18, "#b7b1af")
    for cy, avatar, badge in ((0.72, "avatars/5.png", "avatars/icon_seviye_2_rakip.png"),
                              (0.28, "avatars/1.png", "avatars/icon_seviye_3.png")):
        y = (1 - cy) * SCREEN_H
        side = 90
        screen.frame(widgets, "ayarlar_item_bg.png", strip / 2, y, width=0.75 * side)
        screen.frame(widgets, avatar, strip / 2, y, width=0.6875 * side)
        frame_name = "avatars/cerceve_%s.png" % badge.split("_")[2][0]
        screen.frame(widgets, frame_name, strip / 2, y, width=1.25 * side)
        screen.frame(widgets, badge, strip / 2, y + side / 2 - 15, height=0.33 * side)
    screen.frame(widgets, "bet_back.png", strip / 2, 30, width=strip * 0.8)
    screen.frame(widgets, "icon_altin.png", strip * 0.32, 30, height=22)
    screen.text(strip * 0.58, 37, "500", 18, "#fffed6")
    screen.frame(game, "menu_button.png", 14, 270, height=70)
    screen.write(out)
    return screen


def popup(res, bucket_dir, scale, out):
    screen = table(res, bucket_dir, scale, out)
    dialog = sheet_frames(bucket_dir, "game_dialog_box.plist")
    widgets = sheet_frames(bucket_dir, "main_menu.plist")
    screen.rect(0, 0, SCREEN_W, SCREEN_H, "rgba(10,10,10,0.86)")
    h = 0.5 * SCREEN_H
    w = h * 440 / 270
    x, y = (SCREEN_W - w) / 2, (SCREEN_H - h) / 2
    screen.image(os.path.join(bucket_dir, "bgs/oyun_cikis_popup.png"), x, y, w, h)
    screen.frame(dialog, "beyaz_bayrak.png", SCREEN_W / 2, y + h * 0.85 - 0.12 * h,
                 width=0.24 * h)
    screen.text(SCREEN_W / 2, y + h * 0.45, "Leave the match?", 26)
    bw = 0.3 * w
    screen.frame(widgets, "button_oyun1.png", x - 0.01 * w + bw / 2, y + h + 0.02 * h + bw * 0.175,
                 width=bw)
    screen.frame(widgets, "button_oyun2.png", x + 1.01 * w - bw / 2, y + h + 0.02 * h + bw * 0.175,
                 width=bw)
    screen.text(x - 0.01 * w + bw / 2, y + h + 0.02 * h + bw * 0.175 + 3, "CANCEL", 16)
    screen.text(x + 1.01 * w - bw / 2, y + h + 0.02 * h + bw * 0.175 + 3, "FORFEIT", 16)
    screen.write(out)


def menu(res, bucket_dir, scale, out):
    del res
    screen = Screen(scale)
    m = sheet_frames(bucket_dir, "main_menu.plist")
    screen.image(os.path.join(bucket_dir, "bgs/bg.png"), -105, 0, 1170, 540)
    screen.frame(m, "oyun_isim.png", 480, 65, height=65)
    screen.frame(m, "ana_ekran_arkaplan.png", 480 + 0.55 * 360 * 65 / 66, 65, height=117)
    card_h = 0.75 * 0.65 * 540
    for dx, room, op in ((-150, "room_bronze.png", 0.6), (0, "room_silver.png", 1.0),
                         (150, "room_gold.png", 0.6)):
        k = 1.0 if dx == 0 else 0.7
        screen.frame(m, "button_giris.png", 480 + dx, 290, height=card_h * k, opacity=op)
        screen.frame(m, room, 480 + dx, 290 - 0.02 * card_h, height=0.6 * card_h * k, opacity=op)
    screen.frame(m, "girisbutton_yazi_icin.png", 480, 290 - 0.34 * card_h, height=0.097 * card_h)
    screen.text(480, 290 - 0.34 * card_h + 4, "+1.5 XP", 11)
    screen.frame(m, "girisbutton_yazi_icin2.png", 480, 290 + 0.24 * card_h, height=0.0975 * card_h)
    screen.frame(m, "icon_altin.png", 480 - 0.1 * card_h, 290 + 0.24 * card_h, height=16)
    screen.text(480 + 0.08 * card_h, 290 + 0.24 * card_h + 4, "500-5K", 11)
    screen.text(480, 290 - 0.43 * card_h + 4, "SILVER", 14)
    screen.frame(m, "room_yon.png", 480 + 0.45 * 351, 290, height=70)
    screen.frame(m, "room_yon.png", 480 - 0.45 * 351, 290, height=70, rotate=180)
    for i, name in enumerate(("room_off.png", "room_on.png", "room_off.png", "room_off.png")):
        screen.frame(m, name, 480 + (i - 1.5) * 35, 290 + 0.41 * 351, height=12)
    for x, btn, pic in ((0.18, "button_giris.png", "playnow_button_gorsel.png"),
                        (0.82, "button_giris.png", "watch_and_earn_button_gorsel.png")):
        screen.frame(m, btn, x * 960, 290, height=0.44 * 540)
        screen.frame(m, pic, x * 960, 290 - 0.05 * 0.44 * 540, width=0.85 * 0.44 * 540 * 0.72)
    screen.frame(m, "button_ayarlar.png", 960 - 0.55 * 54, 0.55 * 54, height=54)
    screen.frame(m, "button_aciklama.png", 960 - 1.64 * 54, 0.55 * 54, height=54)
    screen.frame(m, "button_market.png", 960 - 0.55 * 81, 540 - 0.75 * 81, height=81)
    screen.frame(m, "button_istatistik.png", 960 - 1.75 * 81, 540 - 0.75 * 81, height=81)
    screen.frame(m, "hediye_bar.png", 80, 22, width=170)
    screen.frame(m, "hediye_bar_dolum.png", 60, 22, width=130)
    screen.frame(m, "button_hediye_gorsel.png", 170, 20, width=40)
    header_h = 90
    screen.frame(m, "ayarlar_item_bg.png", 50, 540 - 48, width=0.75 * header_h)
    screen.frame(m, "avatars/1.png", 50, 540 - 48, width=0.6875 * header_h)
    screen.frame(m, "avatars/cerceve_4.png", 50, 540 - 48, width=1.25 * header_h)
    screen.frame(m, "bar_seviye_bg.png", 200, 540 - 25, width=150)
    screen.frame(m, "bar_seviye_dolum.png", 180, 540 - 25, width=110)
    screen.frame(m, "icon_seviye.png", 125, 540 - 25, height=30)
    screen.frame(m, "bar_seviye_bg.png", 370, 540 - 25, width=150)
    screen.frame(m, "icon_altin.png", 300, 540 - 25, height=30)
    screen.frame(m, "button_altin_satinal.png", 440, 540 - 25, height=20)
    screen.write(out)


EASES = {
    "linear": lambda t: t,
    "in": lambda t: t ** 3,
    "out": lambda t: 1 - (1 - t) ** 3,
    "inout": lambda t: 4 * t ** 3 if t < 0.5 else 1 - (-2 * t + 2) ** 3 / 2,
    "step": lambda t: 0.0,
}


def sample(keys, time):
    """Value of a timeline at `time`, eased by the earlier key's ease."""
    if time <= keys[0]["time"]:
        return keys[0]["value"]
    for a, b in zip(keys, keys[1:]):
        if time < b["time"]:
            t = (time - a["time"]) / (b["time"] - a["time"])
            return a["value"] + (b["value"] - a["value"]) * EASES[a.get("ease", "linear")](t)
    return keys[-1]["value"]


def logo(res, time, out):
    """The logo skeleton posed at `time`, drawn 540 high as on the splash."""
    folder = os.path.join(res, "tarn")
    with open(os.path.join(folder, "skeleton.json"), encoding="utf-8") as f:
        skeleton = json.load(f)
    with open(os.path.join(folder, "skeleton.atlas.txt"), encoding="utf-8") as f:
        lines = [l.split() for l in f.read().splitlines() if l.strip()]
    page = os.path.join(folder, lines[0][0])
    regions = {l[0]: tuple(int(v) for v in l[1:]) for l in lines[1:]}
    animation = skeleton["animations"]["animation"]
    posed = {p["name"]: dict(p) for p in skeleton["parts"]}
    for line in animation["timelines"]:
        posed[line["part"]][line["property"]] = sample(line["keys"], time)
    size = 540
    k = 0.7 * size / skeleton["height"]
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs><image id="pg" '
           'href="%s" width="%d" height="%d"/></defs><rect width="100%%" height="100%%" '
           'fill="#101010"/>' % (size, size, data_uri(page), *page_size(page))]
    for part in skeleton["parts"]:
        chain, name = [], part["name"]
        while name:
            chain.insert(0, posed[name])
            name = posed[name]["parent"]
        transform = "translate(%.2f %.2f) scale(%.5f -%.5f)" % (size / 2, size / 2, k, k)
        opacity = 1.0
        for p in chain:
            transform += " translate(%.2f %.2f) rotate(%.2f) scale(%.4f %.4f)" % (
                p["x"], p["y"], -p["rotation"], p["scaleX"], p["scaleY"])
            opacity *= p["opacity"]
        rx, ry, rw, rh = regions[posed[part["name"]]["region"]]
        svg.append('<g transform="%s scale(1 -1)" opacity="%.3f"><svg x="%.1f" y="%.1f" '
                   'width="%d" height="%d" viewBox="%d %d %d %d"><use href="#pg"/></svg></g>' % (
                       transform, opacity, -rw * part["anchorX"], -rh * (1 - part["anchorY"]),
                       rw, rh, rx, ry, rw, rh))
    svg.append("</svg>")
    with open(out + ".svg", "w", encoding="utf-8") as f:
        f.write("\n".join(svg))
    subprocess.run(["rsvg-convert", "-o", out, out + ".svg"], check=True)
    os.remove(out + ".svg")


def market(res, bucket_dir, scale, out):
    """The daily-reward screen: panel, awning, time strip and a row of cards."""
    del res
    screen = Screen(scale)
    shop = sheet_frames(bucket_dir, "market.plist")
    items = sheet_frames(bucket_dir, "game_items.plist")
    widgets = sheet_frames(bucket_dir, "main_menu.plist")
    screen.image(os.path.join(bucket_dir, "bgs/bg.png"), -105, 0, 1170, 540)
    screen.frame(shop, "tente.png", 480, 40, width=768)
    screen.text(480, 80, "DAILY REWARD", 34, "#ffffcc")
    panel_h = 0.66 * 540
    panel_w = panel_h * 720 / 356
    py = 0.55 * 540 - panel_h / 2
    screen.image(os.path.join(bucket_dir, "bgs/market_bg.png"), 480 - panel_w / 2, py, panel_w,
                 panel_h)
    screen.image(os.path.join(bucket_dir, "bgs/bg_koyu.png"), 0, py + 0.2 * panel_h, 960,
                 0.6 * panel_h)
    screen.frame(shop, "time_arka_kararti.png", 480, py + 0.1 * panel_h, height=0.1 * panel_h)
    screen.text(480, py + 0.1 * panel_h + 7, "COLLECT NOW", 18)
    card_h = 0.95 * 0.6 * panel_h
    card_w = card_h * 192 / 254
    cy = py + 0.5 * panel_h
    for i, kind in enumerate(("done", "today", "gold", "board", "locked")):
        cx = 480 + (i - 2) * card_w * 1.08
        if kind == "today":
            screen.frame(shop, "arkaisik.png", cx, cy - 0.03 * card_h, width=card_w * 1.3)
        screen.frame(items, "item_kutusu.png", cx, cy, width=card_w)
        if kind == "board":
            screen.frame(items, "tahta/tahta_market5.png", cx, cy - 0.12 * card_h, width=0.6 * card_w)
            screen.frame(items, "button_kullan.png", cx, cy + 0.34 * card_h, width=0.8 * card_w)
            screen.text(cx, cy + 0.34 * card_h + 5, "SOLD", 13)
        else:
            screen.frame(items, "gold%d.png" % (i + 1), cx, cy - 0.12 * card_h, width=0.6 * card_w)
            screen.frame(items, "fiyat_arka.png", cx, cy + 0.34 * card_h, width=0.8 * card_w)
            screen.text(cx, cy + 0.34 * card_h + 5, "DAY %d" % (i + 1), 13)
        if kind == "done":
            screen.frame(shop, "bitirilen_gun_kararti.png", cx, cy, width=0.94 * card_w)
            screen.frame(shop, "onceki_gun_onay.png", cx, cy, width=0.5 * card_w)
        if kind == "locked":
            screen.frame(widgets, "kilit.png", cx + 0.33 * card_w, cy - 0.37 * card_h,
                         width=0.14 * card_w)
    screen.frame(widgets, "button_oyun1.png", 480, 540 - 28, height=46)
    screen.text(480, 540 - 22, "COLLECT", 18)
    screen.frame(shop, "button_duble.png", 960 - 70, 540 - 28, height=46)
    screen.frame(widgets, "button_geri.png", 32, 32, width=58)
    screen.write(out)


def main(argv):
    if len(argv) != 4 or argv[2] not in SCALES:
        sys.stderr.write(__doc__)
        return 2
    res = os.path.join(argv[1], "res")
    bucket_dir = os.path.join(res, argv[2])
    os.makedirs(argv[3], exist_ok=True)
    scale = SCALES[argv[2]]
    table(res, bucket_dir, scale, os.path.join(argv[3], "table.png"))
    popup(res, bucket_dir, scale, os.path.join(argv[3], "popup.png"))
    menu(res, bucket_dir, scale, os.path.join(argv[3], "menu.png"))
    market(res, bucket_dir, scale, os.path.join(argv[3], "market.png"))
    for time in (0.6, 2.2, 3.5):
        logo(res, time, os.path.join(argv[3], "logo_%.1f.png" % time))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
