#!/usr/bin/env python3
"""Draws docs/conversion.svg: what a conversion does to the records of
examples/picture/temp.txt, from what the program itself writes for them.

The text records outside msg blocks are drawn before and after /G1, the msg
block before and after /M2. Every record is drawn as its text box (before
dashed, after solid), with its text on its own baseline, an arrow for its
reading direction and a dot on its point; the msg block's reference line is
drawn too.

    python3 docs/draw_conversion.py --program build/default/dravel03 \\
        --work-dir build/default/picture docs/conversion.svg

With --check COMMITTED the picture is drawn as usual and then compared with
COMMITTED: the exit status is 1 when they differ.
"""

import argparse
import math
import pathlib
import shutil
import subprocess
import sys

REPOSITORY = pathlib.Path(__file__).resolve().parent.parent
TEXT_KEYWORDS = {"ch", "cv", "cp", "ct", "ck", "cz", "c2", "cs"}
# The program reads these header records and leaves them out of its output.
CONSUMED = {"hs", "hcw", "hch", "hcd"}
# The point of the text box that each alignment code names; codes 9 to 15
# name none and are taken as 0.
ALIGNMENT = ["start of the baseline", "middle of the baseline", "end of the baseline",
             "start, at half height", "centre", "end, at half height",
             "start of the top side", "middle of the top side", "end of the top side"]

BEFORE = "#c2410c"  # as read from temp.txt: dashed
AFTER = "#1d4ed8"   # as written to jwc_temp.txt: solid
REFERENCE = "#15803d"
NOTE = "#4b5563"

SCALE = 5.0   # pixels for one unit of the records' coordinates
WIDTH = 760
MARGIN = 24


def run_program(program, example, work_dir, mode):
    """The lines that the program writes for the example's temp.txt."""
    directory = work_dir / mode.strip("/")
    shutil.rmtree(directory, ignore_errors=True)
    directory.mkdir(parents=True)
    shutil.copyfile(example / "temp.txt", directory / "temp.txt")
    subprocess.run([str(program), mode], cwd=directory, check=True)
    return read_lines(directory / "jwc_temp.txt")


def read_lines(path):
    # Texts are Shift-JIS bytes; lines end in LF, or CR LF.
    lines = [line.rstrip("\r") for line in path.read_bytes().decode("cp932").split("\n")]
    return lines[:-1] if lines[-1] == "" else lines


def index(field):
    """An index record's index: its last character, 0 to 9 or a to f."""
    digit = field[-1:]
    return int(digit, 16) if digit and digit in "0123456789abcdef" else 0


def read_records(lines, written):
    """Pairs each line of temp.txt with the line written for it, and gives
    each text record the text height and alignment code it is placed with.
    Only plain numbers are read: the example needs no more."""
    scale, height = [0] * 17, [0.0] * 11
    group = size = align = 0
    in_msg = False
    written = iter(written)
    for line in lines:
        fields = line.split()
        keyword = fields[0] if fields else ""
        if keyword == "hs":
            scale = [int(float(value)) for value in fields[1:18]]
        elif keyword == "hch":
            height[1:] = [float(value) for value in fields[1:11]]
        if keyword in CONSUMED:
            continue
        if keyword.startswith("lg"):
            group = index(keyword)
        elif keyword.startswith("cn"):
            size = index(keyword)
            if size == 0:
                height[0] = float(fields[2])
        elif keyword.startswith("cc"):
            align = index(keyword)
        elif keyword == "msg":
            in_msg = True
        elif keyword == "#":
            in_msg = False
        yield {"line": line, "written": next(written), "keyword": keyword, "in_msg": in_msg,
               "height": scale[group] * height[size], "align": align}


def is_reference(keyword):
    try:
        return float(keyword) != 0
    except ValueError:
        return False


def placement(line):
    """Point and direction of a text record, and its text."""
    fields = line.split()
    x, y, dx, dy = (float(value) for value in fields[1:5])
    return x, y, dx, dy, " ".join(fields[5:])


def text_box(x, y, dx, dy, height, align):
    """Base corner, unit direction, unit normal and corners of the text box:
    the record's point is the point of the box that the alignment code
    names, and the box reaches the text height to the left of the direction."""
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    along, across = (align % 3, align // 3) if 1 <= align <= 8 else (0, 0)
    bx = x - along / 2 * dx - across / 2 * height * nx
    by = y - along / 2 * dy - across / 2 * height * ny
    corners = [(bx, by), (bx + dx, by + dy),
               (bx + dx + height * nx, by + dy + height * ny), (bx + height * nx, by + height * ny)]
    return (bx, by), (ux, uy), (nx, ny), corners


def num(value):
    # One decimal is finer than a pixel; "-0.0" would make the bytes depend on rounding noise.
    text = f"{value:.1f}"
    return "0.0" if text == "-0.0" else text


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def label(x, y, content, size, colour="black", style=""):
    return (f'<text x="{num(x)}" y="{num(y)}" font-size="{size}" fill="{colour}"{style}>'
            f'{escape(content)}</text>')


class Panel:
    """One drawing in the records' own coordinates, y pointing up."""

    def __init__(self):
        self.shapes = []   # functions from the mapping to SVG elements, drawn in order
        self.points = []

    def add(self, points, draw):
        self.points.extend(points)
        self.shapes.append(draw)

    def size(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (max(xs) - min(xs)) * SCALE, (max(ys) - min(ys)) * SCALE

    def render(self, left, top):
        x0 = min(p[0] for p in self.points)
        y1 = max(p[1] for p in self.points)

        def to_svg(x, y):
            return left + (x - x0) * SCALE, top + (y1 - y) * SCALE

        return [svg for draw in self.shapes for svg in draw(to_svg)]


def arrow(start, end, colour, dashed, to_svg):
    """A line from start to end with a filled head at end."""
    (sx, sy), (ex, ey) = to_svg(*start), to_svg(*end)
    length = math.hypot(ex - sx, ey - sy)
    ux, uy = (ex - sx) / length, (ey - sy) / length
    head, half = 11.0, 5.0
    bx, by = ex - ux * head, ey - uy * head
    dash = ' stroke-dasharray="6 4"' if dashed else ""
    return [f'<line x1="{num(sx)}" y1="{num(sy)}" x2="{num(bx)}" y2="{num(by)}" stroke="{colour}" '
            f'stroke-width="2"{dash}/>',
            f'<polygon points="{num(ex)},{num(ey)} {num(bx - uy * half)},{num(by + ux * half)} '
            f'{num(bx + uy * half)},{num(by - ux * half)}" fill="{colour}"/>']


def add_record(panel, line, height, align, colour, dashed):
    """A record's text box, its text on its baseline (an upside-down text
    shows upside down), an arrow just outside the baseline for its reading
    direction, and a dot on its point."""
    x, y, dx, dy, text = placement(line)
    (bx, by), (ux, uy), (nx, ny), corners = text_box(x, y, dx, dy, height, align)
    gap = 0.35 * height  # the arrow runs this far outside the box
    start = (bx - gap * nx, by - gap * ny)
    end = (bx + dx - gap * nx, by + dy - gap * ny)
    # The text stands on the baseline, a little in from the start, and fills
    # less than half the box, so the two texts of a turned record never meet.
    inset = 0.12 * height
    text_at = (bx + inset * ux + inset * nx, by + inset * uy + inset * ny)
    angle = -math.degrees(math.atan2(dy, dx))

    def draw(to_svg):
        outline = " ".join(f"{num(px)},{num(py)}" for px, py in (to_svg(*c) for c in corners))
        dash = ' stroke-dasharray="6 4"' if dashed else ""
        tx, ty = to_svg(*text_at)
        px, py = to_svg(x, y)
        return ([f'<polygon points="{outline}" fill="none" stroke="{colour}" '
                 f'stroke-width="1.5"{dash}/>',
                 f'<text transform="translate({num(tx)} {num(ty)}) rotate({num(angle)})" '
                 f'font-size="{num(0.42 * height * SCALE)}" fill="{colour}">{escape(text)}</text>']
                + arrow(start, end, colour, dashed, to_svg)
                + [f'<circle cx="{num(px)}" cy="{num(py)}" r="{3.5 if dashed else 5}" '
                   f'fill="{colour}"/>'])

    panel.add(corners + [start, end], draw)


def add_reference(panel, line):
    x1, y1, x2, y2 = (float(value) for value in line.split()[:4])

    def draw(to_svg):
        (sx, sy), (ex, ey) = to_svg(x1, y1), to_svg(x2, y2)
        return [f'<line x1="{num(sx)}" y1="{num(sy)}" x2="{num(ex)}" y2="{num(ey)}" '
                f'stroke="{REFERENCE}" stroke-width="2.5"/>',
                f'<circle cx="{num(sx)}" cy="{num(sy)}" r="3.5" fill="{REFERENCE}"/>',
                f'<circle cx="{num(ex)}" cy="{num(ey)}" r="3.5" fill="{REFERENCE}"/>',
                label(ex + 8, ey + 4, "reference line", 13, REFERENCE)]

    # The label runs to the right of the end point: about 100 pixels.
    panel.add([(x1, y1), (x2, y2), (x2 + 110 / SCALE, y2)], draw)


def draw_section(out, top, title, caption, records, mode, aligned):
    """A heading, the drawing, and the lines as read and as written. A record
    is placed by its alignment code only where the mode does so (aligned)."""
    out.append(label(MARGIN, top + 18, title, 16, style=' font-weight="bold"'))
    out.append(label(MARGIN, top + 38, caption, 13, NOTE))
    panel = Panel()
    rows = []
    for record in records:
        if is_reference(record["keyword"]):
            add_reference(panel, record["line"])
            unchanged = ", written unchanged" if record["line"] == record["written"] else ""
            rows.append((record["line"], record["written"], "the reference line" + unchanged))
            continue
        align = record["align"] if aligned and 1 <= record["align"] <= 8 else 0
        # Solid first, so the dashes of a box that stays where it was show on top.
        add_record(panel, record["written"], record["height"], align, AFTER, False)
        add_record(panel, record["line"], record["height"], align, BEFORE, True)
        if aligned:
            note = f"alignment code {record['align']}: the point is the {ALIGNMENT[align]}"
        else:
            note = "its point is the start of the baseline, whatever the alignment code"
        if record["line"] == record["written"]:
            note += "; unchanged, as it already reads the right way"
        rows.append((record["line"], record["written"], note))
    width, height = panel.size()
    pad = 40
    out.extend(panel.render((WIDTH - width) / 2, top + 50 + pad))
    y = top + 50 + height + 2 * pad
    out.append(label(MARGIN, y, "temp.txt", 12, NOTE))
    out.append(label(MARGIN + 250, y, f"jwc_temp.txt after {mode}", 12, NOTE))
    code = ' font-family="monospace"'
    for before, after, note in rows:
        y += 30
        out.append(label(MARGIN, y, before, 13, BEFORE, code))
        out.append(label(MARGIN + 250, y, after, 13, AFTER, code))
        out.append(label(MARGIN + 16, y + 14, note, 11, NOTE))
    return y + 40


def legend(out, top):
    items = [
        (BEFORE, True, "as read from temp.txt"),
        (AFTER, False, "as written to jwc_temp.txt"),
    ]
    x = MARGIN
    for colour, dashed, text in items:
        dash = ' stroke-dasharray="6 4"' if dashed else ""
        out.append(f'<rect x="{x}" y="{top}" width="44" height="16" fill="none" stroke="{colour}" '
                   f'stroke-width="1.5"{dash}/>')
        out.append(label(x + 54, top + 13, text, 13))
        x += 250
    out.append(label(MARGIN, top + 40, "Each text record: its text box, its text on its baseline, "
                     "an arrow along the baseline in its reading direction,", 13, NOTE))
    out.append(label(MARGIN, top + 58, "and a dot on its point (x, y). The box is the text height "
                     "high, to the left of the direction.", 13, NOTE))
    return top + 80


def draw(program, example, work_dir):
    lines = read_lines(example / "temp.txt")
    g1 = list(read_records(lines, run_program(program, example, work_dir, "/G1")))
    m2 = list(read_records(lines, run_program(program, example, work_dir, "/M2")))
    out = [label(MARGIN, 34, "What a conversion does", 20, style=' font-weight="bold"')]
    y = legend(out, 52)
    text_records = [r for r in g1 if r["keyword"] in TEXT_KEYWORDS and not r["in_msg"]]
    y = draw_section(out, y, "/G1: text records",
                     "A text record that reads the wrong way round is turned by 180 degrees "
                     "within its own text box.", text_records, "/G1", True)
    # A cs record in a msg block is placed with its point as the start of its
    # baseline, whatever the alignment code.
    msg_block = [r for r in m2
                 if r["in_msg"] and (r["keyword"] == "cs" or is_reference(r["keyword"]))]
    y = draw_section(out, y, "/M2: a msg block",
                     "Each cs record is mirrored across the reference line, then turned within "
                     "its new text box.", msg_block, "/M2", False)
    out.append(label(MARGIN, y, "Drawn by docs/draw_conversion.py from what the program writes "
                     f"for examples/{example.name}/temp.txt.", 11, NOTE))
    height = int(y + 20)
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
        f'viewBox="0 0 {WIDTH} {height}" font-family="sans-serif">',
        f'<rect width="{WIDTH}" height="{height}" fill="white"/>',
        *out,
        "</svg>",
        "",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, type=pathlib.Path, help="the built dravel03")
    parser.add_argument("--example", type=pathlib.Path, default=REPOSITORY / "examples" / "picture",
                        help="the folder that holds temp.txt")
    parser.add_argument("--work-dir", required=True, type=pathlib.Path,
                        help="where the program runs, in a fresh folder for each mode")
    parser.add_argument("--check", type=pathlib.Path, help="the committed picture to compare with")
    parser.add_argument("output", type=pathlib.Path, help="the SVG file to write")
    args = parser.parse_args()

    svg = draw(args.program.resolve(), args.example.resolve(), args.work_dir.resolve())
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_bytes(svg.encode("utf-8"))
    committed = args.check.read_bytes() if args.check and args.check.exists() else None
    if args.check and committed != svg.encode("utf-8"):
        print(f"{args.check} is not what {pathlib.Path(__file__).name} draws now: {args.output}.\n"
              f"If the change is meant, update it with\n    cp {args.output} {args.check}\n"
              "or with: cmake --build --preset default --target picture", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
