#!/usr/bin/env python3
"""Runs the built program on random drawings in every mode and compares
jwc_temp.txt byte for byte with what the model writes.

    python3 tests/model/differential.py --program build/default/dravel03 \\
        --work-dir build/default/model/differential [--drawings N] [--seed S] \\
        [-- LAUNCHER...]

A launcher, such as an emulator and its settings, runs the program; the
program's modes are then the model's, since such a program shows its usage in
a window rather than on its output.

The number of drawings is --drawings, else the environment's DRAVEL03_DRAWINGS,
else --usual-drawings (300). A drawing that the two disagree on is kept in the work folder, and
the first differing line is printed with both texts; the exit status is then 1.
"""

import argparse
import concurrent.futures
import os
import pathlib
import random
import shutil
import subprocess
import sys

from conversion import MODES, run

# Arguments that are no mode of the program; each runs the conversion as
# "any other mode". Arguments not beginning with / or - would be document
# names, and the framework's own commands and the help flags do other things.
NO_MODES = [b"/G3", b"/g1", b"-G1", b"/m2", b"-M1", b"/M4", b"/G1x"]

KEYWORDS = [b"ch", b"cv", b"cp", b"ct", b"ck", b"cz", b"c2", b"cs"]
TEXTS = [b"ABC", b"HELLO WORLD", b"A  B  ", b"x\ty", b"\x83e\x83X\x83g", b"\x95\x5c\x8e\xa6",
         b"\x95\xb6\x8e\x9a \x97\xf1", b"\x82\xa0\x82\xa2\x81@\x82\xa4", b"end\r", b"#", b"msg"]
ODD_NUMBERS = [
    b"0.2", b"-0.3", b"0.316227766016838", b"0.316227766016837", b"0.31622776601683794",
    b"-0.31622776601683794", b"0.3162277660168379", b"1.5e2", b"-2E-1", b"3d1", b"4D+2", b"5e",
    b"6e+", b"12abc", b"7,5", b"3.5.6", b"1e5x", b"\t12", b"12\t", b"1e999", b"-1e999", b"1e200",
    b"-1e200", b"1.7976931348623157e308", b"1e-999", b"4.9e-324", b"0", b"-0", b".0", b"0.", b".",
    b"+5", b"+-5", b"-", b"0x10", b"inf", b"nan", b"100000000000002.5", b"999999999999999.9",
    b"0." + b"0" * 30 + b"1e32", b"1" * 40, b"-0.00001",
]


def realistic(rng):
    places = rng.choice((0, 1, 2))
    value = rng.randint(-100000, 100000) / 10 ** places
    return repr(value).encode() if places == 0 or rng.random() < 0.5 else b"%.*f" % (places, value)


def number(rng):
    return rng.choice(ODD_NUMBERS) if rng.random() < 0.15 else realistic(rng)


def separator(rng):
    return b" " if rng.random() < 0.9 else rng.choice((b"  ", b"   ", b" \t "))


def joined(rng, fields):
    line = fields[0]
    for field in fields[1:]:
        line += separator(rng) + field
    return (b" " if rng.random() < 0.05 else b"") + line


def text_record(rng, keyword=None):
    keyword = keyword or rng.choice(KEYWORDS)
    if rng.random() < 0.03:
        keyword = rng.choice((b"CH", b"ch1", b"c", b"cvx"))
    numbers = [number(rng) for _ in range(4)]
    if rng.random() < 0.1:
        numbers[2:] = rng.choice(([b"0", b"0"], [b"0.1", b"-0.2"], [b"30", b"0"], [b"0", b"-30"]))
    count = 4 if rng.random() < 0.9 else rng.randint(0, 3)
    fields = [keyword] + numbers[:count]
    if count == 4 and rng.random() < 0.9:
        fields.append(rng.choice(TEXTS))
        if rng.random() < 0.1:
            fields.append(b"more words")
    line = joined(rng, fields)
    if rng.random() < 0.1:
        line += rng.choice((b" ", b"  ", b"\t"))
    return line


def reference_line(rng):
    x1, y1 = rng.randint(-500, 500), rng.randint(-500, 500)
    kind = rng.randrange(8)
    if kind == 7:
        # Offsets at the midpoint tolerance from a record at 0 (see boundary_cs).
        offset = rng.choice((1e-7, 5e-8, -1e-7, 2e-7))
        reference = rng.choice(((0.0, -offset, 100.0, -offset), (-offset, 0.0, -offset, 100.0)))
        return [repr(value).encode() for value in reference], reference
    if kind == 0:
        x2, y2 = x1, y1                       # zero length
    elif kind == 1:
        x2, y2 = x1, y1 + rng.choice((-100, 100))   # vertical
    elif kind == 2:
        x2, y2 = x1 + rng.choice((-100, 100)), y1   # horizontal
    else:
        x2, y2 = rng.randint(-500, 500), rng.randint(-500, 500)
    fields = [b"%d" % value for value in (x1, y1, x2, y2)]
    if kind == 3:
        fields[1] = b"1e-35"
    if rng.random() < 0.2:
        fields.append(b"extra 1 2")
    return fields, (x1, y1, x2, y2)


def boundary_cs(rng, reference):
    """A cs record parallel to the reference line, its midpoint at or near the
    reference line's midpoint: ties and the tolerance."""
    x1, y1, x2, y2 = reference
    scale = rng.choice((-1, -0.5, 0.5, 1))
    dx, dy = (x2 - x1) * scale, (y2 - y1) * scale
    delta = rng.choice((0.0, 5e-8, -5e-8, 1e-7, -1e-7, 2e-7, 1e-6))
    x = (x1 + x2) * 0.5 - dx * 0.5 + (delta if rng.random() < 0.5 else 0.0)
    y = (y1 + y2) * 0.5 - dy * 0.5 + (delta if rng.random() < 0.5 else 0.0)
    if rng.random() < 0.3:
        x, y = rng.choice(((x, 0.0), (0.0, y)))
    fields = [b"cs"] + [repr(float(value)).encode() for value in (x, y, dx, dy)]
    return joined(rng, fields + [rng.choice(TEXTS)])


def msg_block(rng):
    lines = [b"msg"]
    reference = None
    for _ in range(rng.randint(1, 8)):
        kind = rng.random()
        if kind < 0.25:
            fields, reference = reference_line(rng)
            lines.append(b" ".join(fields))
        elif kind < 0.45 and reference is not None:
            lines.append(boundary_cs(rng, reference))
        elif kind < 0.9:
            lines.append(text_record(rng, b"cs"))
        else:
            lines.append(rng.choice((b"0 0 100 0", b"abc 1 2 3", b"msg", text_record(rng))))
    if rng.random() < 0.9:
        lines.append(b"#")
    return lines


def header(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return joined(rng, [b"hq"] + [number(rng) for _ in range(rng.randint(0, 3))])
    if kind == 1:
        values = [rng.choice((b"1", b"2", b"-1", b"0", b"1.5", b"a", b"f", b"x", b"3e1",
                              b"4294967297", b"\t2")) for _ in range(rng.randint(10, 19))]
        return joined(rng, [b"hs"] + values)
    if kind == 2:
        values = [rng.choice((b"2.5", b"3", b"0", b"-1", b"0.5", b"1e999", b"10", b"x"))
                  for _ in range(rng.randint(5, 12))]
        return joined(rng, [b"hch"] + values)
    return joined(rng, [rng.choice((b"hcw", b"hcd", b"hs"))] + [b"1"] * 10)


def index_record(rng):
    keyword = rng.choice((b"lg", b"cn", b"cc"))
    suffix = rng.choice((b"", b"0", b"1", b"5", b"9", b"a", b"b", b"c", b"f", b"g", b"F",
                         b"10", b"1b", b"123", b"-"))
    fields = [keyword + suffix]
    if keyword == b"cn":
        fields += [number(rng) for _ in range(rng.randint(0, 3))]
    return joined(rng, fields)


def other_line(rng):
    return rng.choice((b"", b"   ", b"lc3", b"ci 50 50 10", b"1.5 2.5 3.5 4.5", b"#",
                       b"hd", b"\x81\x40", b"x" * rng.randint(1, 5),
                       b"1" * 45 + b" 2 3 4", b"0." + b"0" * 35 + b"1 2 3 4"))


def drawing(rng):
    """The bytes of a temp.txt."""
    lines = [header(rng) for _ in range(rng.randint(0, 4))]
    lines += [b"hs 1 2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", b"hch 2.5 3 3.5 4 5 6 7 8 9 10"]
    while len(lines) < rng.randint(30, 150):
        kind = rng.random()
        if kind < 0.4:
            lines.append(text_record(rng))
        elif kind < 0.55:
            lines.extend(msg_block(rng))
        elif kind < 0.7:
            lines.append(index_record(rng))
        elif kind < 0.75:
            lines.append(header(rng))
        else:
            lines.append(other_line(rng))
    if rng.random() < 0.2:
        position = rng.randrange(len(lines))
        lines[position] += b" " + b"\x82\xa0long " * rng.randint(40, 400)
    if rng.random() < 0.1:
        position = rng.randrange(len(lines))
        lines[position] = lines[position][:3] + b"\r" + lines[position][3:]
    data = b""
    for line in lines:
        data += line + (b"\r\n" if rng.random() < 0.5 else b"\n")
    if rng.random() < 0.2:
        data = data.rstrip(b"\r\n")
    if rng.random() < 0.05:
        position = rng.randrange(len(data) + 1)
        data = data[:position] + b"\x1a" + data[position:]
    return data


def program_modes(program):
    """The modes that the program's usage lists, as lines beginning with two
    blanks and "/"."""
    usage = subprocess.run([program, "--help"], capture_output=True, check=True).stdout
    return [line.split()[0] for line in usage.splitlines() if line.startswith(b"  /")]


def first_difference(expected, actual):
    expected_lines, actual_lines = expected.split(b"\r\n"), actual.split(b"\r\n")
    for number, (model, program) in enumerate(zip(expected_lines, actual_lines), 1):
        if model != program:
            return number, model, program
    count = min(len(expected_lines), len(actual_lines))
    return count + 1, b"\r\n".join(expected_lines[count:]), b"\r\n".join(actual_lines[count:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=pathlib.Path)
    parser.add_argument("--work-dir", required=True, type=pathlib.Path)
    parser.add_argument("--drawings", type=int)
    parser.add_argument("--usual-drawings", type=int, default=300)
    parser.add_argument("--seed", default="1")
    parser.add_argument("launcher", nargs="*", help="a command that runs the program, such as an emulator")
    options = parser.parse_args()
    if options.drawings is None:
        options.drawings = int(os.environ.get("DRAVEL03_DRAWINGS", options.usual_drawings))

    modes = list(MODES) if options.launcher else program_modes(options.program)
    if sorted(modes) != sorted(MODES):
        print("the usage of", options.program, "lists the modes", modes, "where the model knows", list(MODES),
              file=sys.stderr)
        return 1
    runs = [[mode] for mode in modes] + [[]] + [[mode] for mode in NO_MODES]
    kept = options.work_dir / "differing"
    shutil.rmtree(options.work_dir, ignore_errors=True)
    folders = [options.work_dir / ("run%d" % number) for number in range(len(runs))]
    for folder in folders:
        folder.mkdir(parents=True)
    program = options.program.resolve()

    def converted(folder, arguments):
        """What the program writes in `folder`, or its exit status on failure."""
        (folder / "jwc_temp.txt").unlink(missing_ok=True)
        status = subprocess.run(options.launcher + [program] + arguments, cwd=folder).returncode
        return (folder / "jwc_temp.txt").read_bytes() if status == 0 else status

    rng = random.Random("differential/" + options.seed)
    failures = 0
    # The program runs on two threads while the model converts the same drawing.
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        for index in range(options.drawings):
            data = drawing(rng)
            for folder in folders:
                (folder / "temp.txt").write_bytes(data)
            pending = [pool.submit(converted, folder, arguments)
                       for folder, arguments in zip(folders, runs)]
            for arguments, future in zip(runs, pending):
                expected = run(arguments, data)
                written = future.result()
                if written == expected:
                    continue
                failures += 1
                kept.mkdir(exist_ok=True)
                name = "drawing-%s-%d.txt" % (options.seed, index)
                (kept / name).write_bytes(data)
                mode = arguments[0].decode() if arguments else "(no argument)"
                print("%s in %s:" % (kept / name, mode))
                if isinstance(written, int):
                    print("  the program exited with status %d" % written)
                else:
                    line, model, program_text = first_difference(expected, written)
                    print("  line %d\n    model:   %r\n    program: %r"
                          % (line, model, program_text))
    print("%d drawings, each in %d modes: %d runs differ from the model"
          % (options.drawings, len(runs), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
