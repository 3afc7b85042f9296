"""The model's geometric steps against the worked examples of the rules."""

import unittest

from fields import Fields
from geometry import (Placement, Reference, accepts, choose_sub_mode, flip_placement,
                      is_skew, mirror_point, read_placement, shift_anchor, snap)
from numerals import format_number, read_number


def texts(*values):
    return tuple(format_number(value) for value in values)


class SnapTest(unittest.TestCase):
    def test_values_below_the_square_root_of_a_tenth_become_zero(self):
        rows = [(b"0.2", 0.0), (b"-0.3", 0.0), (b"0.316227766016837", 0.0),
                (b"0.316227766016838", 0.316227766016838),
                (b"0.31622776601683794", 0.31622776601683794), (b"0.32", 0.32), (b"-0.5", -0.5),
                (b"", 0.0), (b"x", 0.0), (b"1e-999", 0.0), (b"1e999", float("inf"))]
        for text, value in rows:
            with self.subTest(text=text):
                self.assertEqual(snap(read_number(text)), value)

    def test_a_negative_value_snaps_to_positive_zero(self):
        self.assertEqual(str(snap(-0.25)), "0.0")

    def test_the_point_snaps_as_well(self):
        self.assertEqual(read_placement(Fields(b"ch 0.25 20 -30 0.3 A")), Placement(0, 20, -30, 0))


class FlipPlacementTest(unittest.TestCase):
    def test_worked_examples(self):
        rows = [
            (2.5, (10, 20, -30, 0), ("-20", "17.5")),
            (2.5, (10, 20, 0, 30), ("7.5", "50")),
            (2, (10, 20, -3, -4), ("8.6", "14.8")),
            (1, (5, 4.6, -3, -4), ("2.8", "-4.44089209850063e-016")),
            (0, (10, 20, -30, 0), ("-20", "20")),
            (-2, (10, 20, -3, -4), ("5.4", "17.2")),
            # (dx + x) - k·dy; x + (dx - k·dy) would end in 012.
            (5, (99.4, -78.8, -21.6, -45.1), ("82.3094859479013", "-126.059753802099")),
        ]
        for h, placement, after in rows:
            with self.subTest(h=h, placement=placement):
                p = Placement(*map(float, placement))
                flip_placement(p, float(h))
                self.assertEqual(texts(p.x, p.y), after)


class ShiftAnchorTest(unittest.TestCase):
    def test_every_code(self):
        after = {0: ("10", "20"), 1: ("8.5", "18"), 2: ("7", "16"), 3: ("10.8", "19.4"),
                 4: ("9.3", "17.4"), 5: ("7.8", "15.4"), 6: ("11.6", "18.8"),
                 7: ("10.1", "16.8"), 8: ("8.6", "14.8")}
        for align in range(16):
            with self.subTest(align=align):
                p = Placement(10.0, 20.0, 3.0, 4.0)
                shift_anchor(p, 2.0, align)
                self.assertEqual(texts(p.x, p.y), after.get(align, ("10", "20")))

    def test_across_multiplies_before_it_divides(self):
        # (H·dy)/L; H/L·dy would give another last digit.
        p = Placement(-22.2, -37.5, -20.3, 45.8)
        shift_anchor(p, 5.0, 8)
        flip_placement(p, 5.0)
        shift_anchor(p, 5.0, 8)
        self.assertEqual(texts(p.x, p.y), ("2.67111325202035", "-81.2739388861133"))


class SkewTest(unittest.TestCase):
    def test_worked_examples(self):
        rows = [
            ((10, 50, 110, 50), (-30, 0), False),
            ((10, 50, 110, 50), (-30, -10), True),
            ((10, 10, 70, 90), (-30, -40), False),
            ((10, 10, 70, 90), (30, -40), False),
            ((0, 0, 100, 1), (1000, 10.0011), True),
            ((0, 0, 100, 1), (1000, 10.001), False),
            ((0, 0, 0, 0), (3, 4), False),
        ]
        for reference, direction, skew in rows:
            with self.subTest(reference=reference, direction=direction):
                p = Placement(0.0, 0.0, *map(float, direction))
                self.assertIs(is_skew(p, Reference(*map(float, reference))), skew)


class AcceptsTest(unittest.TestCase):
    def test_axis_directions_and_zero(self):
        # Accepted in /G1 other, /G1 cv, /G2 other, /G2 cv.
        rows = [((30, 0), (True, True, True, False)),
                ((0, 30), (True, False, False, False)),
                ((-30, 0), (False, False, False, True)),
                ((0, -30), (False, True, True, True)),
                ((0, 0), (False, False, False, False)),
                ((0.0, -0.0), (False, False, False, False))]
        cases = [(b"/G1", b"ch"), (b"/G1", b"cv"), (b"/G2", b"ch"), (b"/G2", b"cv")]
        for direction, accepted in rows:
            for (mode, keyword), expected in zip(cases, accepted):
                with self.subTest(direction=direction, mode=mode, keyword=keyword):
                    self.assertIs(accepts(mode, keyword, *map(float, direction)), expected)


class SubModeTest(unittest.TestCase):
    def test_choice(self):
        horizontal, vertical = (10, 50, 110, 50), (50, 10, 50, 110)
        rows = [
            (b"/G1", horizontal, (20, 60, 30, 0), ""),
            (b"/G1", horizontal, (80, 60, -30, 0), "/M1"),
            (b"/G1", horizontal, (80, 40, -30, 0), "/M2"),
            (b"/G1", horizontal, (80, 40, -30, -10), "/M1"),      # skew overrides /M2
            (b"/G1", horizontal, (80, 50, -30, 0), "/M2"),        # my = 0, mx = 5
            (b"/G1", horizontal, (40, 50, -30, 0), "/M1"),        # my = 0, mx = -35
            (b"/G1", (10, 10, 70, 90), (60, 40, -30, -40), "/M2"),
            (b"/G2", vertical, (60, 80, 0, -30), ""),
            (b"/G2", vertical, (40, 80, 0, 30), "/M2"),
            (b"/G2", vertical, (50, 80, 0, 30), "/M1"),           # mx = 0, my = 35
            (b"/G1", (0, -5e-8, 100, -5e-8), (80, 0, -30, 0), "/M2"),   # 5e-8 counts as 0
            (b"/G1", (0, -1e-7, 100, -1e-7), (80, 0, -30, 0), "/M1"),   # 1e-7 does not
        ]
        for mode, reference, placement, chosen in rows:
            with self.subTest(mode=mode, reference=reference, placement=placement):
                p = Placement(*map(float, placement))
                self.assertEqual(choose_sub_mode(mode, p, Reference(*map(float, reference))),
                                 chosen)


class MirrorTest(unittest.TestCase):
    def test_worked_examples(self):
        rows = [
            ((10, 50, 110, 50), (80, 40, -30, 0), ("80", "62.5")),
            ((110, 50, 10, 50), (80, 40, -30, 0), ("80", "62.5")),
            ((10, 50, 110, 50), (80, 50, -30, 0), ("80", "52.5")),
            ((10, 10, 70, 90), (60, 40, -30, -40), ("22.8", "67.9")),
            ((10, 10, 70, 90), (20, 60, -30, -40), ("53.2", "35.1")),
            ((50, 10, 50, 110), (40, 80, 0, 30), ("62.5", "80")),
        ]
        for reference, placement, after in rows:
            with self.subTest(reference=reference, placement=placement):
                p = Placement(*map(float, placement))
                x, y = mirror_point(p, Reference(*map(float, reference)), 2.5)
                self.assertEqual(texts(x, y), after)


if __name__ == "__main__":
    unittest.main()
