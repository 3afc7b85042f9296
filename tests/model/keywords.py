#!/usr/bin/env python3
"""Writes tests/model/keyword_rows.h: the keywords that the model gives a
meaning, for the test that holds the program's record kinds to them.

    python3 tests/model/keywords.py            # rewrite the header
    python3 tests/model/keywords.py --check    # exit 1 when it is not what the model gives
"""

import argparse
import pathlib
import sys

from conversion import INDEX_PREFIXES, KEYWORDS

HEADER = pathlib.Path(__file__).resolve().parent / "keyword_rows.h"


def c_string(keyword):
    return '"' + keyword.decode("ascii").replace("\\", "\\\\").replace('"', '\\"') + '"'


def generate():
    rows = [f"    {{{c_string(keyword)}, false}}," for keyword in KEYWORDS]
    rows += [f"    {{{c_string(prefix)}, true}}," for prefix in INDEX_PREFIXES]
    return "\n".join([
        "// Written by tests/model/keywords.py from the model; do not edit.",
        "#pragma once",
        "",
        "// A keyword the model gives a meaning; a prefix takes an index letter after it.",
        "struct CModelKeyword {",
        "  const char* pText;",
        "  bool bPrefix;",
        "};",
        "",
        "// clang-format off",
        "inline constexpr CModelKeyword kModelKeywords[] = {",
        *rows,
        "};",
        "// clang-format on",
        "",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed header")
    options = parser.parse_args()
    text = generate()
    current = HEADER.read_text() if HEADER.is_file() else None
    if options.check:
        if current != text:
            print("%s is not what the model gives: rebuild the target keywords" % HEADER, file=sys.stderr)
            return 1
        return 0
    if current != text:
        HEADER.write_text(text)
        print("wrote", HEADER)
    return 0


if __name__ == "__main__":
    sys.exit(main())
