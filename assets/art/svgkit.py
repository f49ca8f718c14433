"""Small helpers for writing the game's vector pictures as SVG text.

Every picture is drawn in design units (its size on a 960 x 540 screen) and
rasterised later for each art bucket, so nothing here knows about pixels.
"""

import colorsys
import math

FONT = "Noto Sans"


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, "#000000", t)


def hue_shift(colour, degrees):
    r, g, b = (c / 255.0 for c in hex_rgb(colour))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb((h + degrees / 360.0) % 1.0, l, s)
    return rgb_hex((r * 255, g * 255, b * 255))


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def rounded_rect_path(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    return ("M{x0},{y} H{x1} A{r},{r} 0 0 1 {xr},{y0} V{y1} A{r},{r} 0 0 1 {x1},{yb} "
            "H{x0} A{r},{r} 0 0 1 {x},{y1} V{y0} A{r},{r} 0 0 1 {x0},{y} Z").format(
                x=fmt(x), y=fmt(y), x0=fmt(x + r), x1=fmt(x + w - r), xr=fmt(x + w),
                y0=fmt(y + r), y1=fmt(y + h - r), yb=fmt(y + h), r=fmt(r))


def polygon_points(points):
    return " ".join("%s,%s" % (fmt(px), fmt(py)) for px, py in points)


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    pts = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts


class Svg:
    """One SVG document with its own definitions (gradients, filters)."""

    def __init__(self, width, height, id_prefix=""):
        self.width = width
        self.height = height
        self._prefix = id_prefix  # keeps ids apart when one picture is nested in another
        self._defs = []
        self._body = []
        self._next_id = 0

    def _id(self, prefix):
        self._next_id += 1
        return "%s%s%d" % (self._prefix, prefix, self._next_id)

    def add(self, element):
        self._body.append(element)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._id("lg")
        self._defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" '
                          'gradientUnits="%s">%s</linearGradient>' % (
                              gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units,
                              self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None,
               units="objectBoundingBox"):
        gid = self._id("rg")
        self._defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s" '
                          'gradientUnits="%s">%s</radialGradient>' % (
                              gid, fmt(cx), fmt(cy), fmt(r), fmt(cx if fx is None else fx),
                              fmt(cy if fy is None else fy), units, self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
                fmt(offset), colour, fmt(opacity)))
        return "".join(out)

    def blur(self, deviation):
        fid = self._id("bl")
        self._defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                          '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, fmt(deviation)))
        return "url(#%s)" % fid

    def noise(self, frequency, octaves, seed, opacity, stretch_x=1.0):
        """A grain overlay filter (wood fibres, felt) drawn in grey with the given opacity."""
        fid = self._id("nz")
        self._defs.append(
            '<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s %s" numOctaves="%d" seed="%d"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  '
            '0 0 0 %s 0"/><feComposite in2="SourceGraphic" operator="in"/></filter>' % (fid, fmt(frequency / stretch_x), fmt(frequency), octaves,
                                          seed, fmt(opacity * 3)))
        return "url(#%s)" % fid

    def clip(self, shape):
        cid = self._id("cp")
        self._defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def text(self, x, y, content, size, fill="#ffffff", outline="#3a2410", outline_width=None,
             weight="bold", anchor="middle", family=FONT, extra=""):
        """Text with a dark outline under the fill, the game's label style."""
        if outline_width is None:
            outline_width = size * 0.14
        common = ('x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" '
                  'text-anchor="%s" %s' % (fmt(x), fmt(y), family, weight, fmt(size), anchor,
                                           extra))
        if outline and outline_width > 0:
            self.add('<text %s fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linejoin="round">%s</text>' % (common, outline, fmt(outline_width * 2),
                                                            content))
        self.add('<text %s fill="%s">%s</text>' % (common, fill, content))

    def embedded(self, width, height):
        """This picture as an element to nest in another one, drawn at the given size."""
        return ('<svg x="0" y="0" width="{w}" height="{h}" viewBox="0 0 {vw} {vh}">'
                '<defs>{defs}</defs>{body}</svg>').format(
                    w=fmt(width), h=fmt(height), vw=fmt(self.width), vh=fmt(self.height),
                    defs="".join(self._defs), body="".join(self._body))

    def render(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>').format(
                    w=fmt(self.width), h=fmt(self.height), defs="".join(self._defs),
                    body="".join(self._body))
