#!/usr/bin/env python3
"""Writes the reading rows: decimal texts and the doubles that the model reads
them as, by their bit patterns, for the reading tests of every build.

    python3 tests/model/reading_rows.py OUTPUT.h

The build writes the header into its own folder; the rows are the same at
every run. They hold:
  - at every power of ten from 10^-330 to 10^310 of the first digit, a text
    of each length from 1 to 30 significant digits, the longer ones at a tie
    of the output rule's 15 digits (a 16th digit 5, then zeros) or beside it,
    written in the file's forms: a point anywhere or none, leading zeros, the
    exponent letters e, E, d and D, signs, and plain digits without an
    exponent near 1;
  - the exact points halfway between two doubles at the ends of the range
    and beside them, written out in full, some past the 768 significant
    digits that any such point has;
  - texts that a reading rounding twice gets wrong: a whole number below 2^53
    times an exact power of ten, rounded first to a 64-bit significand (as
    the x87 unit computes) and then to 53 bits.
"""

import argparse
import pathlib
import random
import sys
from fractions import Fraction

from numerals import bits, read_number

LOWEST_POWER, HIGHEST_POWER = -330, 310
LONGEST = 30
LETTERS = "eEdD"
TWICE_POWERS = range(20, 38)  # where a 16-digit text times 10^(power-15) passes 64 bits
TWICE_TRIES = 100000          # per power; a row turns up after a few thousand

TIE = "a 16th digit 5 and zeros: a tie of the 15 digits"
ABOVE_TIE = "a 16th digit 5, zeros and a last 1: just above a tie"
BELOW_TIE = "a 16th digit 4 and nines: just below a tie"
PAST_TIE = "a 16th digit 5 and more digits"
SHORT = "15 digits or fewer"
EXAMPLE = "the example: 16 digits ending in 5, times 10^7"
TWICE = "read otherwise when rounded to 64 bits first, then to 53"


def significant_digits(rng, power, count):
    """`count` significant digits; from the 16th on, at or beside a tie."""
    head = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(min(count, 15) - 1))
    if count <= 15:
        return head, SHORT
    rest = count - 16
    kind = (power + count) % 4
    if kind == 0 or rest == 0:
        return head + "5" + "0" * rest, TIE
    if kind == 1:
        return head + "5" + "0" * (rest - 1) + "1", ABOVE_TIE
    if kind == 2:
        return head + "4" + "9" * rest, BELOW_TIE
    return head + "5" + "".join(rng.choice("0123456789") for _ in range(rest)), PAST_TIE


def exponent_text(rng, value):
    sign = "-" if value < 0 else rng.choice(("", "+"))
    return rng.choice(LETTERS) + sign + "0" * rng.choice((0, 0, 0, 1, 2)) + str(abs(value))


def written(rng, digits, power):
    """A text of the value 0.d1d2... · 10^(power + 1) in one of the file's forms."""
    sign = rng.choice(("", "", "-", "+"))
    form = rng.randrange(5 if -20 <= power <= 20 else 4)
    if form == 0:  # d.ddd e power
        return sign + digits[0] + "." + digits[1:] + exponent_text(rng, power)
    if form == 1:  # the point after k digits, or last
        k = rng.randint(1, len(digits))
        return sign + digits[:k] + "." + digits[k:] + exponent_text(rng, power - k + 1)
    if form == 2:  # leading zeros before and after the point
        zeros = rng.randint(1, 4)
        return sign + "0" * rng.randint(0, 2) + "." + "0" * zeros + digits + exponent_text(rng, power + zeros + 1)
    if form == 3:  # digits alone
        return sign + digits + exponent_text(rng, power - len(digits) + 1)
    # Plain digits: the point where the power puts it.
    if power < 0:
        return sign + "0." + "0" * (-power - 1) + digits
    if power + 1 >= len(digits):
        return sign + digits + "0" * (power + 1 - len(digits))
    return sign + digits[:power + 1] + "." + digits[power + 1:]


def sampled_rows():
    for power in range(LOWEST_POWER, HIGHEST_POWER + 1):
        for count in range(1, LONGEST + 1):
            rng = random.Random("%d/%d" % (power, count))
            digits, why = significant_digits(rng, power, count)
            yield written(rng, digits, power), why


def decimal_text(value, extra=0):
    """The exact decimal text of a dyadic fraction value > 0, and of the
    number 10^-(places + extra) below it, where places is the first text's."""
    places = 0
    while (value * 10 ** places).denominator != 1:
        places += 1
    scaled = value * 10 ** places

    def text(whole, places):
        digits = str(whole).rjust(places + 1, "0")
        return digits[:len(digits) - places] + ("." + digits[len(digits) - places:] if places else "")

    return text(int(scaled), places), text(int(scaled) * 10 ** extra - 1, places + extra)


def midpoint_rows():
    least = Fraction(1, 2 ** 1074)
    largest = Fraction(2 ** 53 - 1) * 2 ** 971
    midpoints = [
        ("halfway from 0 to the least double", least / 2),
        ("halfway from the least double to the next", least * 3 / 2),
        ("halfway from the largest subnormal to the least normal", Fraction(2 ** 53 - 1, 2 ** 1075)),
        ("halfway from 1 to the next double", 1 + Fraction(1, 2 ** 53)),
        ("halfway from the next double after 1 to the one after", 1 + Fraction(3, 2 ** 53)),
        ("halfway from the largest double to 2^1024", largest + Fraction(2 ** 970)),
        ("halfway from the largest double to the one below", largest - Fraction(2 ** 970)),
    ]
    for name, value in midpoints:
        exact, below = decimal_text(value, 1000)
        point = "" if "." in exact else "."
        yield exact, name
        yield exact + point + "0" * 1000, name + ", with 1000 zeros after"
        yield exact + point + "0" * 1000 + "1", name + ", and a 1 after 1000 zeros"
        yield below, name + ", less 10^-1000 of its last digit"


def rounded_to_bits(n, width):
    """The integer n > 0 rounded to `width` significant bits, ties to even."""
    drop = n.bit_length() - width
    if drop <= 0:
        return n
    kept, rest = n >> drop, n & ((1 << drop) - 1)
    half = 1 << (drop - 1)
    if rest > half or (rest == half and kept & 1):
        kept += 1
    return kept << drop


def twice_rounded_rows():
    yield "3.410691721617095e22", EXAMPLE
    for power in TWICE_POWERS:
        rng = random.Random("twice/%d" % power)
        scale = 10 ** (power - 15)
        for _ in range(TWICE_TRIES):
            whole = rng.randrange(10 ** 14, 2 ** 53 // 10) * 10 + 5
            exact = whole * scale
            if rounded_to_bits(rounded_to_bits(exact, 64), 53) != rounded_to_bits(exact, 53):
                text = str(whole)
                yield text[0] + "." + text[1:] + rng.choice(LETTERS) + str(power), TWICE
                break
        else:
            raise SystemExit("no text that rounding twice reads otherwise at 10^%d" % power)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


PREAMBLE = """\
// The reading rows: decimal texts and the doubles that the model reads them
// as, by bit pattern. Written by tests/model/reading_rows.py into the build
// folder; see there for what the rows hold.

#pragma once

#include <cstdint>

// clang-format off
namespace reading_rows {

struct Row {
  const char* text;
  std::uint64_t bits;
  const char* why;
};

"""


def header():
    groups = [("kSampledRows", sampled_rows()), ("kMidpointRows", midpoint_rows()),
              ("kTwiceRoundedRows", twice_rounded_rows())]
    whys = {}
    parts = [PREAMBLE]
    body = []
    for array, rows in groups:
        body.append("inline const Row %s[] = {\n" % array)
        for text, why in rows:
            name = whys.setdefault(why, "kWhy%d" % len(whys))
            body.append("    {%s, 0x%016XULL, %s},\n" % (c_string(text), bits(read_number(text.encode())), name))
        body.append("};\n\n")
    for why, name in whys.items():
        parts.append("inline constexpr const char* %s = %s;\n" % (name, c_string(why)))
    parts.append("\n")
    parts += body
    parts.append("}  // namespace reading_rows\n// clang-format on\n")
    return "".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", type=pathlib.Path)
    options = parser.parse_args()
    text = header()
    if not options.output.is_file() or options.output.read_text() != text:
        options.output.parent.mkdir(parents=True, exist_ok=True)
        options.output.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
