"""The model's rewrites, dispatch, line handling and run mode against the
worked examples of the rules, with the text of a rewritten record kept whole
and a record that cannot be rewritten with finite numbers copied unchanged."""

import unittest

from conversion import (Pass, Settings, convert, flip_text_record, place_by_reference, read_lines,
                        run, select_mode)


def settings(mode, h=2.5, align=0, sub_mode=""):
    s = Settings(mode, sub_mode)
    s.scale[0] = 1
    s.height[0] = h
    s.align = align
    return s


class FlipTextRecordTest(unittest.TestCase):
    def test_worked_examples(self):
        rows = [
            (b"/G1", 2.5, 0, b"ch 10 20 30 0 ABC", b"ch 10 20 30 0 ABC"),
            (b"/G1", 2.5, 0, b"ch 10 20 -30 0 ABC", b"ch -20 17.5 30 0 ABC"),
            (b"/G1", 2.5, 4, b"ch 10 20 -30 0 ABC", b"ch 10 20 30 0 ABC"),
            (b"/G1", 2, 0, b"ch 10 20 -3 -4 ABC", b"ch 8.6 14.8 3 4 ABC"),
            (b"/G1", 2, 9, b"ch 10 20 -3 -4 ABC", b"ch 8.6 14.8 3 4 ABC"),
            (b"/G1", 2, 1, b"ch 10 20 -3 -4 ABC", b"ch 11.6 18.8 3 4 ABC"),
            (b"/G1", 2, 2, b"ch 10 20 -3 -4 ABC", b"ch 14.6 22.8 3 4 ABC"),
            (b"/G1", 2, 3, b"ch 10 20 -3 -4 ABC", b"ch 7 16 3 4 ABC"),
            (b"/G1", 2, 5, b"ch 10 20 -3 -4 ABC", b"ch 13 24 3 4 ABC"),
            (b"/G1", 2, 6, b"ch 10 20 -3 -4 ABC", b"ch 5.4 17.2 3 4 ABC"),
            (b"/G1", 2, 7, b"ch 10 20 -3 -4 ABC", b"ch 8.4 21.2 3 4 ABC"),
            (b"/G1", 2, 8, b"ch 10 20 -3 -4 ABC", b"ch 11.4 25.2 3 4 ABC"),
            (b"/G1", 2.5, 0, b"ct 10 20 -30 10 ABC",
             b"ct -20.7905694150421 27.6282917548737 30 -10 ABC"),
            (b"/G2", 2.5, 0, b"ch 10 20 0 30 ABC", b"ch 7.5 50 0 -30 ABC"),
            (b"/G2", 2.5, 0, b"ch 10 20 0 -30 ABC", b"ch 10 20 0 -30 ABC"),
            (b"/G1", 2.5, 0, b"cv 10 20 0 -30 ABC", b"cv 10 20 0 -30 ABC"),
            (b"/G1", 2.5, 0, b"cv 10 20 0 30 ABC", b"cv 7.5 50 0 -30 ABC"),
            (b"/G2", 2.5, 0, b"cv 10 20 -30 0 ABC", b"cv 10 20 -30 0 ABC"),
            (b"/G2", 2.5, 0, b"cv 10 20 30 0 ABC", b"cv 40 22.5 -30 0 ABC"),
            (b"/G1", 2.5, 0, b"cs 10 20 -30 0 ABC", b"cs -20 17.5 30 0 ABC"),
            (b"/G1", 2.5, 0, b"ch 0.2 20 -30 0.3 ABC", b"ch -30 17.5 30 0 ABC"),
            (b"/G1", 1, 0, b"ch 5 4.6 -3 -4 T", b"ch 2.8 -4.44089209850063e-016 3 4 T"),
            (b"/G1", 2.5, 0, b"ch 10 20 30 0.2 HELLO WORLD", b"ch 10 20 30 0.2 HELLO WORLD"),
            # The rewritten numbers' own grouping shows in the last digit.
            (b"/G1", 5, 0, b"ch 99.4 -78.8 -21.6 -45.1 T",
             b"ch 82.3094859479013 -126.059753802099 21.6 45.1 T"),
            (b"/G1", 5, 8, b"ch -22.2 -37.5 -20.3 45.8 T",
             b"ch 2.67111325202035 -81.2739388861133 20.3 -45.8 T"),
        ]
        for mode, h, align, line, written in rows:
            with self.subTest(mode=mode, h=h, align=align, line=line):
                self.assertEqual(flip_text_record(line, settings(mode, h, align)), written)

    def test_the_text_is_kept_whole(self):
        rows = [
            (b"ch 10 20 -30 0 HELLO WORLD", b"ch -20 17.5 30 0 HELLO WORLD"),
            (b"ch 10 20 -30 0", b"ch -20 17.5 30 0 "),
            (b"ch  10 20   -30 0 ABC", b"ch -20 17.5 30 0 ABC"),
            (b"ch 10 20 -30 0  A  B\tC  \r", b"ch -20 17.5 30 0 A  B\tC  \r"),
            (b"ch 10 20 -30 0 w" + b" w" * 30, b"ch -20 17.5 30 0 w" + b" w" * 30),
        ]
        for line, written in rows:
            with self.subTest(line=line):
                self.assertEqual(flip_text_record(line, settings(b"/G1")), written)

    def test_a_record_without_finite_numbers_is_copied(self):
        rows = [b"ch 10 20 0 0 ZERO", b"ch 10 20", b"ch 10 20 0.2 -0.3 SNAPPED",
                b"ch 1e999 20 -30 0 X", b"ch 10 20 -1e999 0 X", b"ch 1.7e308 20 1.7e308 0 X"]
        for line in rows:
            with self.subTest(line=line):
                self.assertEqual(flip_text_record(line, settings(b"/G1")), line)

    def test_an_overflowing_intermediate_may_still_give_finite_numbers(self):
        # dx·dx overflows: L and k are inf and 0; the point still moves by d.
        self.assertEqual(flip_text_record(b"ch 1 2 -1e200 0 BIG", settings(b"/G1")),
                         b"ch -1e+200 2 1e+200 0 BIG")

    def test_a_turned_line_comes_back_unchanged(self):
        for align in range(16):
            with self.subTest(align=align):
                s = settings(b"/G1", 2, align)
                turned = flip_text_record(b"ck 10 20 -3 -4 ABC", s)
                self.assertEqual(flip_text_record(turned, s), turned)


class PlaceByReferenceTest(unittest.TestCase):
    def test_worked_examples(self):
        horizontal, slanted, vertical = b"10 50 110 50", b"10 10 70 90", b"50 10 50 110"
        rows = [
            (b"/G1", "", horizontal, b"cs 20 60 30 0 ABC", b"cs 20 60 30 0 ABC", ""),
            (b"/G1", "", horizontal, b"cs 80 60 -30 0 ABC", b"cs 50 57.5 30 0 ABC", "/M1"),
            (b"/G1", "", horizontal, b"cs 80 40 -30 0 ABC", b"cs 50 60 30 0 ABC", "/M2"),
            (b"/G1", "", horizontal, b"cs 80 40 -30 -10 ABC",
             b"cs 50.7905694150421 27.6282917548737 30 10 ABC", "/M1"),
            (b"/G1", "", horizontal, b"cs 80 50 -30 0 ABC", b"cs 50 50 30 0 ABC", "/M2"),
            (b"/G1", "", horizontal, b"cs 40 50 -30 0 ABC", b"cs 10 47.5 30 0 ABC", "/M1"),
            (b"/G1", "", slanted, b"cs 60 40 -30 -40 ABC", b"cs -5.2 26.4 30 40 ABC", "/M2"),
            (b"/G1", "", slanted, b"cs 20 60 -30 -40 ABC",
             b"cs 25.2 -6.39999999999999 30 40 ABC", "/M2"),
            (b"/G2", "", vertical, b"cs 60 80 0 -30 ABC", b"cs 60 80 0 -30 ABC", ""),
            (b"/G2", "", vertical, b"cs 40 80 0 30 ABC", b"cs 60 110 0 -30 ABC", "/M2"),
            (b"/G2", "", vertical, b"cs 50 80 0 30 ABC", b"cs 47.5 110 0 -30 ABC", "/M1"),
            (b"/G3", "/M3", horizontal, b"cs 80 40 -30 0 ABC", b"cs 80 62.5 -30 0 ABC", "/M3"),
            (b"/G3", "/M3", b"110 50 10 50", b"cs 80 40 -30 0 ABC", b"cs 80 62.5 -30 0 ABC", "/M3"),
            (b"/G3", "/M2", horizontal, b"cs 20 40 30 0", b"cs 50 60 -30 0 ", "/M2"),
            (b"/G3", "/M1", horizontal, b"cs 0.3 40 30 0.2 ABC DEF", b"cs 30 42.5 -30 0 ABC DEF",
             "/M1"),
            (b"/G3", "", horizontal, b"cs 80 40 -30 0 ABC", b"cs 80 40 -30 0 ABC", ""),
            # An early return leaves the sub-mode of the record before.
            (b"/G1", "/M2", horizontal, b"cs 20 60 30 0 ABC", b"cs 20 60 30 0 ABC", "/M2"),
            # Any other mode places by the stored sub-mode and never changes it.
            (b"/g1", "/M1", horizontal, b"cs 20 60 30 0 ABC", b"cs 50 62.5 -30 0 ABC", "/M1"),
        ]
        for mode, before, reference, line, written, after in rows:
            with self.subTest(mode=mode, before=before, reference=reference, line=line):
                s = settings(mode, sub_mode=before)
                self.assertEqual(place_by_reference(reference, line, s), written)
                self.assertEqual(s.sub_mode, after)

    def test_a_record_without_finite_numbers_is_copied(self):
        rows = [
            (b"/G3", "/M2", b"10 50 10 50", b"cs 80 40 -30 0 ZERO LENGTH"),
            (b"/G3", "/M3", b"", b"cs 80 40 -30 0 NO REFERENCE"),
            (b"/G3", "/M1", b"10 50 110 50", b"cs 80 40 0 0.1 ZERO"),
            (b"/G1", "", b"10 50 110 50", b"cs 80 40 0 0 ZERO"),
            (b"/G3", "/M3", b"10 50 110 50", b"cs 80 1e999 -30 0 INF"),
        ]
        for mode, before, reference, line in rows:
            with self.subTest(reference=reference, line=line):
                s = settings(mode, sub_mode=before)
                self.assertEqual(place_by_reference(reference, line, s), line)

    def test_a_zero_direction_is_mirrored_under_m3(self):
        # Nothing divides by the direction's length there; its sign is +1.
        self.assertEqual(place_by_reference(b"10 50 110 50", b"cs 80 40 0 0 A",
                                            settings(b"/G3", sub_mode="/M3")),
                         b"cs 80 57.5 0 0 A")


class DispatchTest(unittest.TestCase):
    def converted(self, mode, lines):
        written = convert(b"\n".join(lines) + b"\n", select_mode([mode] if mode else []))
        return written.split(b"\r\n")[:-1]

    def test_headers_and_index_records(self):
        lines = [b"hq 1 2", b"hs 1 2", b"hcw 1", b"hch 2.5 3", b"hcd 0", b"lg1", b"cn", b"cc",
                 b"lgf", b"cn10 1 4", b"cn123", b"CH 10 20 -30 0 X", b"ch1 10 20 -30 0 X", b"",
                 b"   "]
        written = [b"hd", b"lg1", b"cn", b"cc", b"lgf", b"cn10 1 4", b"cn123", b"CH 10 20 -30 0 X",
                   b"ch1 10 20 -30 0 X", b"", b"   "]
        for mode in (b"/G1", b"/G2", b"/M1", b"/M2", b"/M3", None, b"/G3"):
            with self.subTest(mode=mode):
                self.assertEqual(self.converted(mode, lines), written)

    def test_settings_reach_the_records(self):
        rows = [
            # Settings start at 0: H is 0.
            ([], b"ch -20 20 30 0 X"),
            ([b"hs 1", b"hch 2.5", b"cn1"], b"ch -20 17.5 30 0 X"),
            ([b"hs 2", b"hch 2.5", b"cn1"], b"ch -20 15 30 0 X"),
            ([b"hs 1 3", b"hch 2.5", b"cn1", b"lg1"], b"ch -20 12.5 30 0 X"),
            ([b"hs 1", b"hch 2.5 4"], b"ch -20 20 30 0 X"),               # cn0: custom height 0
            ([b"hs 1", b"cn 7 4 9"], b"ch -20 16 30 0 X"),
            ([b"hs 1", b"cn10 7 4 9"], b"ch -20 16 30 0 X"),            # index from "0"
            ([b"hs 1", b"cn 7 4 9", b"hch 1 1 1 1 1 1 1 1 1 1", b"cnb"], b"ch -20 20 30 0 X"),
            ([b"hs 1", b"cn 7 4 9", b"hch 3", b"cn1", b"cn123 1 9"], b"ch -20 17 30 0 X"),
            ([b"hs a", b"cn 0 1"], b"ch -20 10 30 0 X"),
            ([b"hs 1.5", b"cn 0 1"], b"ch -20 19 30 0 X"),
            ([b"hs 1", b"cn 0 1", b"cc4"], b"ch 10 20 30 0 X"),
            ([b"hs 1", b"cn 0 1", b"cc4", b"cca"], b"ch -20 19 30 0 X"),
        ]
        for headers, written in rows:
            with self.subTest(headers=headers):
                lines = headers + [b"ch 10 20 -30 0 X"]
                self.assertEqual(self.converted(b"/G1", lines)[-1], written)

    def test_msg_blocks_and_reference_lines(self):
        lines = [b"hs 1", b"cn 0 2.5", b"cs 80 40 -30 0 OUT", b"10 50 110 50", b"msg",
                 b"cs 80 40 -30 0 NONE", b"0 1 2 3", b"abc 1 2 3", b"10 50 110 50",
                 b"cs 80 40 -30 0 IN", b"#", b"cs 80 40 -30 0 OUT", b"msg", b"cs 80 40 -30 0 KEPT",
                 b"msg", b"1e-999 1 1 1", b"cs 80 40 -30 0 STILL", b"#", b"#"]
        rows = [
            (b"/M3", [b"cs 80 40 -30 0 OUT", b"cs 80 40 -30 0 NONE", b"cs 80 62.5 -30 0 IN",
                      b"cs 80 40 -30 0 OUT", b"cs 80 62.5 -30 0 KEPT", b"cs 80 62.5 -30 0 STILL"]),
            (b"/G1", [b"cs 50 37.5 30 0 OUT", b"cs 50 37.5 30 0 NONE", b"cs 50 60 30 0 IN",
                      b"cs 50 37.5 30 0 OUT", b"cs 50 60 30 0 KEPT", b"cs 50 60 30 0 STILL"]),
            (None, [b"cs 80 40 -30 0 OUT", b"cs 80 40 -30 0 NONE", b"cs 80 40 -30 0 IN",
                    b"cs 80 40 -30 0 OUT", b"cs 80 40 -30 0 KEPT", b"cs 80 40 -30 0 STILL"]),
        ]
        for mode, records in rows:
            with self.subTest(mode=mode):
                written = self.converted(mode, lines)
                self.assertEqual([line for line in written if line.startswith(b"cs")], records)
                self.assertEqual(len(written), len(lines) - 1)

    def test_a_long_first_field_is_read_whole_as_a_number(self):
        state = Pass(Settings(b"/M2"))
        state.dispatch(b"msg")
        long_number = b"0." + b"0" * 40 + b"1"
        state.dispatch(long_number + b" 1 2 3")
        self.assertEqual(state.reference, long_number + b" 1 2 3")


class LinesTest(unittest.TestCase):
    def test_line_ends(self):
        rows = [
            (b"", []),
            (b"a\nb\n", [b"a", b"b"]),
            (b"a\r\nb\r\n", [b"a", b"b"]),
            (b"a\nb", [b"a", b"b"]),
            (b"a\n\nb\n", [b"a", b"", b"b"]),
            (b"a\rb\n", [b"a\rb"]),
            (b"a\r\r\n", [b"a\r"]),
            (b"a\r", [b"a\r"]),
            (b"a\nb\x1ac\nd\n", [b"a", b"b"]),
            (b"\x1aa\n", []),
            (b"\n", [b""]),
        ]
        for data, lines in rows:
            with self.subTest(data=data):
                self.assertEqual(read_lines(data), lines)

    def test_every_written_line_ends_in_cr_lf(self):
        self.assertEqual(run([b"/G1"], b"a\r\nb\nhs 1\nc"), b"a\r\nb\r\nc\r\n")


class ModeTest(unittest.TestCase):
    def test_first_argument(self):
        rows = [
            ([b"/G1"], b"/G1", ""), ([b"/G2"], b"/G2", ""), ([b"/M1"], b"/G3", "/M1"),
            ([b"/M2"], b"/G3", "/M2"), ([b"/M3"], b"/G3", "/M3"), ([], b"", ""),
            ([b"/G3"], b"/G3", ""), ([b"/m2"], b"/m2", ""), ([b"-M2"], b"-M2", ""),
            ([b"/G1", b"/M2"], b"/G1", ""),
        ]
        for arguments, mode, sub_mode in rows:
            with self.subTest(arguments=arguments):
                s = select_mode(arguments)
                self.assertEqual((s.mode, s.sub_mode), (mode, sub_mode))

    def test_a_document_name_runs_no_conversion(self):
        self.assertIsNone(run([b"/G1", b"drawing.jwc"], b"ch 10 20 -30 0 X\n"))
        self.assertIsNone(run([b"x"], b""))


if __name__ == "__main__":
    unittest.main()


class DrawingKeywordsTest(unittest.TestCase):
    """The random drawings use every keyword the model knows, and their text
    keywords are the model's."""

    def test_drawings_use_every_keyword_and_no_other(self):
        import random

        import differential
        from conversion import INDEX_PREFIXES, KEYWORDS

        rng = random.Random("keywords")
        first_fields = set()
        for _ in range(300):
            for line in differential.drawing(rng).replace(b"\r", b"").split(b"\n"):
                fields = line.split()
                if fields:
                    first_fields.add(fields[0])
        self.assertEqual(set(KEYWORDS) - first_fields, set())
        for prefix in INDEX_PREFIXES:
            self.assertTrue(any(field.startswith(prefix) for field in first_fields), prefix)
        self.assertLessEqual(set(differential.KEYWORDS), set(KEYWORDS))

