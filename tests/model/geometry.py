"""The formulas of the conversion, each in its own grouping.

One Python operation is one IEEE double operation, rounded once: nothing here
may be regrouped, merged or simplified, since the printed digits depend on
it. Multiplication by 0.5 and changes of sign are exact.
"""

import math
from dataclasses import dataclass

from numerals import divide, read_number

SNAP_SQUARE = 0.1      # a value whose square is below this reads as 0
SKEW_SQUARE = 0.01     # a steepness difference whose square is above this is skew
MIDPOINT_ZERO = 1e-7   # a midpoint difference below this in magnitude counts as 0


@dataclass
class Placement:
    x: float = 0.0
    y: float = 0.0
    dx: float = 0.0
    dy: float = 0.0


@dataclass
class Reference:
    x1: float = 0.0
    y1: float = 0.0
    x2: float = 0.0
    y2: float = 0.0


def snap(value):
    """A value below sqrt(0.1) in magnitude becomes +0, by its square."""
    return value if value * value >= SNAP_SQUARE else 0.0


def read_placement(fields):
    """x, y, dx, dy from fields 1 to 4 of a record, snapped."""
    return Placement(*(snap(read_number(fields[number])) for number in range(1, 5)))


def read_reference(fields):
    """x1, y1, x2, y2 from fields 0 to 3 of a reference line, not snapped."""
    return Reference(*(read_number(fields[number]) for number in range(4)))


def flip_placement(placement, h):
    """Moves the point to the opposite corner of the text box."""
    p = placement
    length = math.sqrt(p.dx * p.dx + p.dy * p.dy)
    k = divide(h, length)
    p.x = (p.dx + p.x) - k * p.dy
    p.y = (k * p.dx + p.y) + p.dy


def shift_anchor(placement, h, align):
    """Moves the point from the point of the box that the code names to the
    base corner (or, after a flip, from the base corner back to it)."""
    if align < 1 or align > 8:
        return
    p = placement
    length = math.sqrt(p.dx * p.dx + p.dy * p.dy)
    along, across = align % 3, align // 3
    if along == 1:
        p.x = p.x - p.dx * 0.5
        p.y = p.y - p.dy * 0.5
    elif along == 2:
        p.x = p.x - p.dx
        p.y = p.y - p.dy
    if across == 1:
        p.x = divide(h * p.dy, length) * 0.5 + p.x
        p.y = p.y - divide(h * p.dx, length) * 0.5
    elif across == 2:
        p.x = divide(h * p.dy, length) + p.x
        p.y = p.y - divide(h * p.dx, length)


def is_skew(placement, reference):
    """Whether the direction differs in steepness from the reference line."""
    r = reference
    d = abs((r.y2 - r.y1) * placement.dx) - abs((r.x2 - r.x1) * placement.dy)
    return d * d > SKEW_SQUARE


def accepts(mode, keyword, dx, dy):
    """Whether a text record's direction is accepted as it stands in /G1 or
    /G2 (the other modes never ask)."""
    if mode == b"/G1":
        a, b = dx, dy
    else:
        a, b = dy * -1.0, dx
    if keyword == b"cv":
        return b < 0 or (b == 0 and a > 0)
    return a > 0 or (a == 0 and b > 0)


def record_sign(placement):
    p = placement
    if p.dx < 0:
        return -1
    if p.dx != 0:
        return 1
    return -1 if p.dy < 0 else 1


def reference_sign(reference):
    r = reference
    if r.x2 - r.x1 < 0:
        return -1
    if r.x2 != r.x1:
        return 1
    return -1 if r.y2 - r.y1 < 0 else 1


def _near_zero(value):
    return 0.0 if abs(value) < MIDPOINT_ZERO else value


def choose_sub_mode(mode, placement, reference):
    """The sub-mode that /G1 or /G2 chooses for a cs record of a msg block;
    "" when the record's direction is accepted and it stays as read."""
    p, r = placement, reference
    if mode == b"/G1":
        if p.dx > 0 or (p.dx == 0 and p.dy > 0):
            return ""
        my = _near_zero((p.dy * 0.5 + p.y) - (r.y2 + r.y1) * 0.5)
        mx = _near_zero((p.dx * 0.5 + p.x) - (r.x1 + r.x2) * 0.5)
        chosen = "/M1" if my > 0 or (my == 0 and mx < 0) else "/M2"
    else:
        if p.dy < 0 or (p.dy == 0 and p.dx > 0):
            return ""
        mx = _near_zero((p.dx * 0.5 + p.x) - (r.x1 + r.x2) * 0.5)
        my = _near_zero((p.dy * 0.5 + p.y) - (r.y2 + r.y1) * 0.5)
        chosen = "/M1" if mx > 0 or (mx == 0 and my > 0) else "/M2"
    return "/M1" if is_skew(placement, reference) else chosen


def mirror_point(placement, reference, h):
    """The point mirrored across the reference line, then moved by the text
    height along the line's normal: the base corner of the mirrored box."""
    p, r = placement, reference
    px = p.x - r.x1
    py = p.y - r.y1
    dy = r.y2 - r.y1
    dx = r.x2 - r.x1
    length = math.sqrt(dx * dx + dy * dy)
    ex = divide(dx, length)
    ey = divide(dy, length)
    u = ex * px + ey * py
    v = ex * py - ey * px
    w = (-v) - (float(record_sign(p) * reference_sign(r)) * h)
    return (u * ex - w * ey) + r.x1, (ex * w + u * ey) + r.y1
