#!/usr/bin/env python3
"""Draws the built checker and die meshes as the table shows them, to check the
art's orientation by eye: each die face at its rotation, the doubling cube,
and a checker lying and standing, lit like the table.

  preview_meshes.py BUILD_DIR OUT.png [DIE_ID] [CHECKER_SKIN]

A small software renderer (orthographic, z-buffered, one directional light),
reading the PNG textures with zlib alone.
"""

import math
import os
import struct
import sys
import zlib

CELL = 160
LIGHT = (25.0, -25.0, -34.0)
FACE_ROTATIONS = [(0, 0, 0), (0, -90, 0), (90, 0, 0), (270, 0, 0), (0, 90, 0), (180, 0, 180)]


def read_png(path):
    """RGBA rows of an 8-bit RGBA or RGB PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("%s: only 8-bit RGB(A) pictures" % path)
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, p = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3])
                   for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2,
                                                                   0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def read_obj(path):
    v, vt, vn, faces = [], [], [], []
    with open(path, encoding="ascii") as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "v":
                v.append(tuple(map(float, parts[1:4])))
            elif parts[0] == "vt":
                vt.append(tuple(map(float, parts[1:3])))
            elif parts[0] == "vn":
                vn.append(tuple(map(float, parts[1:4])))
            elif parts[0] == "f":
                corners = []
                for c in parts[1:]:
                    i, t, n = (int(x) - 1 for x in c.split("/"))
                    corners.append((v[i], vt[t], vn[n]))
                faces.append(corners)
    return faces


def rotate(p, rx, ry, rz):
    """R = Rz * Ry * Rx, counter-clockwise degrees about each axis."""
    x, y, z = p
    a = math.radians(rx)
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    a = math.radians(ry)
    x, z = x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)
    a = math.radians(rz)
    x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
    return x, y, z


class Canvas:
    def __init__(self, columns, rows):
        self.width, self.height = columns * CELL, rows * CELL
        self.pixels = bytearray([52, 40, 30] * (self.width * self.height))
        self.depth = [-1e9] * (self.width * self.height)

    def draw(self, faces, texture, rotation, column, row, size):
        tw, th, ch, rows = texture
        length = math.sqrt(sum(c * c for c in LIGHT))
        light = tuple(-c / length for c in LIGHT)
        ox, oy = column * CELL + CELL / 2, row * CELL + CELL / 2
        for tri in faces:
            pts = []
            for pos, uv, normal in tri:
                x, y, z = rotate(pos, *rotation)
                n = rotate(normal, *rotation)
                pts.append((ox + x * size, oy - y * size, z, uv, n))
            (x0, y0, _, _, _), (x1, y1, _, _, _), (x2, y2, _, _, _) = pts
            area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
            if area >= 0:  # facing away (counter-clockwise on screen means towards us)
                continue
            for py in range(max(0, int(min(y0, y1, y2))), min(self.height, int(max(y0, y1, y2)) + 1)):
                for px in range(max(0, int(min(x0, x1, x2))), min(self.width,
                                                                   int(max(x0, x1, x2)) + 1)):
                    cx, cy = px + 0.5, py + 0.5
                    w0 = ((x1 - cx) * (y2 - cy) - (x2 - cx) * (y1 - cy)) / area
                    w1 = ((x2 - cx) * (y0 - cy) - (x0 - cx) * (y2 - cy)) / area
                    w2 = 1 - w0 - w1
                    if w0 < 0 or w1 < 0 or w2 < 0:
                        continue
                    z = w0 * pts[0][2] + w1 * pts[1][2] + w2 * pts[2][2]
                    k = py * self.width + px
                    if z <= self.depth[k]:
                        continue
                    self.depth[k] = z
                    u = w0 * pts[0][3][0] + w1 * pts[1][3][0] + w2 * pts[2][3][0]
                    v = w0 * pts[0][3][1] + w1 * pts[1][3][1] + w2 * pts[2][3][1]
                    n = [w0 * pts[0][4][i] + w1 * pts[1][4][i] + w2 * pts[2][4][i]
                         for i in range(3)]
                    nl = math.sqrt(sum(c * c for c in n)) or 1
                    shade = 0.45 + 0.75 * max(0.0, sum(n[i] * light[i] for i in range(3)) / nl)
                    tx = min(tw - 1, max(0, int(u * tw)))
                    ty = min(th - 1, max(0, int((1 - v) * th)))
                    texel = rows[ty][tx * ch:tx * ch + 3]
                    self.pixels[k * 3:k * 3 + 3] = bytes(min(255, int(c * shade)) for c in texel)


def main(argv):
    if len(argv) not in (3, 4, 5):
        sys.stderr.write(__doc__)
        return 2
    res = os.path.join(argv[1], "res")
    die_id = int(argv[3]) if len(argv) > 3 else 0
    skin = int(argv[4]) if len(argv) > 4 else 11
    die = read_obj(os.path.join(res, "dice/zar1/zar.obj"))
    checker = read_obj(os.path.join(res, "dice/pul1/pul.obj"))
    die_texture = read_png(os.path.join(res, "dice/zar1/zartexture-%02d.png" % die_id))
    cube_texture = read_png(os.path.join(res, "dice/zar1/katlama_zari.png"))
    canvas = Canvas(6, 3)
    for i, rotation in enumerate(FACE_ROTATIONS):
        canvas.draw(die, die_texture, rotation, i, 0, 90)
        canvas.draw(die, cube_texture, rotation, i, 1, 90)
    # Lying on the table (both sides of the set), then the borne-off poses and a tilt.
    poses = [(skin, (-90, 0, 165)), (skin + 1, (-90, 0, 165)), (skin, (0, 0, 0)),
             (skin + 1, (0, 90, 0)), (skin, (-60, 20, 0)), (skin + 1, (-30, 0, 40))]
    for column, (n, rotation) in enumerate(poses):
        texture = read_png(os.path.join(res, "dice/pul1/pul_texture-%02d.png" % n))
        canvas.draw(checker, texture, rotation, column, 2, 110)
    write_png(argv[2], canvas.width, canvas.height, canvas.pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
