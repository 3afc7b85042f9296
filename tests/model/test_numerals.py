"""The model's number reading, indexes and number output rule against the
worked examples of the rules."""

import math
import unittest

from fields import Fields
from numerals import INDEFINITE_NAN_BITS, divide, format_number, from_bits, read_index, read_number


class SplitTest(unittest.TestCase):
    def test_fields_at_single_blanks(self):
        rows = [
            (b"ch 10 20 -30 -10 ABC", [b"ch", b"10", b"20", b"-30", b"-10", b"ABC"]),
            (b"  a  b ", [b"a", b"b"]),
            (b"", []),
            (b"   ", []),
            (b"10\t20 30", [b"10\t20", b"30"]),
            (b" ".join(b"f%d" % n for n in range(22)), [b"f%d" % n for n in range(22)]),
        ]
        for line, texts in rows:
            with self.subTest(line=line):
                fields = Fields(line)
                self.assertEqual([fields[n] for n in range(len(texts) + 2)], texts + [b"", b""])

    def test_the_text_field_runs_to_the_end_of_the_line(self):
        rows = [
            (b"ch 1 2 3 4 HELLO WORLD", b"HELLO WORLD"),
            (b"ch  1 2   3 4  A  B  ", b"A  B  "),
            (b"ch 1 2 3 4", b""),
            (b"ch 1 2 3 4 ", b""),
            (b"ch 1 2 3 4 x\ty\r", b"x\ty\r"),
        ]
        for line, rest in rows:
            with self.subTest(line=line):
                self.assertEqual(Fields(line).rest_from(5), rest)


class ReadTest(unittest.TestCase):
    def test_numbers_and_indexes(self):
        rows = [
            (b"7", 7.0, 7), (b"12", 12.0, 12), (b"-2", -2.0, -2), (b"+5", 5.0, 5),
            (b"3.9", 3.9, 3), (b"0.5", 0.5, 0), (b".5", 0.5, 0), (b"5.", 5.0, 5),
            (b"1e3", 1000.0, 1), (b"1D3", 1000.0, 1), (b"2.5e", 2.5, 2), (b"12abc", 12.0, 12),
            (b"0x10", 0.0, 0), (b"1,5", 1.0, 1), (b"a", 0.0, 10), (b"f", 0.0, 15),
            (b"A", 0.0, 0), (b"g", 0.0, 0), (b"ab", 0.0, 0), (b"a1", 0.0, 0), (b"1a", 1.0, 1),
            (b"0", 0.0, 0), (b"", 0.0, 0), (b"\t3", 3.0, 3), (b"1e999", math.inf, 1),
            (b"-1e999", -math.inf, -1), (b"1e-999", 0.0, 1), (b"4294967306", 4294967306.0, 10),
        ]
        for text, number, index in rows:
            with self.subTest(text=text):
                self.assertEqual(read_number(text), number)
                self.assertEqual(read_index(text), index)

    def test_grammar_edges(self):
        rows = [
            (b"1E+2", 100.0), (b"1d-2", 0.01), (b"1e+", 1.0), (b"-.e5", 0.0), (b".", 0.0),
            (b"inf", 0.0), (b"nan", 0.0), (b"\v\f\r\n 2", 2.0), (b"+-1", 0.0),
            (b"1e0000000000000000000000003", 1000.0), (b"1e99999999999999999999", math.inf),
            (b"0e99999999999999999999", 0.0), (b"0." + b"0" * 5000 + b"1e5000", 0.1),
            (b"9007199254740993", 9007199254740992.0),   # a tie goes to the even neighbour
            (b"2.4703282292062328e-324", 5e-324),         # just above half the least subnormal
            (b"2.4703282292062327e-324", 0.0),
            (b"1.7976931348623158e308", 1.7976931348623157e308),
            (b"1.7976931348623159e308", math.inf),
        ]
        for text, number in rows:
            with self.subTest(text=text):
                self.assertEqual(read_number(text), number)

    def test_minus_gives_negative_zero(self):
        for text in (b"-0", b"-0.000", b"-1e-999"):
            with self.subTest(text=text):
                self.assertEqual(math.copysign(1.0, read_number(text)), -1.0)

    def test_index_wraps_at_32_bits(self):
        self.assertEqual(read_index(b"2147483648"), -2147483648)
        self.assertEqual(read_index(b"-4294967297"), -1)
        self.assertEqual(read_index(b"0"), 0)


class OutputTest(unittest.TestCase):
    def test_worked_examples(self):
        rows = [
            (17.5, "17.5"), (30.0, "30"), (-0.0, "0"), (0.0001, "0.0001"), (0.00001, "1e-005"),
            (1 / 3, "0.333333333333333"), (999999999999999.4, "999999999999999"),
            (999999999999999.9, "1e+015"), (1e15, "1e+015"),
            (123456789012345678.0, "1.23456789012346e+017"), (1e100, "1e+100"),
            (-4.440892098500626e-16, "-4.44089209850063e-016"),
            (1.705622836751445, "1.70562283675145"), (1234567890123.125, "1234567890123.13"),
            (math.inf, "1.#INF"), (-math.inf, "-1.#INF"), (math.inf - math.inf, "-1.#IND"),
            (100000000000002.5, "100000000000003"), (123456789012345.0, "123456789012345"),
            (99999999999999.98, "100000000000000"), (0.00009999999999999999, "0.0001"),
            (5e-324, "4.94065645841247e-324"), (-1.7976931348623157e308, "-1.79769313486232e+308"),
        ]
        for value, text in rows:
            with self.subTest(value=value):
                self.assertEqual(format_number(value), text)

    def test_nans_by_their_bits(self):
        rows = [(INDEFINITE_NAN_BITS, "-1.#IND"), (0x7FF8000000000000, "1.#QNAN"),
                (0xFFF8000000000001, "-1.#QNAN"), (0x7FF0000000000001, "1.#QNAN")]
        for pattern, text in rows:
            with self.subTest(bits=hex(pattern)):
                self.assertEqual(format_number(from_bits(pattern)), text)


class DivideTest(unittest.TestCase):
    def test_zero_divisors(self):
        self.assertEqual(divide(1.0, 0.0), math.inf)
        self.assertEqual(divide(-1.0, 0.0), -math.inf)
        self.assertEqual(divide(1.0, -0.0), -math.inf)
        self.assertEqual(format_number(divide(0.0, 0.0)), "-1.#IND")
        self.assertEqual(divide(6.0, 3.0), 2.0)


if __name__ == "__main__":
    unittest.main()
