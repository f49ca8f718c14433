"""The checker and die meshes, written as Wavefront OBJ.

Orientation (the table's convention): x right, y up, z towards the viewer.
The checker is a cylinder of diameter 1 and height 0.2 around the y axis,
textured with its face in the left half of the picture and its rim in the
right half. The die is a cube of edge 1 with rounded edges; face n is placed
so that the table's face rotation for n turns it towards the viewer upright,
and it samples cell n of a 3 x 2 grid (top row 1 2 3, bottom row 4 5 6).
"""

import math
import os

import catalog

CHECKER_SEGMENTS = 64
CHECKER_HEIGHT = 0.2
DIE_ROUNDING = 0.1
# Rotation (x, y, z degrees) that shows each die face, as the table uses them.
FACE_ROTATIONS = {1: (0, 0, 0), 2: (0, -90, 0), 3: (90, 0, 0), 4: (270, 0, 0), 5: (0, 90, 0),
                  6: (180, 0, 180)}
FACE_NORMALS = {1: (0, 0, 1), 2: (1, 0, 0), 3: (0, 1, 0), 4: (0, -1, 0), 5: (-1, 0, 0),
                6: (0, 0, -1)}


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def normalised(v):
    n = math.sqrt(dot(v, v))
    return tuple(x / n for x in v)


class Mesh:
    def __init__(self):
        self.vertices = []   # (position, uv, normal)
        self.triangles = []

    def vertex(self, position, uv, normal):
        self.vertices.append((position, uv, normalised(normal)))
        return len(self.vertices) - 1

    def triangle(self, a, b, c):
        """Adds a triangle, wound counter-clockwise as seen from outside."""
        pa, pb, pc = (self.vertices[i][0] for i in (a, b, c))
        outward = tuple(sum(self.vertices[i][2][k] for i in (a, b, c)) for k in range(3))
        if dot(cross(sub(pb, pa), sub(pc, pa)), outward) < 0:
            b, c = c, b
        self.triangles.append((a, b, c))

    def quad(self, a, b, c, d):
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def write(self, path, comment):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="ascii") as f:
            f.write("# %s\n" % comment)
            for p, _, _ in self.vertices:
                f.write("v %.6f %.6f %.6f\n" % p)
            for _, uv, _ in self.vertices:
                f.write("vt %.6f %.6f\n" % uv)
            for _, _, n in self.vertices:
                f.write("vn %.6f %.6f %.6f\n" % n)
            for tri in self.triangles:
                f.write("f " + " ".join("%d/%d/%d" % (i + 1, i + 1, i + 1) for i in tri) + "\n")


def checker_mesh():
    mesh = Mesh()
    half = CHECKER_HEIGHT / 2
    for side in (1, -1):
        centre = mesh.vertex((0, side * half, 0), (0.25, 0.5), (0, side, 0))
        ring = []
        for i in range(CHECKER_SEGMENTS):
            a = 2 * math.pi * i / CHECKER_SEGMENTS
            x, z = 0.5 * math.cos(a), 0.5 * math.sin(a)
            # Mirror the bottom face so that both faces read the same from outside.
            u = 0.25 + x * 0.5 * side
            ring.append(mesh.vertex((x, side * half, z), (u, 0.5 - z), (0, side, 0)))
        for i in range(CHECKER_SEGMENTS):
            mesh.triangle(centre, ring[i], ring[(i + 1) % CHECKER_SEGMENTS])
    for i in range(CHECKER_SEGMENTS):
        a0 = 2 * math.pi * i / CHECKER_SEGMENTS
        a1 = 2 * math.pi * (i + 1) / CHECKER_SEGMENTS
        u0 = 0.5 + 0.5 * i / CHECKER_SEGMENTS
        u1 = 0.5 + 0.5 * (i + 1) / CHECKER_SEGMENTS
        quad = []
        for a, u in ((a0, u0), (a1, u1)):
            x, z = 0.5 * math.cos(a), 0.5 * math.sin(a)
            quad.append(mesh.vertex((x, -half, z), (u, 0.0), (x, 0, z)))
            quad.append(mesh.vertex((x, half, z), (u, 1.0), (x, 0, z)))
        mesh.quad(quad[0], quad[1], quad[3], quad[2])
    return mesh


def rotation_matrix(rx, ry, rz):
    """R = Rz * Ry * Rx, each angle counter-clockwise about its axis (degrees)."""
    def rot_x(a):
        c, s = math.cos(a), math.sin(a)
        return [[1, 0, 0], [0, c, -s], [0, s, c]]

    def rot_y(a):
        c, s = math.cos(a), math.sin(a)
        return [[c, 0, s], [0, 1, 0], [-s, 0, c]]

    def rot_z(a):
        c, s = math.cos(a), math.sin(a)
        return [[c, -s, 0], [s, c, 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]

    return mul(rot_z(math.radians(rz)), mul(rot_y(math.radians(ry)), rot_x(math.radians(rx))))


def face_frame(face):
    """(normal, right, up) in the rest pose of the face the rotation shows upright."""
    r = rotation_matrix(*FACE_ROTATIONS[face])
    # The rest-pose direction that R sends to axis k is row k of R (R is orthonormal).
    right, up, normal = (tuple(round(v, 9) for v in r[k]) for k in range(3))
    assert normal == tuple(float(v) for v in FACE_NORMALS[face]), face
    return normal, right, up


def die_mesh():
    mesh = Mesh()
    r = DIE_ROUNDING
    edge = [0.0, 0.25 * r, 0.5 * r, 0.75 * r]
    steps = edge + [r + (1 - 2 * r) * k / 4 for k in range(5)] + [1 - e for e in reversed(edge)]
    inner = 0.5 - r
    for face in range(1, 7):
        normal, right, up = face_frame(face)
        col, row = (face - 1) % 3, (face - 1) // 3
        grid = []
        for t in steps:
            line = []
            for s in steps:
                flat = tuple(0.5 * normal[k] + (s - 0.5) * right[k] + (t - 0.5) * up[k]
                             for k in range(3))
                core = tuple(max(-inner, min(inner, v)) for v in flat)
                n = normalised(sub(flat, core))
                pos = tuple(core[k] + r * n[k] for k in range(3))
                uv = ((col + s) / 3.0, 1.0 - (row + 1.0 - t) / 2.0)
                line.append(mesh.vertex(pos, uv, n))
            grid.append(line)
        for j in range(len(steps) - 1):
            for i in range(len(steps) - 1):
                mesh.quad(grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i])
    return mesh


def make(res_dir, _tools):
    checker_mesh().write(os.path.join(res_dir, "dice/pul1/pul.obj"),
                         "checker: cylinder of diameter 1, height 0.2, axis y")
    die_mesh().write(os.path.join(res_dir, "dice/zar1/zar.obj"),
                     "die: rounded cube of edge 1, faces 1..6 on +z +x +y -y -x -z")


catalog.add_shared("meshes", ["dice/pul1/pul.obj", "dice/zar1/zar.obj"], make)
