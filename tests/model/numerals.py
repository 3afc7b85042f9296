"""Numbers as the conversion reads and writes them.

Reading and writing are done in exact decimal arithmetic, so that what this
module gives is the rule itself, not what some library's conversion makes of
it. The arithmetic of the formulas is Python's, which is IEEE double
arithmetic with one rounding per operation; only its division raises where
IEEE gives an infinity or a NaN, hence `divide`.
"""

import math
import re
import struct
from decimal import ROUND_HALF_UP, Context, Decimal
from fractions import Fraction

# Leading white space, sign, mantissa, exponent. An exponent letter that no
# digit follows is not part of the number.
_NUMBER = re.compile(rb"[ \t\n\v\f\r]*([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eEdD]([+-]?[0-9]+))?")
_INDEX = re.compile(rb"[ \t\n\v\f\r]*([+-]?)([0-9]*)")
_DIGIT_CHUNK = 4000  # int() of a longer digit string is refused by default

INDEFINITE_NAN_BITS = 0xFFF8000000000000  # what an invalid operation gives


def bits(value):
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def from_bits(pattern):
    return struct.unpack("<d", struct.pack("<Q", pattern))[0]


def divide(numerator, denominator):
    """IEEE division: a zero divisor gives an infinity, or NaN for 0/0."""
    if denominator != 0:
        return numerator / denominator
    if math.isnan(numerator):
        return numerator
    if numerator == 0:
        return from_bits(INDEFINITE_NAN_BITS)
    negative = (math.copysign(1.0, numerator) < 0) != (math.copysign(1.0, denominator) < 0)
    return -math.inf if negative else math.inf


def _digits_value(digits):
    value = 0
    for start in range(0, len(digits), _DIGIT_CHUNK):
        chunk = digits[start:start + _DIGIT_CHUNK]
        value = value * 10 ** len(chunk) + int(chunk)
    return value


def _nearest_double(negative, digits, exponent):
    """The double nearest to 0.digits... scaled: digits × 10^exponent."""
    significant = digits.lstrip(b"0")
    if not significant:
        return -0.0 if negative else 0.0
    # The value lies in [10^(magnitude - 1), 10^magnitude).
    magnitude = exponent + len(significant)
    if magnitude > 310:
        value = math.inf
    elif magnitude < -330:
        value = 0.0
    else:
        mantissa = _digits_value(significant)
        exact = Fraction(mantissa) * Fraction(10) ** exponent
        try:
            value = float(exact)  # int/int true division: correctly rounded
        except OverflowError:
            value = math.inf
    return -value if negative else value


def _exponent_value(text):
    """An exponent's digits, capped where every value beyond gives the same."""
    sign = -1 if text[:1] == b"-" else 1
    digits = text.lstrip(b"+-").lstrip(b"0") or b"0"
    if len(digits) > 9:
        return sign * 10 ** 9
    return sign * int(digits)


def read_number(text):
    """The number at the start of a field's bytes; 0 when there is none."""
    match = _NUMBER.match(text)
    sign, whole, fraction, exponent = match.groups()
    fraction = fraction or b""
    if not whole and not fraction:
        return 0.0
    scale = _exponent_value(exponent) if exponent is not None else 0
    return _nearest_double(sign == b"-", whole + fraction, scale - len(fraction))


def _int32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


def letter_value(text):
    return {b"a": 10, b"b": 11, b"c": 12, b"d": 13, b"e": 14, b"f": 15}.get(text, 0)


def read_index(text):
    """A whole number gathered in 32-bit arithmetic, or a letter a to f."""
    sign, digits = _INDEX.match(text).groups()
    value = 0
    for digit in digits:
        value = _int32(value * 10 + digit - ord("0"))
    if sign == b"-":
        value = _int32(-value)
    return value if value != 0 else letter_value(text)


def _round_significant(value, digits):
    """value (an exact Decimal) rounded half up to that many significant digits."""
    quantum = Decimal(1).scaleb(value.adjusted() - digits + 1)
    return value.quantize(quantum, rounding=ROUND_HALF_UP, context=Context(prec=60))


def format_number(value):
    """The text of a rewritten number: 15 significant digits by two half-up
    roundings, plain or with a three-digit exponent."""
    if math.isnan(value):
        if bits(value) == INDEFINITE_NAN_BITS:
            return "-1.#IND"
        return "-1.#QNAN" if math.copysign(1.0, value) < 0 else "1.#QNAN"
    if math.isinf(value):
        return "1.#INF" if value > 0 else "-1.#INF"
    if value == 0:
        return "0"
    # Decimal of a double is exact; abs() of a Decimal would round it.
    rounded = _round_significant(_round_significant(Decimal(abs(value)), 17), 15)
    _, coefficient, last = rounded.as_tuple()
    digits = "".join(map(str, coefficient))
    exponent = last + len(digits) - 1
    sign = "-" if value < 0 else ""
    if -4 <= exponent <= 14:
        if last >= 0:
            return sign + digits + "0" * last
        digits = digits.rjust(1 - last, "0")
        text = digits[:last] + "." + digits[last:]
        return sign + text.rstrip("0").rstrip(".")
    mantissa = (digits[0] + "." + digits[1:]).rstrip("0").rstrip(".")
    return "%s%se%s%03d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))
