#!/usr/bin/env python3
"""Writes examples/*/expected/<MODE>.txt from the model: what each run mode
(MODE is G1, G2, M1, M2, M3, or none for no argument) writes for the
example's temp.txt.

    python3 tests/model/examples.py           # rewrite the expected files
    python3 tests/model/examples.py --check   # exit 1 when one differs
"""

import argparse
import pathlib
import sys

from conversion import run

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
MODES = ("G1", "G2", "M1", "M2", "M3", "none")


def expected_files(examples):
    for example in sorted(path for path in examples.iterdir() if (path / "temp.txt").is_file()):
        data = (example / "temp.txt").read_bytes()
        for mode in MODES:
            arguments = [] if mode == "none" else [b"/" + mode.encode()]
            yield example / "expected" / (mode + ".txt"), run(arguments, data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--examples", type=pathlib.Path, default=REPOSITORY / "examples")
    options = parser.parse_args()
    differing = []
    for path, written in expected_files(options.examples):
        if options.check:
            if not path.is_file() or path.read_bytes() != written:
                differing.append(path)
        elif not path.is_file() or path.read_bytes() != written:
            path.parent.mkdir(exist_ok=True)
            path.write_bytes(written)
            print("wrote", path.relative_to(options.examples))
    for path in differing:
        print("differs from the model:", path, file=sys.stderr)
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
