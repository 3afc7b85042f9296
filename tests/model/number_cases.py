#!/usr/bin/env python3
"""Writes a temp.txt of many number cases and the jwc_temp.txt that the model
gives for it in mode /G1, for a whole conversion by a built program.

    python3 tests/model/number_cases.py DIR    # writes DIR/temp.txt and DIR/G1.txt

Each case is a pair of lines: "hch" with the text as the height of size
index 1, then a text record at (x, 0) that points left, which /G1 turns: its
point moves to x - 1 and -h, so that the height comes back as it was read,
printed by the output rule, and x through one subtraction. The texts are
those of the reading rows (every power of ten from 10^-330 to 10^310 with 1
to 30 digits, at and beside the ties of the 15 printed digits, in every
exponent form; the halfway points between doubles; the texts that a reading
rounding twice gets wrong), then random texts of 15 to 17 digits, up to
CASES pairs.
"""

import argparse
import pathlib
import random
import sys

import reading_rows
from conversion import run

CASES = 100000


def texts():
    """The reading rows' texts that fit a line of the file, then random ones."""
    count = 0
    for group in (reading_rows.sampled_rows(), reading_rows.midpoint_rows(),
                  reading_rows.twice_rounded_rows()):
        for text, _ in group:
            if len(text) <= 60:
                count += 1
                yield text
    rng = random.Random("number cases")
    for _ in range(CASES - count):
        digits = str(rng.randrange(10 ** 14, 10 ** rng.choice((15, 16, 17))))
        power = rng.randint(-330, 310)
        yield "%s%s.%s%s%d" % (rng.choice(("", "-")), digits[0], digits[1:], rng.choice("eEdD"), power)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", type=pathlib.Path)
    options = parser.parse_args()
    all_texts = list(texts())
    lines = [b"hs 1", b"cn1"]
    for index, text in enumerate(all_texts):
        x = all_texts[(index * 7919) % len(all_texts)]
        lines += [b"hch " + text.encode(), b"ch %s 0 -1 0 T" % x.encode()]
    data = b"\n".join(lines) + b"\n"
    options.dir.mkdir(parents=True, exist_ok=True)
    (options.dir / "temp.txt").write_bytes(data)
    (options.dir / "G1.txt").write_bytes(run([b"/G1"], data))
    return 0


if __name__ == "__main__":
    sys.exit(main())
