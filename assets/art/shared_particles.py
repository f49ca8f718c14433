"""The "tap here" sparkle emitter and its particle picture."""

import os

import catalog
import palette as P
from svgkit import Svg, polygon_points, star_points

PARTICLE_FILE = "particles/click_this.plist"
PARTICLE_PICTURE = "click_this_spark.png"

SETTINGS = [
    ("textureFileName", "string", os.path.basename(PARTICLE_PICTURE)),
    ("maxParticles", "integer", 60),
    ("duration", "real", -1),
    ("emissionRate", "real", 30),
    ("lifespan", "real", 0.9),
    ("lifespanVariance", "real", 0.3),
    ("angle", "real", 90),
    ("angleVariance", "real", 180),
    ("speed", "real", 60),
    ("speedVariance", "real", 25),
    ("gravityX", "real", 0),
    ("gravityY", "real", -40),
    ("sourceVarianceX", "real", 18),
    ("sourceVarianceY", "real", 18),
    ("startSize", "real", 18),
    ("startSizeVariance", "real", 8),
    ("endSize", "real", 4),
    ("startSpin", "real", 0),
    ("endSpin", "real", 180),
    ("startColor", "string", "{1,0.92,0.6,1}"),
    ("startColorVariance", "string", "{0,0.08,0.2,0}"),
    ("endColor", "string", "{1,0.75,0.2,0}"),
    ("additive", "bool", True),
]


def plist_text():
    rows = []
    for key, kind, value in SETTINGS:
        rows.append("  <key>%s</key>" % key)
        if kind == "bool":
            rows.append("  <%s/>" % ("true" if value else "false"))
        else:
            rows.append("  <%s>%s</%s>" % (kind, value, kind))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n' + "\n".join(rows) + "\n</dict>\n</plist>\n")


def make(res_dir, tools):
    svg = Svg(64, 64)
    glow = svg.radial([(0, "#ffffff", 1), (0.35, P.GOLD_LIGHT, 0.8), (1, P.GOLD, 0)])
    svg.add('<circle cx="32" cy="32" r="32" fill="%s"/>' % glow)
    svg.add('<polygon points="%s" fill="#ffffff"/>'
            % polygon_points(star_points(32, 32, 30, 5, count=4, rotation=0)))
    tools.rasterise(svg.render(), 64, 64, os.path.join(res_dir, PARTICLE_PICTURE))
    with open(os.path.join(res_dir, PARTICLE_FILE), "w", encoding="utf-8") as f:
        f.write(plist_text())


catalog.add_shared("particles", [PARTICLE_FILE, PARTICLE_PICTURE], make)
