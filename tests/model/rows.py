#!/usr/bin/env python3
"""Writes tests/model/formula_rows.h: rows that pin every printed digit of
the conversion's formulas, with expected values from the model.

Each formula has its worked examples and a list of alternative readings: an
operation regrouped, a comparison moved to its boundary, a tie decided the
other way, a threshold or tolerance changed. For each reading a seeded,
bounded search looks for an input on which it prints another output than the
rule (for a decision: decides otherwise), and that input becomes a row whose
`why` names the reading. Readings that no input can tell from the rule are
listed in NO_ROW with the reason; the search checks those too, and stops the
generator should it find an input after all.

    python3 tests/model/rows.py            # rewrite the header, list what no row pins
    python3 tests/model/rows.py --check    # exit 1 when the header is not what the model gives
    python3 tests/model/rows.py --list     # also list the row that pins each reading
"""

import argparse
import math
import pathlib
import random
import re
import sys
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Context, Decimal
from fractions import Fraction
from types import SimpleNamespace

import geometry
from conversion import Settings, flip_text_record, place_by_reference
from fields import Fields
from geometry import Placement, Reference
from numerals import bits, divide, format_number, from_bits, read_number

HEADER = pathlib.Path(__file__).resolve().parent / "formula_rows.h"
REALISTIC_TRIES = 3000   # coordinates -1000..1000 with one or two decimals
WIDE_TRIES = 2000        # up to 17 digits, exponents -20..20
EXTREME_TRIES = 3000     # near overflow, subnormal, zero, mixed with the above


# ---------------------------------------------------------------------------
# Arithmetic that the alternatives need beyond the model's.

def fma(a, b, c):
    """a·b + c rounded once: a fused multiply-add."""
    if not all(map(math.isfinite, (a, b, c))):
        return a * b + c
    exact = Fraction(a) * Fraction(b) + Fraction(c)
    try:
        return float(exact)
    except OverflowError:
        return math.copysign(math.inf, exact)


def texts(*values):
    return tuple(format_number(value) for value in values)


def next_doubles(value, count):
    """value and the `count` doubles on either side of it."""
    below, above, result = value, value, [value]
    for _ in range(count):
        below, above = math.nextafter(below, -math.inf), math.nextafter(above, math.inf)
        result += [below, above]
    return result


# ---------------------------------------------------------------------------
# Inputs. Realistic values come from decimal texts of one or two places, as a
# drawing holds them; an int/int division is the double nearest the text.

def coordinate(rng):
    places = rng.choice((10, 100))
    limit = rng.choice((1000, 1000, 100, 10))
    return rng.randint(-limit * places, limit * places) / places


def component(rng):
    """A direction component that no snapping touches; sometimes 0."""
    if rng.random() < 0.1:
        return 0.0
    while True:
        value = coordinate(rng)
        if abs(value) >= 0.32:
            return value


def height(rng):
    return rng.randint(50, 1000) / 100


def wide(rng):
    digits = rng.randint(1, 17)
    mantissa = Fraction(rng.randint(1, 10 ** digits)) * Fraction(10) ** rng.randint(-20, 20)
    return float(mantissa) * rng.choice((1, -1))


def extreme(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return rng.uniform(1.0, 1.79) * 10.0 ** rng.randint(150, 307) * rng.choice((1, -1))
    if kind == 1:
        return from_bits(rng.randint(1, 1 << 53)) * rng.choice((1, -1))
    if kind == 2:
        return 0.0
    if kind == 3:
        return wide(rng)
    return coordinate(rng)


# ---------------------------------------------------------------------------
# Reading a number. Input: the text; output: the double, by its bits.

def _grammar(text, letters=b"eEdD"):
    pattern = rb"[ \t\n\v\f\r]*([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[" + letters + rb"]([+-]?[0-9]+))?"
    return re.match(pattern, text).groups()


def _exact(sign, whole, fraction, exponent):
    fraction = fraction or b""
    scale = int(exponent) if exponent else 0
    value = Fraction(int(whole + fraction)) * Fraction(10) ** (scale - len(fraction))
    return -value if sign == b"-" else value


def read_by_double_steps(text):
    sign, whole, fraction, exponent = _grammar(text)
    if not (whole or fraction):
        return 0.0
    value = 0.0
    for digit in whole + (fraction or b""):
        value = value * 10 + (digit - 48)
    power = (int(exponent) if exponent else 0) - len(fraction or b"")
    try:
        value = value * 10.0 ** power if power >= 0 else value / 10.0 ** -power
    except OverflowError:
        value = math.inf if power > 0 else 0.0
    return -value if sign == b"-" else value


def read_ties_away(text):
    value = read_number(text)
    if value == 0 or math.isinf(value):
        return value
    exact = abs(_exact(*_grammar(text)))
    nearest = abs(value)
    other = math.nextafter(nearest, math.inf if Fraction(nearest) < exact else 0.0)
    low, high = sorted((nearest, other))
    if math.isfinite(high) and exact - Fraction(low) == Fraction(high) - exact:
        nearest = high
    return math.copysign(nearest, value)


def read_nineteen_digits(text):
    sign, whole, fraction, exponent = _grammar(text)
    digits = (whole + (fraction or b"")).lstrip(b"0")
    if len(digits) <= 19:
        return read_number(text)
    scale = (int(exponent) if exponent else 0) - len(fraction or b"") + len(digits) - 19
    return read_number(sign + digits[:19] + b"e%d" % scale)


def read_without_d(text):
    sign, whole, fraction, exponent = _grammar(text, b"eE")
    if not (whole or fraction):
        return 0.0
    exponent = b"e" + exponent if exponent else b""
    return read_number(sign + whole + b"." + (fraction or b"") + exponent)


def read_overflow_as_largest(text):
    value = read_number(text)
    return math.copysign(sys.float_info.max, value) if math.isinf(value) else value


def read_zero_unsigned(text):
    value = read_number(text)
    return 0.0 if value == 0 else value


def read_c_library_forms(text):
    stripped = text.lstrip(b" \t\n\v\f\r")
    sign = -1.0 if stripped[:1] == b"-" else 1.0
    body = stripped.lstrip(b"+-").lower()
    if body.startswith(b"0x"):
        digits = body[2:]
        count = len(digits) - len(digits.lstrip(b"0123456789abcdef"))
        return sign * float(int(digits[:count] or b"0", 16))
    if body.startswith(b"inf"):
        return sign * math.inf
    return read_number(text)


def read_exponent_needs_digits(text):
    if text.rstrip(b"+-")[-1:] in (b"e", b"E", b"d", b"D"):
        return 0.0
    return read_number(text)


def read_point_needs_digit_before(text):
    body = text.lstrip(b" \t\n\v\f\r+-")
    return 0.0 if body.startswith(b".") else read_number(text)


READ_NUMBER = SimpleNamespace(
    rule=lambda text: bits(read_number(text)),
    alternatives=[
        ("digits gathered in a double, then scaled once by a power of ten",
         lambda text: bits(read_by_double_steps(text))),
        ("a tie between two doubles rounded away from zero, not to even",
         lambda text: bits(read_ties_away(text))),
        ("significant digits after the 19th ignored",
         lambda text: bits(read_nineteen_digits(text))),
        ("the exponent letters d and D not read", lambda text: bits(read_without_d(text))),
        ("a value beyond the range read as the largest double",
         lambda text: bits(read_overflow_as_largest(text))),
        ("a zero read without its minus sign", lambda text: bits(read_zero_unsigned(text))),
        ("hexadecimal forms and the word inf read as a C library does",
         lambda text: bits(read_c_library_forms(text))),
        ("an exponent letter that no digit follows spoils the number",
         lambda text: bits(read_exponent_needs_digits(text))),
        ("a digit needed before the decimal point",
         lambda text: bits(read_point_needs_digit_before(text))),
    ],
    examples=[(text,) for text in (
        b"7", b"-2", b"+5", b"3.9", b".5", b"5.", b"1e3", b"1D3", b"2.5e", b"12abc", b"0x10",
        b"1,5", b"a", b"1a", b"", b"\t3", b"1e999", b"-1e999", b"1e-999", b"4294967306", b"-0")],
    hand=[(text,) for text in (
        b"9007199254740993", b"-9007199254740995", b"9007199254740993.00000000000000000001",
        b"0.1000000000000000055511151231257827021181583404541015625", b"2.5d", b"inf", b"0x1p3",
        b"1e+", b"-1E-999", b"1.7976931348623159e308", b"2.4703282292062328e-324")],
)


def _number_text(rng):
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 25)))
    point = rng.randint(0, len(digits))
    text = rng.choice(("", "-", "+")) + digits[:point] + "." + digits[point:]
    if rng.random() < 0.5:
        text += rng.choice("eEdD") + rng.choice(("", "-", "+")) + str(rng.randint(0, 330))
    return (text.encode(),)


READ_NUMBER.realistic = _number_text
READ_NUMBER.wide = _number_text
READ_NUMBER.extreme = _number_text


# ---------------------------------------------------------------------------
# Snapping. Input: a field's text; output: the value the four-number reading
# gives it.

SNAP = SimpleNamespace(
    rule=lambda text: geometry.snap(read_number(text)),
    alternatives=[
        ("v*v > 0.1 in place of v*v >= 0.1",
         lambda text: (lambda v: v if v * v > 0.1 else 0.0)(read_number(text))),
        ("|v| >= 0.1 in place of v*v >= 0.1",
         lambda text: (lambda v: v if abs(v) >= 0.1 else 0.0)(read_number(text))),
        ("|v| >= sqrt(0.1) with sqrt(0.1) rounded to a double",
         lambda text: (lambda v: v if abs(v) >= math.sqrt(0.1) else 0.0)(read_number(text))),
        ("a negative value below the threshold snapped to -0",
         lambda text: (lambda v: v if v * v >= 0.1 else math.copysign(0.0, v))(read_number(text))),
        ("v*v >= 0.09999999999999999, the double below 0.1",
         lambda text: (lambda v: v if v * v >= 0.09999999999999999 else 0.0)(read_number(text))),
    ],
    examples=[(text,) for text in (b"0.2", b"-0.3", b"0.316227766016837", b"0.316227766016838",
                                   b"0.32", b"-0.5", b"", b"x")],
    hand=[(repr(v).encode(),) for v in next_doubles(math.sqrt(0.1), 3)]
    + [(b"-" + repr(v).encode(),) for v in next_doubles(math.sqrt(0.1), 3)],
    realistic=lambda rng: (repr(rng.randint(-100, 100) / rng.choice((100, 1000))).encode(),),
    wide=lambda rng: (repr(wide(rng)).encode(),),
    extreme=lambda rng: (repr(extreme(rng)).encode(),),
)


# ---------------------------------------------------------------------------
# The number output rule. Input: a double; output: its text.

def _decimal_digits(value, digits, half_even=False):
    """|value| rounded once to `digits` significant digits, as a Decimal."""
    exact = Decimal(abs(value))
    quantum = Decimal(1).scaleb(exact.adjusted() - digits + 1)
    rounding = ROUND_HALF_EVEN if half_even else ROUND_HALF_UP
    rounded = exact.quantize(quantum, rounding=rounding, context=Context(prec=60))
    return rounded


def _written(value, rounded, low=-4, high=14, exponent_digits=3, strip=True, exponent=None):
    _, coefficient, last = rounded.as_tuple()
    digits = "".join(map(str, coefficient))
    if exponent is None:
        exponent = last + len(digits) - 1
    sign = "-" if value < 0 else ""
    if low <= exponent <= high:
        text = format(rounded, "f")
        if "." not in text and not strip:
            text += "." + "0" * 14
    else:
        text = digits[0] + "." + digits[1:15].ljust(14, "0")
    if strip and "." in text:
        text = text.rstrip("0").rstrip(".")
    if not low <= exponent <= high:
        text += "e%s%0*d" % ("-" if exponent < 0 else "+", exponent_digits, abs(exponent))
    return sign + text


def output_by(value, first=17, half_even_first=False, half_even=False, **layout):
    if not math.isfinite(value) or value == 0:
        return format_number(value)
    rounded = _decimal_digits(value, first, half_even_first)
    if first != 15:
        quantum = Decimal(1).scaleb(rounded.adjusted() - 14)
        rounding = ROUND_HALF_EVEN if half_even else ROUND_HALF_UP
        rounded = rounded.quantize(quantum, rounding=rounding, context=Context(prec=60))
    return _written(value, rounded, **layout)


def output_exponent_before_rounding(value):
    if not math.isfinite(value) or value == 0:
        return format_number(value)
    return output_by(value, exponent=Decimal(abs(value)).adjusted())


NUMBER_OUTPUT = SimpleNamespace(
    rule=format_number,
    alternatives=[
        ("one rounding to 15 digits, ties to even",
         lambda v: output_by(v, 15, half_even_first=True)),
        ("one rounding to 15 digits, half up", lambda v: output_by(v, 15)),
        ("the 15-digit rounding ties to even", lambda v: output_by(v, half_even=True)),
        ("the 17-digit rounding ties to even", lambda v: output_by(v, half_even_first=True)),
        ("plain notation up to exponent 15", lambda v: output_by(v, high=15)),
        ("plain notation up to exponent 13", lambda v: output_by(v, high=13)),
        ("plain notation from exponent -5", lambda v: output_by(v, low=-5)),
        ("plain notation from exponent -3", lambda v: output_by(v, low=-3)),
        ("the notation chosen by the exponent before rounding", output_exponent_before_rounding),
        ("two exponent digits", lambda v: output_by(v, exponent_digits=2)),
        ("zeros at the end of the fraction kept", lambda v: output_by(v, strip=False)),
        ("a negative zero written -0", lambda v: "-0" if v == 0 and math.copysign(1, v) < 0
         else format_number(v)),
        ("every NaN written as the one of invalid operations",
         lambda v: "-1.#IND" if math.isnan(v) else format_number(v)),
    ],
    examples=[(v,) for v in (
        17.5, 30.0, -0.0, 0.0001, 0.00001, 1 / 3, 999999999999999.4, 999999999999999.9, 1e15,
        123456789012345678.0, 1e100, -4.440892098500626e-16, 1.705622836751445,
        1234567890123.125, math.inf, -math.inf, from_bits(0xFFF8000000000000),
        from_bits(0x7FF8000000000000), from_bits(0xFFF8000000000001), 100000000000002.5)],
    hand=[(v,) for v in (
        123456789012345.0, 99999999999999.98, 0.00009999999999999999, 9.999999999999999e-05,
        0.5e-4, 5e-324, 2.5, 1.0000000000000125, 0.12345678901234549)],
)


def _output_value(rng):
    kind = rng.randrange(3)
    if kind == 0:   # a result of the formulas
        return coordinate(rng) * height(rng) / (abs(coordinate(rng)) + 1)
    if kind == 1:   # an exact binary fraction with 15 to 17 digits: ties at either rounding
        digits = rng.randint(15, 18)
        return rng.randint(10 ** (digits - 1), 10 ** digits) / 8 * 10.0 ** rng.randint(-8, 0)
    return wide(rng)


NUMBER_OUTPUT.realistic = lambda rng: (_output_value(rng),)
NUMBER_OUTPUT.wide = lambda rng: (wide(rng),)
NUMBER_OUTPUT.extreme = lambda rng: (extreme(rng),)


# ---------------------------------------------------------------------------
# The steps. A reading of a step is given by the parts it changes.

def _flip_values(h, x, y, dx, dy, length=None, k=None):
    v = SimpleNamespace(h=h, x=x, y=y, dx=dx, dy=dy)
    v.L = math.sqrt(dx * dx + dy * dy) if length is None else length(v)
    v.k = divide(h, v.L) if k is None else k(v)
    return v


def flip_reading(x_of=None, y_of=None, length=None, k=None):
    def reading(h, x, y, dx, dy):
        v = _flip_values(h, x, y, dx, dy, length, k)
        new_x = (v.dx + v.x) - v.k * v.dy if x_of is None else x_of(v)
        new_y = (v.k * v.dx + v.y) + v.dy if y_of is None else y_of(v)
        return texts(new_x, new_y)
    return reading


def flip_rule(h, x, y, dx, dy):
    p = Placement(x, y, dx, dy)
    geometry.flip_placement(p, h)
    return texts(p.x, p.y)


def _placement_inputs(rng, value, size):
    direction = component if value is coordinate else value
    return size(rng), value(rng), value(rng), direction(rng), direction(rng)


FLIP_PLACEMENT = SimpleNamespace(
    rule=flip_rule,
    alternatives=[
        ("x + (dx - k*dy)", flip_reading(x_of=lambda v: v.x + (v.dx - v.k * v.dy))),
        ("(dx + x) - (H*dy)/L",
         flip_reading(x_of=lambda v: (v.dx + v.x) - divide(v.h * v.dy, v.L))),
        ("(dx + x) - H*(dy/L)",
         flip_reading(x_of=lambda v: (v.dx + v.x) - v.h * divide(v.dy, v.L))),
        ("y + (k*dx + dy)", flip_reading(y_of=lambda v: v.y + (v.k * v.dx + v.dy))),
        ("(y + dy) + k*dx", flip_reading(y_of=lambda v: (v.y + v.dy) + v.k * v.dx)),
        ("((H*dx)/L + y) + dy",
         flip_reading(y_of=lambda v: (divide(v.h * v.dx, v.L) + v.y) + v.dy)),
        ("k = H*(1/L)", flip_reading(k=lambda v: v.h * divide(1.0, v.L))),
        ("L = hypot(dx, dy)", flip_reading(length=lambda v: math.hypot(v.dx, v.dy))),
        ("L = sqrt(fma(dx, dx, dy*dy))",
         flip_reading(length=lambda v: math.sqrt(fma(v.dx, v.dx, v.dy * v.dy)))),
        ("x = fma(-k, dy, dx + x)", flip_reading(x_of=lambda v: fma(-v.k, v.dy, v.dx + v.x))),
        ("y = fma(k, dx, y) + dy", flip_reading(y_of=lambda v: fma(v.k, v.dx, v.y) + v.dy)),
        ("(x + dx) - k*dy", flip_reading(x_of=lambda v: (v.x + v.dx) - v.k * v.dy)),
        ("(y + k*dx) + dy", flip_reading(y_of=lambda v: (v.y + v.k * v.dx) + v.dy)),
        ("L = sqrt(dy*dy + dx*dx)",
         flip_reading(length=lambda v: math.sqrt(v.dy * v.dy + v.dx * v.dx))),
    ],
    examples=[(2.5, 10.0, 20.0, -30.0, 0.0), (2.5, 10.0, 20.0, 0.0, 30.0),
              (2.0, 10.0, 20.0, -3.0, -4.0), (1.0, 5.0, 4.6, -3.0, -4.0),
              (0.0, 10.0, 20.0, -30.0, 0.0), (-2.0, 10.0, 20.0, -3.0, -4.0),
              (5.0, 99.4, -78.8, -21.6, -45.1)],
    hand=[],
    realistic=lambda rng: _placement_inputs(rng, coordinate, height),
    wide=lambda rng: _placement_inputs(rng, wide, lambda r: abs(wide(r))),
    extreme=lambda rng: _placement_inputs(rng, extreme, extreme),
    finite_only=True,
)


def shift_reading(along=None, across=None, order="along first", stops=None, parts=None):
    """ShiftAnchor with some of its parts read otherwise."""
    def reading(align, h, x, y, dx, dy):
        if (stops or (lambda a: a < 1 or a > 8))(align):
            return texts(x, y)
        v = SimpleNamespace(h=h, dx=dx, dy=dy, L=math.sqrt(dx * dx + dy * dy))
        a, r = (parts or (lambda code: (code % 3, code // 3)))(align)
        p = SimpleNamespace(x=x, y=y)

        def step_along():
            if a in (1, 2):
                (along or _along_rule)(p, v, 0.5 if a == 1 else 1.0)

        def step_across():
            if r in (1, 2):
                (across or _across_rule)(p, v, 0.5 if r == 1 else 1.0)

        if order == "merged":
            if a in (1, 2) and r in (1, 2):
                half_a, half_r = (0.5 if a == 1 else 1.0), (0.5 if r == 1 else 1.0)
                p.x = p.x - (_scaled(v.dx, half_a) - _scaled(divide(h * dy, v.L), half_r))
                p.y = p.y - (_scaled(v.dy, half_a) + _scaled(divide(h * dx, v.L), half_r))
            else:
                step_along()
                step_across()
        elif order == "across first":
            step_across()
            step_along()
        else:
            step_along()
            step_across()
        return texts(p.x, p.y)
    return reading


def _scaled(value, factor):
    return value * 0.5 if factor == 0.5 else value


def _along_rule(p, v, factor):
    p.x = p.x - _scaled(v.dx, factor)
    p.y = p.y - _scaled(v.dy, factor)


def _across_rule(p, v, factor):
    p.x = _scaled(divide(v.h * v.dy, v.L), factor) + p.x
    p.y = p.y - _scaled(divide(v.h * v.dx, v.L), factor)


def _across_by(offset):
    def across(p, v, factor):
        p.x = _scaled(offset(v, v.dy), factor) + p.x
        p.y = p.y - _scaled(offset(v, v.dx), factor)
    return across


def _across_half_first(p, v, factor):
    if factor == 1.0:
        return _across_rule(p, v, factor)
    p.x = divide((v.h * v.dy) * 0.5, v.L) + p.x
    p.y = p.y - divide((v.h * v.dx) * 0.5, v.L)


def _across_doubled_divisor(p, v, factor):
    if factor == 1.0:
        return _across_rule(p, v, factor)
    p.x = divide(v.h * v.dy, v.L * 2) + p.x
    p.y = p.y - divide(v.h * v.dx, v.L * 2)


def _along_by_division(p, v, factor):
    p.x = p.x - (v.dx / 2 if factor == 0.5 else v.dx)
    p.y = p.y - (v.dy / 2 if factor == 0.5 else v.dy)


def _across_commuted(p, v, factor):
    p.x = p.x + _scaled(divide(v.h * v.dy, v.L), factor)
    p.y = p.y + -_scaled(divide(v.h * v.dx, v.L), factor)


def _across_line(half_x=None, whole_y=None):
    """The move across with one of its four lines read otherwise: the x line
    of the half move or the y line of the whole one, as the term it adds to
    x or takes from y."""
    def across(p, v, factor):
        x_term = half_x if factor == 0.5 else None
        y_term = whole_y if factor == 1.0 else None
        p.x = (x_term(v) if x_term else _scaled(divide(v.h * v.dy, v.L), factor)) + p.x
        p.y = p.y - (y_term(v) if y_term else _scaled(divide(v.h * v.dx, v.L), factor))
    return across


def shift_rule(align, h, x, y, dx, dy):
    p = Placement(x, y, dx, dy)
    geometry.shift_anchor(p, h, align)
    return texts(p.x, p.y)


SHIFT_ANCHOR = SimpleNamespace(
    rule=shift_rule,
    alternatives=[
        ("across: (H/L)*dy", shift_reading(across=_across_by(lambda v, c: divide(v.h, v.L) * c))),
        ("across: H*(dy/L)", shift_reading(across=_across_by(lambda v, c: v.h * divide(c, v.L)))),
        ("across, half: ((H*dy)*0.5)/L", shift_reading(across=_across_half_first)),
        ("across, half: (H*dy)/(L*2)", shift_reading(across=_across_doubled_divisor)),
        ("along and across as one move", shift_reading(order="merged")),
        ("across before along", shift_reading(order="across first")),
        ("codes 9 to 15 not stopped", shift_reading(stops=lambda a: a < 1)),
        ("code 8 stopped as well (above 7)", shift_reading(stops=lambda a: a < 1 or a > 7)),
        ("code 1 stopped as well (below 2)", shift_reading(stops=lambda a: a < 2 or a > 8)),
        ("code 0 not stopped (below 0)", shift_reading(stops=lambda a: a < 0 or a > 8)),
        ("code 9 not stopped (above 9)", shift_reading(stops=lambda a: a < 1 or a > 9)),
        ("along and across swapped (a = code div 3, r = code mod 3)",
         shift_reading(parts=lambda code: (code // 3, code % 3))),
        ("along: x - dx/2", shift_reading(along=_along_by_division)),
        ("across: x + ((H*dy)/L)*0.5 and y + -(((H*dx)/L)*0.5)",
         shift_reading(across=_across_commuted)),
        ("across, half, x alone: ((H/L)*dy)*0.5",
         shift_reading(across=_across_line(half_x=lambda v: (divide(v.h, v.L) * v.dy) * 0.5))),
        ("across, half, x alone: (H*(dy/L))*0.5",
         shift_reading(across=_across_line(half_x=lambda v: (v.h * divide(v.dy, v.L)) * 0.5))),
        ("across, half, x alone: ((H*dy)*0.5)/L",
         shift_reading(across=_across_line(half_x=lambda v: divide((v.h * v.dy) * 0.5, v.L)))),
        ("across, half, x alone: (H*dy)/(L*2)",
         shift_reading(across=_across_line(half_x=lambda v: divide(v.h * v.dy, v.L * 2)))),
        ("across, whole, y alone: (H/L)*dx",
         shift_reading(across=_across_line(whole_y=lambda v: divide(v.h, v.L) * v.dx))),
        ("across, whole, y alone: H*(dx/L)",
         shift_reading(across=_across_line(whole_y=lambda v: v.h * divide(v.dx, v.L)))),
    ],
    examples=[(align, 2.0, 10.0, 20.0, 3.0, 4.0) for align in range(16)],
    hand=[(align, h, 0.0, 0.0, dx, dy) for align in (3, 4, 5) for h in (1e-310, 3e-311, 7.5e-309)
          for dx, dy in ((3.0, 4.0), (-7.0, 24.0), (1.0, 1.0))],
    realistic=lambda rng: (rng.randrange(16),) + _placement_inputs(rng, coordinate, height),
    wide=lambda rng: (rng.randrange(16),) + _placement_inputs(rng, wide, lambda r: abs(wide(r))),
    extreme=lambda rng: (rng.randrange(16),) + _placement_inputs(rng, extreme, extreme),
    finite_only=True,
)


def skew_reading(test):
    def reading(x1, y1, x2, y2, dx, dy):
        return test(SimpleNamespace(x1=x1, y1=y1, x2=x2, y2=y2, dx=dx, dy=dy))
    return reading


def _d(r):
    return abs((r.y2 - r.y1) * r.dx) - abs((r.x2 - r.x1) * r.dy)


def _square(value):
    return value * value


def _scaled_d(r):
    lengths = (math.sqrt(_square(r.x2 - r.x1) + _square(r.y2 - r.y1))
               * math.sqrt(_square(r.dx) + _square(r.dy)))
    return divide(_d(r), lengths)


SKEW = SimpleNamespace(
    rule=lambda x1, y1, x2, y2, dx, dy: geometry.is_skew(Placement(0.0, 0.0, dx, dy),
                                                         Reference(x1, y1, x2, y2)),
    alternatives=[
        ("|D| > 0.1 in place of D*D > 0.01", skew_reading(lambda r: abs(_d(r)) > 0.1)),
        ("D > 0.1 (no square)", skew_reading(lambda r: _d(r) > 0.1)),
        ("the cross product (y2-y1)*dx - (x2-x1)*dy in place of D",
         skew_reading(lambda r: _square((r.y2 - r.y1) * r.dx - (r.x2 - r.x1) * r.dy) > 0.01)),
        ("D*D > 0.1", skew_reading(lambda r: _d(r) * _d(r) > 0.1)),
        ("|D| > 0.01", skew_reading(lambda r: abs(_d(r)) > 0.01)),
        ("D divided by the two lengths", skew_reading(lambda r: _square(_scaled_d(r)) > 0.01)),
        ("D*D >= 0.01", skew_reading(lambda r: _d(r) * _d(r) >= 0.01)),
        ("D*D > 0.009999999999999998, the double below 0.01",
         skew_reading(lambda r: _d(r) * _d(r) > 0.009999999999999998)),
        ("|(y1-y2)*dx| - |(x1-x2)*dy|",
         skew_reading(lambda r: _square(abs((r.y1 - r.y2) * r.dx) - abs((r.x1 - r.x2) * r.dy))
                      > 0.01)),
    ],
    examples=[(10.0, 50.0, 110.0, 50.0, -30.0, 0.0), (10.0, 50.0, 110.0, 50.0, -30.0, -10.0),
              (10.0, 10.0, 70.0, 90.0, -30.0, -40.0), (10.0, 10.0, 70.0, 90.0, 30.0, -40.0),
              (0.0, 0.0, 100.0, 1.0, 1000.0, 10.0011), (0.0, 0.0, 100.0, 1.0, 1000.0, 10.001),
              (0.0, 0.0, 0.0, 0.0, 3.0, 4.0)],
    # A vertical reference line of height t and the direction (1, 30) give D = t.
    hand=[(10.0, 0.0, 10.0, t, 1.0, 30.0) for t in next_doubles(0.1, 4) + next_doubles(-0.1, 4)],
    realistic=lambda rng: tuple(coordinate(rng) for _ in range(4))
    + (component(rng), component(rng)),
    wide=lambda rng: tuple(wide(rng) for _ in range(6)),
    extreme=lambda rng: tuple(extreme(rng) for _ in range(6)),
)


def accepts_reading(turn=None, other=None, cv=None):
    """Whether a direction is accepted, with the test direction, the rule of
    other keywords or the rule of cv read otherwise."""
    def reading(mode, keyword, dx, dy):
        a, b = (dx, dy) if mode == b"/G1" else (turn or (lambda dx, dy: (dy * -1.0, dx)))(dx, dy)
        if keyword == b"cv":
            return (cv or (lambda a, b: b < 0 or (b == 0 and a > 0)))(a, b)
        return (other or (lambda a, b: a > 0 or (a == 0 and b > 0)))(a, b)
    return reading


ACCEPTS = SimpleNamespace(
    rule=geometry.accepts,
    alternatives=[
        ("A >= 0 in place of A > 0",
         accepts_reading(other=lambda a, b: a >= 0 or (a == 0 and b > 0))),
        ("at A = 0, B >= 0 in place of B > 0",
         accepts_reading(other=lambda a, b: a > 0 or (a == 0 and b >= 0))),
        ("at A = 0, B < 0 (the tie the other way)",
         accepts_reading(other=lambda a, b: a > 0 or (a == 0 and b < 0))),
        ("cv: B <= 0 in place of B < 0",
         accepts_reading(cv=lambda a, b: b <= 0 or (b == 0 and a > 0))),
        ("cv: at B = 0, A >= 0 in place of A > 0",
         accepts_reading(cv=lambda a, b: b < 0 or (b == 0 and a >= 0))),
        ("cv: at B = 0, A < 0 (the tie the other way)",
         accepts_reading(cv=lambda a, b: b < 0 or (b == 0 and a < 0))),
        ("/G2 turns the other way: A = dy, B = -dx",
         accepts_reading(turn=lambda dx, dy: (dy, -dx))),
        ("cv: B >= 0 in place of B = 0 at the tie",
         accepts_reading(cv=lambda a, b: b < 0 or (b >= 0 and a > 0))),
        ("cv decided like the other keywords",
         accepts_reading(cv=lambda a, b: a > 0 or (a == 0 and b > 0))),
    ],
    examples=[(mode, keyword, dx, dy) for mode in (b"/G1", b"/G2") for keyword in (b"ch", b"cv")
              for dx, dy in ((30.0, 0.0), (0.0, 30.0), (-30.0, 0.0), (0.0, -30.0), (0.0, 0.0))],
    hand=[],
    realistic=lambda rng: (rng.choice((b"/G1", b"/G2")), rng.choice((b"ch", b"cv", b"cs", b"ct")),
                           component(rng), component(rng)),
)
ACCEPTS.wide = ACCEPTS.realistic
ACCEPTS.extreme = ACCEPTS.realistic


def _record_sign_rule(dx, dy):
    return geometry.record_sign(Placement(0.0, 0.0, dx, dy))


def _reference_sign_rule(r):
    return geometry.reference_sign(Reference(r.x1, r.y1, r.x2, r.y2))


def mirror_reading(x_of=None, y_of=None, u_of=None, v_of=None, unit=None, length=None,
                   record_sign=None, reference_sign=None, w_of=None, offsets=None):
    """The mirrored point with some of its parts read otherwise."""
    def reading(h, x1, y1, x2, y2, x, y, dx, dy):
        r = SimpleNamespace(x1=x1, y1=y1, x2=x2, y2=y2, h=h)
        r.px, r.py = (offsets or (lambda x, y, x1, y1: (x - x1, y - y1)))(x, y, x1, y1)
        r.Dy, r.Dx = y2 - y1, x2 - x1
        r.L = (length or (lambda r: math.sqrt(r.Dx * r.Dx + r.Dy * r.Dy)))(r)
        r.ex, r.ey = (unit or (lambda r: (divide(r.Dx, r.L), divide(r.Dy, r.L))))(r)
        r.u = (u_of or (lambda r: r.ex * r.px + r.ey * r.py))(r)
        r.v = (v_of or (lambda r: r.ex * r.py - r.ey * r.px))(r)
        signs = ((record_sign or _record_sign_rule)(dx, dy)
                 * (reference_sign or _reference_sign_rule)(r))
        r.s = float(signs)
        r.w = (w_of or (lambda r: (-r.v) - (r.s * r.h)))(r)
        new_x = (x_of or (lambda r: (r.u * r.ex - r.w * r.ey) + r.x1))(r)
        new_y = (y_of or (lambda r: (r.ex * r.w + r.u * r.ey) + r.y1))(r)
        return texts(new_x, new_y)
    return reading


def mirror_rule(h, x1, y1, x2, y2, x, y, dx, dy):
    return texts(*geometry.mirror_point(Placement(x, y, dx, dy), Reference(x1, y1, x2, y2), h))


def _reference_inputs(rng, value):
    while True:
        reference = tuple(value(rng) for _ in range(4))
        if reference[:2] != reference[2:]:
            return reference


MIRROR = SimpleNamespace(
    rule=mirror_rule,
    alternatives=[
        ("x' = (u*ex + x1) - w*ey",
         mirror_reading(x_of=lambda r: (r.u * r.ex + r.x1) - r.w * r.ey)),
        ("x' = u*ex + (x1 - w*ey)",
         mirror_reading(x_of=lambda r: r.u * r.ex + (r.x1 - r.w * r.ey))),
        ("y' = (ex*w + y1) + u*ey",
         mirror_reading(y_of=lambda r: (r.ex * r.w + r.y1) + r.u * r.ey)),
        ("y' = ex*w + (u*ey + y1)",
         mirror_reading(y_of=lambda r: r.ex * r.w + (r.u * r.ey + r.y1))),
        ("u = (Dx*px + Dy*py)/L",
         mirror_reading(u_of=lambda r: divide(r.Dx * r.px + r.Dy * r.py, r.L))),
        ("v = (Dx*py - Dy*px)/L",
         mirror_reading(v_of=lambda r: divide(r.Dx * r.py - r.Dy * r.px, r.L))),
        ("ex, ey = Dx*(1/L), Dy*(1/L)",
         mirror_reading(unit=lambda r: (r.Dx * divide(1.0, r.L), r.Dy * divide(1.0, r.L)))),
        ("L = hypot(Dx, Dy)", mirror_reading(length=lambda r: math.hypot(r.Dx, r.Dy))),
        ("u = fma(ex, px, ey*py)", mirror_reading(u_of=lambda r: fma(r.ex, r.px, r.ey * r.py))),
        ("v = fma(ex, py, -(ey*px))",
         mirror_reading(v_of=lambda r: fma(r.ex, r.py, -(r.ey * r.px)))),
        ("x' = fma(u, ex, -(w*ey)) + x1",
         mirror_reading(x_of=lambda r: fma(r.u, r.ex, -(r.w * r.ey)) + r.x1)),
        ("y' = fma(ex, w, u*ey) + y1",
         mirror_reading(y_of=lambda r: fma(r.ex, r.w, r.u * r.ey) + r.y1)),
        ("record sign -1 for dx <= 0",
         mirror_reading(record_sign=lambda dx, dy: -1 if dx <= 0 else 1)),
        ("record sign of a zero direction -1 (dy <= 0)",
         mirror_reading(record_sign=lambda dx, dy: -1 if dx < 0 or (dx == 0 and dy <= 0) else 1)),
        ("reference sign -1 for x2 - x1 <= 0",
         mirror_reading(reference_sign=lambda r: -1 if r.x2 - r.x1 <= 0 else 1)),
        ("reference sign of a vertical line -1 for y2 - y1 <= 0",
         mirror_reading(reference_sign=lambda r: -1 if r.x2 - r.x1 < 0 or
                        (r.x2 == r.x1 and r.y2 - r.y1 <= 0) else 1)),
        ("w = -(v + s*H)", mirror_reading(w_of=lambda r: -(r.v + r.s * r.h))),
        ("x' = x1 + (u*ex - w*ey)",
         mirror_reading(x_of=lambda r: r.x1 + (r.u * r.ex - r.w * r.ey))),
        ("px = -(x1 - x), py = -(y1 - y)",
         mirror_reading(offsets=lambda x, y, x1, y1: (-(x1 - x), -(y1 - y)))),
    ],
    examples=[(2.5, 10.0, 50.0, 110.0, 50.0, 80.0, 40.0, -30.0, 0.0),
              (2.5, 110.0, 50.0, 10.0, 50.0, 80.0, 40.0, -30.0, 0.0),
              (2.5, 10.0, 50.0, 110.0, 50.0, 80.0, 50.0, -30.0, 0.0),
              (2.5, 10.0, 10.0, 70.0, 90.0, 60.0, 40.0, -30.0, -40.0),
              (2.5, 10.0, 10.0, 70.0, 90.0, 20.0, 60.0, -30.0, -40.0),
              (2.5, 50.0, 10.0, 50.0, 110.0, 40.0, 80.0, 0.0, 30.0),
              (2.5, 50.0, 10.0, 50.0, 110.0, 40.0, 80.0, 0.0, 0.0)],
    hand=[(2.5, 50.0, 10.0, 50.0, 110.0, 40.0, 80.0, 0.0, 0.0)],
    realistic=lambda rng: (height(rng),) + _reference_inputs(rng, coordinate)
    + (coordinate(rng), coordinate(rng), component(rng), component(rng)),
    wide=lambda rng: (abs(wide(rng)),) + _reference_inputs(rng, wide)
    + tuple(wide(rng) for _ in range(4)),
    extreme=lambda rng: tuple(extreme(rng) for _ in range(9)),
    finite_only=True,
)


def sub_mode_reading(early=None, my_of=None, mx_of=None, near_y=None, near_x=None, choose=None,
                     skew_overrides=True):
    """The sub-mode choice of /G1 and /G2 with some of its parts read otherwise."""
    def reading(mode, x1, y1, x2, y2, x, y, dx, dy):
        g1 = mode == b"/G1"
        stays = (early or {}).get(mode) or (
            (lambda dx, dy: dx > 0 or (dx == 0 and dy > 0)) if g1 else
            (lambda dx, dy: dy < 0 or (dy == 0 and dx > 0)))
        if stays(dx, dy):
            return ""
        v = SimpleNamespace(x1=x1, y1=y1, x2=x2, y2=y2, x=x, y=y, dx=dx, dy=dy)
        rule_near = lambda m: 0.0 if abs(m) < 1e-7 else m  # noqa: E731
        my_rule = lambda v: (v.dy * 0.5 + v.y) - (v.y2 + v.y1) * 0.5  # noqa: E731
        mx_rule = lambda v: (v.dx * 0.5 + v.x) - (v.x1 + v.x2) * 0.5  # noqa: E731
        my = (near_y or rule_near)((my_of or my_rule)(v))
        mx = (near_x or rule_near)((mx_of or mx_rule)(v))
        rule_choice = ((lambda my, mx: my > 0 or (my == 0 and mx < 0)) if g1 else
                       (lambda my, mx: mx > 0 or (mx == 0 and my > 0)))
        chosen = "/M1" if ((choose or {}).get(mode) or rule_choice)(my, mx) else "/M2"
        skew = geometry.is_skew(Placement(x, y, dx, dy), Reference(x1, y1, x2, y2))
        return "/M1" if skew and skew_overrides else chosen
    return reading


def sub_mode_rule(mode, x1, y1, x2, y2, x, y, dx, dy):
    return geometry.choose_sub_mode(mode, Placement(x, y, dx, dy), Reference(x1, y1, x2, y2))


def _sub_mode_inputs(rng, value):
    return ((rng.choice((b"/G1", b"/G2")),) + _reference_inputs(rng, value)
            + (value(rng), value(rng), component(rng) if value is coordinate else value(rng),
               component(rng) if value is coordinate else value(rng)))


def _near_tolerance(rng):
    """A record parallel to its reference line (so not skew) whose midpoint
    difference in y under /G1 (or in x under /G2, where each decides first)
    lies within a few doubles of the tolerance, so that regroupings can fall
    on either side of it."""
    _, x1, y1, x2, y2, x, y, _, _ = _sub_mode_inputs(rng, coordinate)
    scale = rng.choice((0.5, 1.0, 2.0))
    dx, dy = (x2 - x1) * scale, (y2 - y1) * scale
    target = rng.choice((1e-7, -1e-7))
    if rng.random() < 0.5:
        mode = b"/G1"
        if dx > 0 or (dx == 0 and dy > 0):
            dx, dy = -dx, -dy
        y = rng.choice(next_doubles(((y2 + y1) * 0.5 - dy * 0.5) + target, 3))
    else:
        mode = b"/G2"
        if dy < 0 or (dy == 0 and dx > 0):
            dx, dy = -dx, -dy
        x = rng.choice(next_doubles(((x1 + x2) * 0.5 - dx * 0.5) + target, 3))
    return mode, x1, y1, x2, y2, x, y, dx, dy


_HUGE = 1e308
SUB_MODE = SimpleNamespace(
    rule=sub_mode_rule,
    alternatives=[
        ("(y2 + y1)*0.5 as y1*0.5 + y2*0.5",
         sub_mode_reading(my_of=lambda v: (v.dy * 0.5 + v.y) - (v.y1 * 0.5 + v.y2 * 0.5))),
        ("(x1 + x2)*0.5 as x1*0.5 + x2*0.5",
         sub_mode_reading(mx_of=lambda v: (v.dx * 0.5 + v.x) - (v.x1 * 0.5 + v.x2 * 0.5))),
        ("my = dy*0.5 + (y - (y2 + y1)*0.5)",
         sub_mode_reading(my_of=lambda v: v.dy * 0.5 + (v.y - (v.y2 + v.y1) * 0.5))),
        ("mx = dx*0.5 + (x - (x1 + x2)*0.5)",
         sub_mode_reading(mx_of=lambda v: v.dx * 0.5 + (v.x - (v.x1 + v.x2) * 0.5))),
        ("my = (y - (y2 + y1)*0.5) + dy*0.5",
         sub_mode_reading(my_of=lambda v: (v.y - (v.y2 + v.y1) * 0.5) + v.dy * 0.5)),
        ("mx = ((dx + x*2) - (x1 + x2))*0.5",
         sub_mode_reading(mx_of=lambda v: ((v.dx + v.x * 2) - (v.x1 + v.x2)) * 0.5)),
        ("my = ((dy + y*2) - (y2 + y1))*0.5",
         sub_mode_reading(my_of=lambda v: ((v.dy + v.y * 2) - (v.y2 + v.y1)) * 0.5)),
        ("|my| <= 1e-7 counts as 0",
         sub_mode_reading(near_y=lambda m: 0.0 if abs(m) <= 1e-7 else m)),
        ("|mx| <= 1e-7 counts as 0",
         sub_mode_reading(near_x=lambda m: 0.0 if abs(m) <= 1e-7 else m)),
        ("no tolerance on my", sub_mode_reading(near_y=lambda m: m)),
        ("no tolerance on mx", sub_mode_reading(near_x=lambda m: m)),
        ("tolerance 1e-6", sub_mode_reading(near_y=lambda m: 0.0 if abs(m) < 1e-6 else m,
                                            near_x=lambda m: 0.0 if abs(m) < 1e-6 else m)),
        ("tolerance 1e-8", sub_mode_reading(near_y=lambda m: 0.0 if abs(m) < 1e-8 else m,
                                            near_x=lambda m: 0.0 if abs(m) < 1e-8 else m)),
        ("/G1: my >= 0 gives /M1",
         sub_mode_reading(choose={b"/G1": lambda my, mx: my >= 0 or (my == 0 and mx < 0)})),
        ("/G1: at my = 0, mx > 0 gives /M1 (the tie the other way)",
         sub_mode_reading(choose={b"/G1": lambda my, mx: my > 0 or (my == 0 and mx > 0)})),
        ("/G1: at my = 0, mx <= 0 gives /M1",
         sub_mode_reading(choose={b"/G1": lambda my, mx: my > 0 or (my == 0 and mx <= 0)})),
        ("/G2: mx >= 0 gives /M1",
         sub_mode_reading(choose={b"/G2": lambda my, mx: mx >= 0 or (mx == 0 and my > 0)})),
        ("/G2: at mx = 0, my < 0 gives /M1 (the tie the other way)",
         sub_mode_reading(choose={b"/G2": lambda my, mx: mx > 0 or (mx == 0 and my < 0)})),
        ("/G2: at mx = 0, my >= 0 gives /M1",
         sub_mode_reading(choose={b"/G2": lambda my, mx: mx > 0 or (mx == 0 and my >= 0)})),
        ("a skew direction does not override", sub_mode_reading(skew_overrides=False)),
        ("/G1 stays for dx >= 0", sub_mode_reading(early={b"/G1": lambda dx, dy: dx >= 0})),
        ("/G1 stays at dx = 0 for dy >= 0",
         sub_mode_reading(early={b"/G1": lambda dx, dy: dx > 0 or (dx == 0 and dy >= 0)})),
        ("/G2 stays for dy <= 0", sub_mode_reading(early={b"/G2": lambda dx, dy: dy <= 0})),
        ("/G2 stays at dy = 0 for dx >= 0",
         sub_mode_reading(early={b"/G2": lambda dx, dy: dy < 0 or (dy == 0 and dx >= 0)})),
        ("(y1 + y2)*0.5 and dy/2 + y",
         sub_mode_reading(my_of=lambda v: (v.dy / 2 + v.y) - (v.y1 + v.y2) * 0.5)),
    ],
    examples=[(b"/G1", 10.0, 50.0, 110.0, 50.0) + record for record in (
        (20.0, 60.0, 30.0, 0.0), (80.0, 60.0, -30.0, 0.0), (80.0, 40.0, -30.0, 0.0),
        (80.0, 40.0, -30.0, -10.0), (80.0, 50.0, -30.0, 0.0), (40.0, 50.0, -30.0, 0.0))]
    + [(b"/G1", 10.0, 10.0, 70.0, 90.0, 60.0, 40.0, -30.0, -40.0)]
    + [(b"/G2", 50.0, 10.0, 50.0, 110.0) + record for record in (
        (60.0, 80.0, 0.0, -30.0), (40.0, 80.0, 0.0, 30.0), (50.0, 80.0, 0.0, 30.0))],
    hand=[
        # Midpoint differences at the tolerance: the reference line lies at -1e-7
        # or -5e-8 below a record at y = 0, or beside one at x = 0.
        (b"/G1", 0.0, -1e-7, 100.0, -1e-7, 80.0, 0.0, -30.0, 0.0),
        (b"/G1", 0.0, -5e-8, 100.0, -5e-8, 80.0, 0.0, -30.0, 0.0),
        (b"/G1", 0.0, 0.0, 1e-7, 100.0, 0.0, 65.0, 0.0, -30.0),
        (b"/G1", 0.0, 0.0, 2e-7, 100.0, 0.0, 65.0, 0.0, -30.0),
        (b"/G2", -1e-7, 0.0, -1e-7, 100.0, 0.0, 20.0, 0.0, 30.0),
        (b"/G2", -5e-8, 0.0, -5e-8, 100.0, 0.0, 20.0, 0.0, 30.0),
        (b"/G2", 0.0, 0.0, 100.0, -1e-7, 65.0, 0.0, 30.0, 0.0),
        # Ties: both differences 0.
        (b"/G1", 10.0, 50.0, 110.0, 50.0, 75.0, 50.0, -30.0, 0.0),
        (b"/G2", 50.0, 10.0, 50.0, 110.0, 50.0, 45.0, 0.0, 30.0),
        # Midpoints whose sums overflow.
        (b"/G1", 0.0, _HUGE, 100.0, _HUGE, 50.0, 1.5e308, -30.0, 0.0),
        (b"/G2", _HUGE, 0.0, _HUGE, 100.0, 1.5e308, 50.0, 0.0, 30.0),
        (b"/G1", 0.0, 0.0, 0.0, 1.2e308, 0.0, _HUGE, 0.0, -_HUGE),
        (b"/G2", 0.0, 0.0, 1.2e308, 0.0, _HUGE, 0.0, -_HUGE, 0.0),
    ],
    realistic=lambda rng: (_near_tolerance(rng) if rng.random() < 0.5
                           else _sub_mode_inputs(rng, coordinate)),
    wide=lambda rng: _sub_mode_inputs(rng, wide),
    extreme=lambda rng: _sub_mode_inputs(rng, extreme),
)


# ---------------------------------------------------------------------------
# The two record rewrites. Their readings change the order of the steps, the
# text kept, or what is written for numbers that are not finite.

def _settings(mode, h, align=0, sub_mode=""):
    s = Settings(mode, sub_mode)
    s.scale[0] = 1
    s.height[0] = h
    s.align = align
    return s


def _line(keyword, numbers, rest):
    return b" ".join([keyword] + [format_number(n).encode() for n in numbers]) + b" " + rest


def flip_record_reading(second_shift_negated=False, shifts=(True, True), first_word=False,
                        write_non_finite=False, snap_point=True):
    def reading(mode, h, align, line):
        fields = Fields(line)
        p = geometry.read_placement(fields)
        if not snap_point:
            p.x, p.y = read_number(fields[1]), read_number(fields[2])
        if geometry.accepts(mode, fields[0], p.dx, p.dy):
            return line
        if align != 0 and shifts[0]:
            geometry.shift_anchor(p, h, align)
        geometry.flip_placement(p, h)
        if align != 0 and shifts[1]:
            if second_shift_negated:
                q = Placement(p.x, p.y, -p.dx, -p.dy)
                geometry.shift_anchor(q, h, align)
                p.x, p.y = q.x, q.y
            else:
                geometry.shift_anchor(p, h, align)
        numbers = (p.x, p.y, -p.dx, -p.dy)
        if not write_non_finite and not all(map(math.isfinite, numbers)):
            return line
        return _line(fields[0], numbers, fields[5] if first_word else fields.rest_from(5))
    return reading


def _flip_record_inputs(rng):
    keyword = rng.choice((b"ch", b"cv", b"cs", b"ct", b"ck", b"cp", b"cz", b"c2"))
    numbers = [coordinate(rng), coordinate(rng), component(rng), component(rng)]
    if rng.random() < 0.2:
        numbers[rng.randrange(4)] = rng.choice((0.2, -0.3, 0.0))
    text = rng.choice((b"ABC", b"HELLO WORLD", b"", b"A  B ", b"\x82\xa0"))
    line = b" ".join([keyword] + [repr(n).encode() for n in numbers] + ([text] if text else []))
    return rng.choice((b"/G1", b"/G2")), height(rng), rng.randrange(16), line


FLIP_RECORD = SimpleNamespace(
    rule=lambda mode, h, align, line: flip_text_record(line, _settings(mode, h, align)),
    alternatives=[
        ("the second shift with the negated direction",
         flip_record_reading(second_shift_negated=True)),
        ("no shift before the flip", flip_record_reading(shifts=(False, True))),
        ("no shift after the flip", flip_record_reading(shifts=(True, False))),
        ("the text cut to its first word", flip_record_reading(first_word=True)),
        ("numbers that are not finite written", flip_record_reading(write_non_finite=True)),
        ("the point not snapped", flip_record_reading(snap_point=False)),
    ],
    examples=[
        (b"/G1", 2.5, 0, b"ch 10 20 30 0 ABC"), (b"/G1", 2.5, 0, b"ch 10 20 -30 0 ABC"),
        (b"/G1", 2.5, 4, b"ch 10 20 -30 0 ABC"), (b"/G1", 2.0, 0, b"ch 10 20 -3 -4 ABC"),
        (b"/G1", 2.0, 9, b"ch 10 20 -3 -4 ABC")]
    + [(b"/G1", 2.0, align, b"ch 10 20 -3 -4 ABC") for align in (1, 2, 3, 5, 6, 7, 8)]
    + [(b"/G1", 2.5, 0, b"ct 10 20 -30 10 ABC"), (b"/G2", 2.5, 0, b"ch 10 20 0 30 ABC"),
       (b"/G2", 2.5, 0, b"ch 10 20 0 -30 ABC"), (b"/G1", 2.5, 0, b"cv 10 20 0 -30 ABC"),
       (b"/G1", 2.5, 0, b"cv 10 20 0 30 ABC"), (b"/G2", 2.5, 0, b"cv 10 20 -30 0 ABC"),
       (b"/G2", 2.5, 0, b"cv 10 20 30 0 ABC"), (b"/G1", 2.5, 0, b"cs 10 20 -30 0 ABC"),
       (b"/G1", 2.5, 0, b"ch 0.2 20 -30 0.3 ABC"), (b"/G1", 1.0, 0, b"ch 5 4.6 -3 -4 T"),
       (b"/G1", 2.5, 0, b"ch 10 20 -30 0 HELLO WORLD"), (b"/G1", 2.5, 0, b"ch 10 20 -30 0"),
       (b"/G1", 2.5, 0, b"ch  10 20   -30 0 ABC  DEF  "),
       (b"/G1", 2.5, 0, b"ch 10 20 30 0.2 HELLO WORLD"), (b"/G1", 2.5, 0, b"ch 10 20 0 0 ZERO"),
       (b"/G1", 2.5, 0, b"ch 10 20"), (b"/G1", 2.5, 0, b"ch 1e999 20 -30 0 INF"),
       (b"/G1", 2.5, 0, b"ch 1 2 -1e200 0 BIG"),
       (b"/G1", 5.0, 0, b"ch 99.4 -78.8 -21.6 -45.1 T"),
       (b"/G1", 5.0, 8, b"ch -22.2 -37.5 -20.3 45.8 T")],
    hand=[],
    realistic=_flip_record_inputs,
)
FLIP_RECORD.wide = FLIP_RECORD.realistic
FLIP_RECORD.extreme = FLIP_RECORD.realistic


def place_record_reading(turn_first=False, m3_negated=False, snap_reference=False,
                         choose_always=False, write_non_finite=False, first_word=False):
    def reading(mode, sub_mode, h, reference_line, line):
        s = _settings(mode, h, sub_mode=sub_mode)
        ref_fields = Fields(reference_line)
        reference = geometry.read_reference(ref_fields)
        if snap_reference:
            reference = Reference(*(geometry.snap(read_number(ref_fields[n])) for n in range(4)))
        fields = Fields(line)
        p = geometry.read_placement(fields)
        if mode in (b"/G1", b"/G2") or choose_always:
            choosing = mode if mode in (b"/G1", b"/G2") else b"/G1"
            chosen = geometry.choose_sub_mode(choosing, p, reference)
            if not chosen:
                return line, s.sub_mode
            s.sub_mode = chosen
        rest = fields[5] if first_word else fields.rest_from(5)

        def written(keyword, numbers):
            if not write_non_finite and not all(map(math.isfinite, numbers)):
                return line, s.sub_mode
            return _line(keyword, numbers, rest), s.sub_mode

        if s.sub_mode == "/M1":
            geometry.flip_placement(p, h)
            return written(fields[0], (p.x, p.y, -p.dx, -p.dy))
        if s.sub_mode not in ("/M2", "/M3"):
            return line, s.sub_mode
        if s.sub_mode == "/M2" and turn_first:
            geometry.flip_placement(p, h)
        x, y = geometry.mirror_point(p, reference, h)
        if s.sub_mode == "/M3":
            return written(b"cs", (x, y, -p.dx, -p.dy) if m3_negated else (x, y, p.dx, p.dy))
        p.x, p.y = x, y
        if not turn_first:
            geometry.flip_placement(p, h)
        return written(fields[0], (p.x, p.y, -p.dx, -p.dy))
    return reading


def place_rule(mode, sub_mode, h, reference_line, line):
    s = _settings(mode, h, sub_mode=sub_mode)
    return place_by_reference(reference_line, line, s), s.sub_mode


def _place_record_inputs(rng):
    mode, sub_mode = rng.choice(((b"/G1", ""), (b"/G2", ""), (b"/G3", "/M1"), (b"/G3", "/M2"),
                                 (b"/G3", "/M3"), (b"/G3", ""), (b"/G1", "/M2")))
    reference = _reference_inputs(rng, coordinate)
    if rng.random() < 0.1:
        reference = (reference[0], reference[1], reference[0], reference[1])
    numbers = [coordinate(rng), coordinate(rng), component(rng), component(rng)]
    text = rng.choice((b"ABC", b"HELLO WORLD", b"", b"A  B "))
    line = b" ".join([b"cs"] + [repr(n).encode() for n in numbers] + ([text] if text else []))
    return mode, sub_mode, height(rng), b" ".join(repr(n).encode() for n in reference), line


PLACE_RECORD = SimpleNamespace(
    rule=place_rule,
    alternatives=[
        ("/M2 turns first, then mirrors", place_record_reading(turn_first=True)),
        ("/M3 writes the direction negated", place_record_reading(m3_negated=True)),
        ("the reference line snapped like a record", place_record_reading(snap_reference=True)),
        ("every mode chooses the sub-mode as /G1 does", place_record_reading(choose_always=True)),
        ("numbers that are not finite written", place_record_reading(write_non_finite=True)),
        ("the text cut to its first word", place_record_reading(first_word=True)),
    ],
    examples=[(b"/G1", "", 2.5, b"10 50 110 50", b"cs " + record) for record in (
        b"20 60 30 0 ABC", b"80 60 -30 0 ABC", b"80 40 -30 0 ABC", b"80 40 -30 -10 ABC",
        b"80 50 -30 0 ABC", b"40 50 -30 0 ABC")]
    + [(b"/G1", "", 2.5, b"10 10 70 90", b"cs 60 40 -30 -40 ABC"),
       (b"/G1", "", 2.5, b"10 10 70 90", b"cs 20 60 -30 -40 ABC"),
       (b"/G2", "", 2.5, b"50 10 50 110", b"cs 60 80 0 -30 ABC"),
       (b"/G2", "", 2.5, b"50 10 50 110", b"cs 40 80 0 30 ABC"),
       (b"/G2", "", 2.5, b"50 10 50 110", b"cs 50 80 0 30 ABC"),
       (b"/G3", "/M3", 2.5, b"10 50 110 50", b"cs 80 40 -30 0 ABC"),
       (b"/G3", "/M3", 2.5, b"110 50 10 50", b"cs 80 40 -30 0 ABC"),
       (b"/G3", "/M2", 2.5, b"10 50 110 50", b"cs 20 40 30 0"),
       (b"/G3", "/M1", 2.5, b"10 50 110 50", b"cs 0.3 40 30 0.2 ABC DEF"),
       (b"/G3", "", 2.5, b"10 50 110 50", b"cs 80 40 -30 0 ABC"),
       (b"/G1", "/M2", 2.5, b"10 50 110 50", b"cs 20 60 30 0 ABC"),
       (b"/G3", "/M2", 2.5, b"10 50 10 50", b"cs 80 40 -30 0 ZERO LENGTH"),
       (b"/G3", "/M3", 2.5, b"", b"cs 80 40 -30 0 NO REFERENCE"),
       (b"/G3", "/M3", 2.5, b"10 50 110 50", b"cs 80 40 0 0 ZERO"),
       (b"/G3", "/M1", 2.5, b"10 50 110 50", b"cs 80 40 0 0 ZERO")],
    hand=[],
    realistic=_place_record_inputs,
)
PLACE_RECORD.wide = PLACE_RECORD.realistic
PLACE_RECORD.extreme = PLACE_RECORD.realistic


# ---------------------------------------------------------------------------
# Readings that no input can tell from the rule, with the reason. The search
# runs on them too and stops the generator if it finds an input after all.

NO_ROW = {
    ("kSnapRows", "|v| >= sqrt(0.1) with sqrt(0.1) rounded to a double"):
        "squaring is monotonic and 0.31622776601683794, the double nearest sqrt(0.1), is the "
        "least double whose square rounds to 0.1 or more: the double below it squares to "
        "0.09999999999999996",
    ("kSnapRows", "v*v >= 0.09999999999999999, the double below 0.1"):
        "no double's square lies between the two: the greatest square below 0.1 is "
        "0.09999999999999996, that of the double below 0.31622776601683794",
    ("kSnapRows", "a negative value below the threshold snapped to -0"):
        "no printed number can show it: a zero prints 0 whatever its sign, every comparison "
        "takes -0 as 0, and the only divisors are lengths, square roots of sums of squares",
    ("kNumberOutputRows", "the 17-digit rounding ties to even"):
        "the two differ only on a tie at the 18th digit with an even 17th digit, so by 1 in the "
        "17th; the 15-digit rounding then differs only if digits 16 and 17 were 49 and became "
        "50, which needs an odd 17th digit",
    ("kFlipPlacementRows", "(x + dx) - k*dy"): "IEEE addition is commutative",
    ("kFlipPlacementRows", "(y + k*dx) + dy"): "IEEE addition is commutative",
    ("kFlipPlacementRows", "L = sqrt(dy*dy + dx*dx)"): "IEEE addition is commutative",
    ("kShiftAnchorRows", "code 0 not stopped (below 0)"):
        "code 0 names the base corner itself: 0 mod 3 and 0 div 3 are both 0, neither move",
    ("kShiftAnchorRows", "code 9 not stopped (above 9)"):
        "9 mod 3 is 0 and 9 div 3 is 3, a part that moves nothing: the point stays",
    ("kShiftAnchorRows", "along: x - dx/2"):
        "x*0.5 and x/2 are the same exact value, so the same rounded one",
    ("kShiftAnchorRows", "across: x + ((H*dy)/L)*0.5 and y + -(((H*dx)/L)*0.5)"):
        "IEEE addition is commutative, and a - b is a + (-b)",
    ("kSkewRows", "D*D >= 0.01"):
        "no double D has D*D = 0.01: 0.09999999999999999 squares to 0.009999999999999998 and "
        "0.1 to 0.010000000000000002, and squaring is monotonic",
    ("kSkewRows", "D*D > 0.009999999999999998, the double below 0.01"):
        "no double D has D*D between the two: 0.09999999999999999 squares to "
        "0.009999999999999998 itself and 0.1 to 0.010000000000000002",
    ("kSkewRows", "|(y1-y2)*dx| - |(x1-x2)*dy|"):
        "y1 - y2 is exactly -(y2 - y1), and the absolute value drops the sign",
    ("kMirrorRows", "reference sign of a vertical line -1 for y2 - y1 <= 0"):
        "the two differ only for a reference line of length 0, whose mirrored point is not "
        "finite either way (a record placed against it is copied unchanged)",
    ("kMirrorRows", "w = -(v + s*H)"):
        "rounding to nearest is symmetric: -(a + b) is exactly (-a) - b",
    ("kMirrorRows", "x' = x1 + (u*ex - w*ey)"): "IEEE addition is commutative",
    ("kMirrorRows", "px = -(x1 - x), py = -(y1 - y)"):
        "x1 - x is exactly -(x - x1)",
    ("kSubModeRows", "(y1 + y2)*0.5 and dy/2 + y"):
        "IEEE addition is commutative and dy*0.5 is dy/2 exactly",
}


# ---------------------------------------------------------------------------
# The header.

def c_string(text):
    if isinstance(text, str):
        text = text.encode()
    out = []
    for byte in text:
        if byte in (0x22, 0x5C):
            out.append("\\" + chr(byte))
        elif 0x20 <= byte < 0x7F:
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def c_double(value):
    if math.isnan(value):
        return "FromBits(0x%016XULL)" % bits(value)
    if math.isinf(value):
        return "Infinity()" if value > 0 else "-Infinity()"
    return repr(value)


def c_bool(value):
    return "true" if value else "false"


FORMULAS = [
    ("kReadNumberRows", "ReadNumberRow", "const char* text; double value;", READ_NUMBER,
     lambda i, o: [c_string(i[0]), c_double(from_bits(o))]),
    ("kSnapRows", "SnapRow", "const char* text; double value;", SNAP,
     lambda i, o: [c_string(i[0]), c_double(o)]),
    ("kNumberOutputRows", "NumberOutputRow", "double value; const char* text;", NUMBER_OUTPUT,
     lambda i, o: [c_double(i[0]), c_string(o)]),
    ("kFlipPlacementRows", "FlipPlacementRow",
     "double h, x, y, dx, dy; const char* x_after; const char* y_after;", FLIP_PLACEMENT,
     lambda i, o: [c_double(v) for v in i] + [c_string(t) for t in o]),
    ("kShiftAnchorRows", "ShiftAnchorRow",
     "int align; double h, x, y, dx, dy; const char* x_after; const char* y_after;", SHIFT_ANCHOR,
     lambda i, o: [str(i[0])] + [c_double(v) for v in i[1:]] + [c_string(t) for t in o]),
    ("kSkewRows", "SkewRow", "double x1, y1, x2, y2, dx, dy; bool skew;", SKEW,
     lambda i, o: [c_double(v) for v in i] + [c_bool(o)]),
    ("kAcceptsRows", "AcceptsRow",
     "const char* mode; const char* keyword; double dx, dy; bool accepted;", ACCEPTS,
     lambda i, o: [c_string(i[0]), c_string(i[1]), c_double(i[2]), c_double(i[3]), c_bool(o)]),
    ("kMirrorRows", "MirrorRow",
     "double h; double x1, y1, x2, y2, x, y, dx, dy; const char* x_after; const char* y_after;",
     MIRROR,
     lambda i, o: [c_double(v) for v in i] + [c_string(t) for t in o]),
    ("kSubModeRows", "SubModeRow",
     "const char* mode; double x1, y1, x2, y2, x, y, dx, dy; const char* chosen;", SUB_MODE,
     lambda i, o: [c_string(i[0])] + [c_double(v) for v in i[1:]] + [c_string(o)]),
    ("kFlipRecordRows", "FlipRecordRow",
     "const char* mode; double h; int align; const char* line; const char* written;", FLIP_RECORD,
     lambda i, o: [c_string(i[0]), c_double(i[1]), str(i[2]), c_string(i[3]), c_string(o)]),
    ("kPlaceRecordRows", "PlaceRecordRow",
     "const char* mode; const char* sub_mode_before; double h; const char* reference; "
     "const char* record; const char* written; const char* sub_mode_after;", PLACE_RECORD,
     lambda i, o: [c_string(i[0]), c_string(i[1]), c_double(i[2]), c_string(i[3]), c_string(i[4]),
                   c_string(o[0]), c_string(o[1])]),
]

PREAMBLE = """\
// Rows that pin every printed digit of the conversion's formulas. Written by
// tests/model/rows.py from the reference model in tests/model/: do not edit;
// `cmake --build --preset default --target rows` writes it anew, and the test
// model.rows fails when it is not what the model gives.
//
// Each array holds the worked examples of the rules, then for each
// alternative reading of its formula (an operation regrouped, a comparison
// moved to its boundary, a tie decided the other way, a threshold changed)
// one row on which that reading gives another output; `why` names it.
// Numbers are exact literals; infinities and NaNs come from the helpers
// below. Expected texts are what the number output rule prints.
//
//   kReadNumberRows     a field's text read as a number: compare bit patterns,
//                       since -0.0 must read with its sign
//   kSnapRows           a field's text through the four-number reading, which
//                       snaps small values to 0
//   kNumberOutputRows   a double and the text the number output rule prints
//   kFlipPlacementRows  FlipPlacement with text height h: the point after it
//   kShiftAnchorRows    ShiftAnchor with alignment code align and height h
//   kSkewRows           IsSkewToReference of the direction against the line
//                       (x1, y1) to (x2, y2)
//   kAcceptsRows        whether mode /G1 or /G2 accepts a text record's
//                       direction as it stands
//   kMirrorRows         the mirrored point x', y' of the reference placement
//                       (before any turn), with text height h
//   kSubModeRows        the sub-mode that /G1 or /G2 chooses: "" when the
//                       record stays as read, else "/M1" or "/M2"
//   kFlipRecordRows     a text record through the flip with text height h and
//                       alignment code align: the line written
//   kPlaceRecordRows    a cs record of a msg block placed by its reference
//                       line: the line written and the sub-mode afterwards
//
// The text height h is the scale times the height entry; a row's h is any
// such product (scale 1 and height h, for instance).

#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

// clang-format off
namespace formula_rows {

inline double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline double Infinity() { return std::numeric_limits<double>::infinity(); }
"""

POSTSCRIPT = """\
}  // namespace formula_rows
// clang-format on
"""


NOT_FINITE = {"1.#INF", "-1.#INF", "-1.#IND", "1.#QNAN", "-1.#QNAN"}


def usable(formula, inputs):
    """Whether a row may have these inputs. A step whose own result is not
    finite leaves its record copied unchanged, whatever kind of NaN it gives:
    no row pins that."""
    output = formula.rule(*inputs)
    return not getattr(formula, "finite_only", False) or not NOT_FINITE.intersection(output)


def search(formula, array, name, reading):
    """The first input on which `reading` gives another output than the rule."""
    rng = random.Random("%s/%s" % (array, name))
    phases = [(formula.realistic(rng) for _ in range(REALISTIC_TRIES)), iter(formula.hand),
              (formula.wide(rng) for _ in range(WIDE_TRIES)),
              (formula.extreme(rng) for _ in range(EXTREME_TRIES))]
    for phase in phases:
        for inputs in phase:
            if usable(formula, inputs) and reading(*inputs) != formula.rule(*inputs):
                return inputs
    return None


def generate():
    """The header's text, the readings pinned (array, reading, inputs) and the
    readings that nothing pins (array, reading, reason)."""
    parts, pinned, unpinned = [PREAMBLE], [], []
    problems = []
    for array, struct, members, formula, cells in FORMULAS:
        rows = [[inputs, "example"] for inputs in formula.examples]
        for name, reading in formula.alternatives:
            reason = NO_ROW.get((array, name))
            example = next((row for row in rows[:len(formula.examples)]
                            if reading(*row[0]) != formula.rule(*row[0])), None)
            if example is not None and reason is None:
                example[1] += "; kills " + name
                pinned.append((array, name, example[0]))
                continue
            found = search(formula, array, name, reading)
            if found is None and reason is None:
                problems.append("%s: no input tells '%s' from the rule" % (array, name))
            elif found is not None and reason is not None:
                problems.append("%s: '%s' is listed as unpinnable, yet %r tells it"
                                % (array, name, found))
            elif found is None:
                unpinned.append((array, name, reason))
            else:
                rows.append((found, "kills " + name))
                pinned.append((array, name, found))
        declarations = "".join("  %s;\n" % member.strip()
                               for member in members.split(";") if member.strip())
        parts.append("\nstruct %s {\n%s  const char* why;\n};\n\n" % (struct, declarations))
        parts.append("inline const %s %s[] = {\n" % (struct, array))
        for inputs, why in rows:
            values = ", ".join(cells(inputs, formula.rule(*inputs)))
            parts.append("    {%s, %s},\n" % (values, c_string(why)))
        parts.append("};\n")
    parts.append("\n" + POSTSCRIPT)
    return "".join(parts), pinned, unpinned, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed header")
    parser.add_argument("--list", action="store_true", help="list the row that pins each reading")
    parser.add_argument("--header", type=pathlib.Path, default=HEADER)
    options = parser.parse_args()
    text, pinned, unpinned, problems = generate()
    for problem in problems:
        print("error:", problem, file=sys.stderr)
    if problems:
        return 1
    if options.list:
        print("Readings pinned by a row:")
        for array, name, inputs in pinned:
            print("  %s: %s\n      %r" % (array, name, inputs))
    print("Readings that no input tells from the rule (no row):")
    for array, name, reason in unpinned:
        print("  %s: %s\n      %s" % (array, name, reason))
    if options.check:
        if not options.header.is_file() or options.header.read_text() != text:
            print("%s is not what the model gives: rebuild the target rows" % options.header,
                  file=sys.stderr)
            return 1
        return 0
    if not options.header.is_file() or options.header.read_text() != text:
        options.header.write_text(text)
        print("wrote", options.header)
    return 0


if __name__ == "__main__":
    sys.exit(main())
