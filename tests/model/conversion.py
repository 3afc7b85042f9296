"""One conversion pass: the settings, the dispatch of each line, the two
record rewrites, reading and writing lines, and the run mode."""

import math

import geometry
from fields import Fields
from numerals import format_number, read_index, read_number

# The keywords that mean something to the conversion; any other first field
# is copied. An index keyword is its prefix and a letter.
TEXT_KEYWORDS = (b"ch", b"cv", b"cp", b"ct", b"ck", b"cz", b"c2")
CONSUMED_HEADERS = (b"hs", b"hcw", b"hch", b"hcd")
INDEX_PREFIXES = (b"lg", b"cn", b"cc")
OTHER_KEYWORDS = (b"cs", b"hq", b"msg", b"#")
KEYWORDS = TEXT_KEYWORDS + CONSUMED_HEADERS + OTHER_KEYWORDS
SUB_MODES = (b"/M1", b"/M2", b"/M3")
MODES = (b"/G1", b"/G2") + SUB_MODES


class Settings:
    """What the conversion carries from line to line; everything starts at 0."""

    def __init__(self, mode=b"", sub_mode=""):
        self.mode = mode
        self.sub_mode = sub_mode
        self.scale = [0] * 17
        self.height = [0.0] * 11
        self.layer_group = 0
        self.size_index = 0
        self.align = 0

    def text_height(self):
        """The scaled text height H; a size index of 11 to 15 has none: 0."""
        if self.size_index > 10:
            return 0.0
        return float(self.scale[self.layer_group]) * self.height[self.size_index]


def select_mode(arguments):
    """The settings for a run with these arguments (bytes), or None when a
    document name among them means that no conversion runs."""
    if any(not argument.startswith((b"/", b"-")) for argument in arguments):
        return None
    mode = arguments[0] if arguments else b""
    if mode in SUB_MODES:
        return Settings(b"/G3", mode.decode())
    return Settings(mode)


def _rewritten(keyword, numbers, fields, line):
    """The record with new numbers and its text kept whole, or the line as
    read when a number would not be finite."""
    if not all(math.isfinite(number) for number in numbers):
        return line
    texts = [keyword] + [format_number(number).encode() for number in numbers]
    return b" ".join(texts) + b" " + fields.rest_from(5)


def flip_text_record(line, settings):
    """A text record turned by 180 degrees within its text box, unless /G1 or
    /G2 accepts its direction as it stands."""
    fields = Fields(line)
    p = geometry.read_placement(fields)
    if geometry.accepts(settings.mode, fields[0], p.dx, p.dy):
        return line
    h = settings.text_height()
    if settings.align != 0:
        geometry.shift_anchor(p, h, settings.align)
    geometry.flip_placement(p, h)
    if settings.align != 0:
        geometry.shift_anchor(p, h, settings.align)
    return _rewritten(fields[0], (p.x, p.y, -p.dx, -p.dy), fields, line)


def place_by_reference(reference_line, line, settings):
    """A cs record of a msg block turned, mirrored across the reference line,
    or both, as the sub-mode says; /G1 and /G2 choose the sub-mode."""
    reference = geometry.read_reference(Fields(reference_line))
    fields = Fields(line)
    p = geometry.read_placement(fields)
    if settings.mode in (b"/G1", b"/G2"):
        chosen = geometry.choose_sub_mode(settings.mode, p, reference)
        if not chosen:
            return line
        settings.sub_mode = chosen
    h = settings.text_height()
    if settings.sub_mode == "/M1":
        geometry.flip_placement(p, h)
        return _rewritten(fields[0], (p.x, p.y, -p.dx, -p.dy), fields, line)
    if settings.sub_mode not in ("/M2", "/M3"):
        return line
    x, y = geometry.mirror_point(p, reference, h)
    if settings.sub_mode == "/M3":
        return _rewritten(b"cs", (x, y, p.dx, p.dy), fields, line)
    p.x, p.y = x, y
    geometry.flip_placement(p, h)
    return _rewritten(fields[0], (p.x, p.y, -p.dx, -p.dy), fields, line)


def _index_character(keyword):
    return read_index(keyword[-1:])


class Pass:
    """The state of one pass over temp.txt: inside a msg block or not, and
    the last reference line met."""

    def __init__(self, settings):
        self.settings = settings
        self.in_msg = False
        self.reference = b""

    def dispatch(self, line):
        """The text written for a line, or None when it is left out."""
        s = self.settings
        fields = Fields(line)
        keyword = fields[0]
        if keyword == b"hq":
            return b"hd"
        if keyword in CONSUMED_HEADERS:
            if keyword == b"hs":
                s.scale = [read_index(fields[number]) for number in range(1, 18)]
            elif keyword == b"hch":
                s.height[1:] = [read_number(fields[number]) for number in range(1, 11)]
            return None
        if keyword.startswith(b"lg"):
            s.layer_group = _index_character(keyword)
        if keyword.startswith(b"cn") and len(keyword) <= 4:
            s.size_index = _index_character(keyword)
            if s.size_index == 0:
                s.height[0] = read_number(fields[2])
        if keyword == b"msg":
            self.in_msg = True
        if keyword == b"#":
            self.in_msg = False
        if read_number(keyword) != 0 and self.in_msg:
            self.reference = line
        if keyword == b"cs" and self.in_msg:
            return place_by_reference(self.reference, line, s)
        if keyword.startswith(b"cc"):
            s.align = _index_character(keyword)
        if s.mode in (b"/G1", b"/G2"):
            if keyword in TEXT_KEYWORDS or keyword == b"cs":
                return flip_text_record(line, s)
        return line


def read_lines(data):
    """Lines end at LF, a CR just before the LF goes with it, a byte 0x1A ends
    the input, and bytes after the last LF form a last line."""
    end = data.find(b"\x1a")
    if end >= 0:
        data = data[:end]
    pieces = data.split(b"\n")
    last = pieces.pop()
    lines = [piece[:-1] if piece.endswith(b"\r") else piece for piece in pieces]
    if last:
        lines.append(last)
    return lines


def convert(data, settings):
    """jwc_temp.txt for a temp.txt: every written line ends in CR LF."""
    state = Pass(settings)
    written = (state.dispatch(line) for line in read_lines(data))
    return b"".join(line + b"\r\n" for line in written if line is not None)


def run(arguments, data):
    """What a run with these arguments writes for temp.txt holding data, or
    None when it converts nothing."""
    settings = select_mode(arguments)
    return None if settings is None else convert(data, settings)
