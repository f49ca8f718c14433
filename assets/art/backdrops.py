"""Screen-covering backgrounds: the wooden table top and the green felt."""

import palette as P
from svgkit import darker, fmt, lighter


def wood_backdrop(svg, base, vignette=0.65, seed=11):
    """A screen-covering table top of dark wood planks under a soft spot light."""
    W, H = svg.width, svg.height
    svg.add('<rect width="%s" height="%s" fill="%s"/>' % (fmt(W), fmt(H), base))
    planks = 7
    for i in range(planks):
        y = H * i / planks
        tone = darker(base, 0.08 * (i % 3)) if i % 2 else lighter(base, 0.04 * (i % 3))
        svg.add('<rect y="%s" width="%s" height="%s" fill="%s"/>'
                % (fmt(y), fmt(W), fmt(H / planks + 1), tone))
        svg.add('<rect y="%s" width="%s" height="%s" fill="#000" opacity="0.35"/>'
                % (fmt(y), fmt(W), fmt(1.2)))
    svg.add('<rect width="%s" height="%s" fill="#000" filter="%s"/>'
            % (fmt(W), fmt(H), svg.noise(0.004, 4, seed, 0.5, 14.0)))
    light = svg.radial([(0, "#fff3d6", 0.22), (0.55, "#000000", 0.0),
                        (1, "#000000", vignette)], 0.55, 0.45, 0.75)
    svg.add('<rect width="%s" height="%s" fill="%s"/>' % (fmt(W), fmt(H), light))



def felt_backdrop(svg, felt=P.FELT, seed=5):
    """A screen-covering green felt with a lattice pattern and a soft spot light."""
    W, H = svg.width, svg.height
    svg.add('<rect width="%s" height="%s" fill="%s"/>' % (fmt(W), fmt(H), felt))
    svg.add('<rect width="%s" height="%s" fill="#000" filter="%s"/>'
            % (fmt(W), fmt(H), svg.noise(0.8, 2, seed, 0.15)))
    step = 54
    lines = []
    for k in range(-int(H / step) - 2, int(W / step) + 2):
        x = k * step
        lines.append("M%s,0 L%s,%s" % (fmt(x), fmt(x + H), fmt(H)))
        lines.append("M%s,0 L%s,%s" % (fmt(x + H), fmt(x), fmt(H)))
    svg.add('<path d="%s" stroke="%s" stroke-opacity="0.06" stroke-width="2" fill="none"/>'
            % (" ".join(lines), P.GOLD_LIGHT))
    light = svg.radial([(0, "#fff3d6", 0.25), (0.6, "#000000", 0.05), (1, "#000000", 0.6)],
                       0.5, 0.42, 0.8)
    svg.add('<rect width="%s" height="%s" fill="%s"/>' % (fmt(W), fmt(H), light))
