// Rows that pin every printed digit of the conversion's formulas. Written by
// tests/model/rows.py from the reference model in tests/model/: do not edit;
// `cmake --build --preset default --target rows` writes it anew, and the test
// model.rows fails when it is not what the model gives.
//
// Each array holds the worked examples of the rules, then for each
// alternative reading of its formula (an operation regrouped, a comparison
// moved to its boundary, a tie decided the other way, a threshold changed)
// one row on which that reading gives another output; `why` names it.
// Numbers are exact literals; infinities and NaNs come from the helpers
// below. Expected texts are what the number output rule prints.
//
//   kReadNumberRows     a field's text read as a number: compare bit patterns,
//                       since -0.0 must read with its sign
//   kSnapRows           a field's text through the four-number reading, which
//                       snaps small values to 0
//   kNumberOutputRows   a double and the text the number output rule prints
//   kFlipPlacementRows  FlipPlacement with text height h: the point after it
//   kShiftAnchorRows    ShiftAnchor with alignment code align and height h
//   kSkewRows           IsSkewToReference of the direction against the line
//                       (x1, y1) to (x2, y2)
//   kAcceptsRows        whether mode /G1 or /G2 accepts a text record's
//                       direction as it stands
//   kMirrorRows         the mirrored point x', y' of the reference placement
//                       (before any turn), with text height h
//   kSubModeRows        the sub-mode that /G1 or /G2 chooses: "" when the
//                       record stays as read, else "/M1" or "/M2"
//   kFlipRecordRows     a text record through the flip with text height h and
//                       alignment code align: the line written
//   kPlaceRecordRows    a cs record of a msg block placed by its reference
//                       line: the line written and the sub-mode afterwards
//
// The text height h is the scale times the height entry; a row's h is any
// such product (scale 1 and height h, for instance).

#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

// clang-format off
namespace formula_rows {

inline double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

inline double Infinity() { return std::numeric_limits<double>::infinity(); }

struct ReadNumberRow {
  const char* text;
  double value;
  const char* why;
};

inline const ReadNumberRow kReadNumberRows[] = {
    {"7", 7.0, "example"},
    {"-2", -2.0, "example"},
    {"+5", 5.0, "example"},
    {"3.9", 3.9, "example"},
    {".5", 0.5, "example; kills a digit needed before the decimal point"},
    {"5.", 5.0, "example"},
    {"1e3", 1000.0, "example"},
    {"1D3", 1000.0, "example; kills the exponent letters d and D not read"},
    {"2.5e", 2.5, "example; kills an exponent letter that no digit follows spoils the number"},
    {"12abc", 12.0, "example"},
    {"0x10", 0.0, "example; kills hexadecimal forms and the word inf read as a C library does"},
    {"1,5", 1.0, "example"},
    {"a", 0.0, "example"},
    {"1a", 1.0, "example"},
    {"", 0.0, "example"},
    {"\0113", 3.0, "example"},
    {"1e999", Infinity(), "example; kills a value beyond the range read as the largest double"},
    {"-1e999", -Infinity(), "example"},
    {"1e-999", 0.0, "example"},
    {"4294967306", 4294967306.0, "example"},
    {"-0", -0.0, "example; kills a zero read without its minus sign"},
    {"217218.1651096582915", 217218.1651096583, "kills digits gathered in a double, then scaled once by a power of ten"},
    {"9007199254740993", 9007199254740992.0, "kills a tie between two doubles rounded away from zero, not to even"},
    {"9007199254740993.00000000000000000001", 9007199254740994.0, "kills significant digits after the 19th ignored"},
};

struct SnapRow {
  const char* text;
  double value;
  const char* why;
};

inline const SnapRow kSnapRows[] = {
    {"0.2", 0.0, "example; kills |v| >= 0.1 in place of v*v >= 0.1"},
    {"-0.3", 0.0, "example"},
    {"0.316227766016837", 0.0, "example"},
    {"0.316227766016838", 0.316227766016838, "example"},
    {"0.32", 0.32, "example"},
    {"-0.5", -0.5, "example"},
    {"", 0.0, "example"},
    {"x", 0.0, "example"},
    {"0.31622776601683794", 0.31622776601683794, "kills v*v > 0.1 in place of v*v >= 0.1"},
};

struct NumberOutputRow {
  double value;
  const char* text;
  const char* why;
};

inline const NumberOutputRow kNumberOutputRows[] = {
    {17.5, "17.5", "example; kills zeros at the end of the fraction kept"},
    {30.0, "30", "example"},
    {-0.0, "0", "example; kills a negative zero written -0"},
    {0.0001, "0.0001", "example; kills plain notation from exponent -3"},
    {1e-05, "1e-005", "example; kills plain notation from exponent -5; kills two exponent digits"},
    {0.3333333333333333, "0.333333333333333", "example"},
    {999999999999999.4, "999999999999999", "example; kills plain notation up to exponent 13"},
    {999999999999999.9, "1e+015", "example; kills plain notation up to exponent 15; kills the notation chosen by the exponent before rounding"},
    {1000000000000000.0, "1e+015", "example"},
    {1.2345678901234568e+17, "1.23456789012346e+017", "example"},
    {1e+100, "1e+100", "example"},
    {-4.440892098500626e-16, "-4.44089209850063e-016", "example"},
    {1.705622836751445, "1.70562283675145", "example; kills one rounding to 15 digits, ties to even; kills one rounding to 15 digits, half up; kills the 15-digit rounding ties to even"},
    {1234567890123.125, "1234567890123.13", "example"},
    {Infinity(), "1.#INF", "example"},
    {-Infinity(), "-1.#INF", "example"},
    {FromBits(0xFFF8000000000000ULL), "-1.#IND", "example"},
    {FromBits(0x7FF8000000000000ULL), "1.#QNAN", "example; kills every NaN written as the one of invalid operations"},
    {FromBits(0xFFF8000000000001ULL), "-1.#QNAN", "example"},
    {100000000000002.5, "100000000000003", "example"},
};

struct FlipPlacementRow {
  double h, x, y, dx, dy;
  const char* x_after;
  const char* y_after;
  const char* why;
};

inline const FlipPlacementRow kFlipPlacementRows[] = {
    {2.5, 10.0, 20.0, -30.0, 0.0, "-20", "17.5", "example"},
    {2.5, 10.0, 20.0, 0.0, 30.0, "7.5", "50", "example"},
    {2.0, 10.0, 20.0, -3.0, -4.0, "8.6", "14.8", "example"},
    {1.0, 5.0, 4.6, -3.0, -4.0, "2.8", "-4.44089209850063e-016", "example; kills y + (k*dx + dy)"},
    {0.0, 10.0, 20.0, -30.0, 0.0, "-20", "20", "example"},
    {-2.0, 10.0, 20.0, -3.0, -4.0, "5.4", "17.2", "example"},
    {5.0, 99.4, -78.8, -21.6, -45.1, "82.3094859479013", "-126.059753802099", "example; kills x + (dx - k*dy)"},
    {4.69, 78.6, 66.78, -9.24, 71.4, "64.708786162956", "137.578078209324", "kills (dx + x) - (H*dy)/L"},
    {4.49, 5.2, 6.12, -8.32, -211.2, "1.36652007367919", "-205.256741699872", "kills (dx + x) - H*(dy/L)"},
    {1.26, 8.79, -10.5, -977.6, 5.3, "-968.816830914344", "-6.45998148343903", "kills (y + dy) + k*dx"},
    {7.15, -3.9, -3.94, -293.82, 7.4, "-297.900019152337", "-3.68773342429554", "kills ((H*dx)/L + y) + dy"},
    {5.84, -5.4, 50.2, -3.33, -506.6, "-2.89012616150882", "-456.438386853301", "kills k = H*(1/L)"},
    {6.23, 1.12, -51.8, -7.92, -4.26, "-3.84883709107352", "-61.5466690701168", "kills L = hypot(dx, dy)"},
    {6.24, -668.4, -597.67, 756.27, -122.7, "88.8693330454516", "-714.210541138682", "kills L = sqrt(fma(dx, dx, dy*dy))"},
    {5.46, 0.73, -78.81, 28.18, 13.3, "26.5795803585184", "-60.5723138724098", "kills x = fma(-k, dy, dx + x)"},
    {1.4, 887.03, 3.5, 792.41, -5.44, "1679.44961095965", "-0.540032989869178", "kills y = fma(k, dx, y) + dy"},
};

struct ShiftAnchorRow {
  int align;
  double h, x, y, dx, dy;
  const char* x_after;
  const char* y_after;
  const char* why;
};

inline const ShiftAnchorRow kShiftAnchorRows[] = {
    {0, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {1, 2.0, 10.0, 20.0, 3.0, 4.0, "8.5", "18", "example; kills code 1 stopped as well (below 2); kills along and across swapped (a = code div 3, r = code mod 3)"},
    {2, 2.0, 10.0, 20.0, 3.0, 4.0, "7", "16", "example"},
    {3, 2.0, 10.0, 20.0, 3.0, 4.0, "10.8", "19.4", "example"},
    {4, 2.0, 10.0, 20.0, 3.0, 4.0, "9.3", "17.4", "example"},
    {5, 2.0, 10.0, 20.0, 3.0, 4.0, "7.8", "15.4", "example"},
    {6, 2.0, 10.0, 20.0, 3.0, 4.0, "11.6", "18.8", "example"},
    {7, 2.0, 10.0, 20.0, 3.0, 4.0, "10.1", "16.8", "example"},
    {8, 2.0, 10.0, 20.0, 3.0, 4.0, "8.6", "14.8", "example; kills code 8 stopped as well (above 7)"},
    {9, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {10, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example; kills codes 9 to 15 not stopped"},
    {11, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {12, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {13, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {14, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {15, 2.0, 10.0, 20.0, 3.0, 4.0, "10", "20", "example"},
    {4, 9.52, 1.0, 9.41, 643.6, -9.21, "-320.868109247912", "9.25548730116739", "kills across: (H/L)*dy"},
    {5, 7.29, 352.63, 6.6, -432.08, 7.17, "784.770477347826", "3.07449824947137", "kills across: H*(dy/L)"},
    {3, 1e-310, 0.0, 0.0, 3.0, 4.0, "3.99999999999979e-311", "-3.00000000000034e-311", "kills across, half: ((H*dy)*0.5)/L"},
    {3, 1e-310, 0.0, 0.0, 3.0, 4.0, "3.99999999999979e-311", "-3.00000000000034e-311", "kills across, half: (H*dy)/(L*2)"},
    {8, 8.16, -5.0, 6.7, 8.3, -2.17, "-15.3640215666909", "0.975355297910196", "kills along and across as one move"},
    {5, 8.58, -4.7, 2.93, -0.65, 1.9, "0.00904349544989724", "2.41862014318023", "kills across before along"},
    {3, 7.04, -4.28, 988.1, -130.1, 829.88, "-0.802473720003823", "988.645170589757", "kills across, half, x alone: ((H/L)*dy)*0.5"},
    {4, 9.67, 9.68, 795.3, 26.7, 57.2, "0.711199782683719", "764.654929472069", "kills across, half, x alone: (H*(dy/L))*0.5"},
    {3, -8.683270514303207e-309, 0.0, -387.7, -2.4382591e-07, 2.5, "-4.34163525715159e-309", "-387.7", "kills across, half, x alone: ((H*dy)*0.5)/L"},
    {3, 3e-311, 0.0, 0.0, 1.0, 1.0, "1.06066017178004e-311", "-1.06066017178004e-311", "kills across, half, x alone: (H*dy)/(L*2)"},
    {6, 4.06, 775.53, -3.7, -754.66, -702.23, "772.764252039558", "-0.727755356753081", "kills across, whole, y alone: (H/L)*dx"},
    {8, 7.52, -706.09, 7.3, 738.12, -8.1, "-1444.29251819849", "7.88045275652068", "kills across, whole, y alone: H*(dx/L)"},
};

struct SkewRow {
  double x1, y1, x2, y2, dx, dy;
  bool skew;
  const char* why;
};

inline const SkewRow kSkewRows[] = {
    {10.0, 50.0, 110.0, 50.0, -30.0, 0.0, false, "example"},
    {10.0, 50.0, 110.0, 50.0, -30.0, -10.0, true, "example; kills D > 0.1 (no square)"},
    {10.0, 10.0, 70.0, 90.0, -30.0, -40.0, false, "example"},
    {10.0, 10.0, 70.0, 90.0, 30.0, -40.0, false, "example; kills the cross product (y2-y1)*dx - (x2-x1)*dy in place of D"},
    {0.0, 0.0, 100.0, 1.0, 1000.0, 10.0011, true, "example; kills D*D > 0.1; kills D divided by the two lengths"},
    {0.0, 0.0, 100.0, 1.0, 1000.0, 10.001, false, "example; kills |D| > 0.01"},
    {0.0, 0.0, 0.0, 0.0, 3.0, 4.0, false, "example"},
    {10.0, 0.0, 10.0, 0.1, 1.0, 30.0, true, "kills |D| > 0.1 in place of D*D > 0.01"},
};

struct AcceptsRow {
  const char* mode;
  const char* keyword;
  double dx, dy;
  bool accepted;
  const char* why;
};

inline const AcceptsRow kAcceptsRows[] = {
    {"/G1", "ch", 30.0, 0.0, true, "example"},
    {"/G1", "ch", 0.0, 30.0, true, "example; kills at A = 0, B < 0 (the tie the other way)"},
    {"/G1", "ch", -30.0, 0.0, false, "example"},
    {"/G1", "ch", 0.0, -30.0, false, "example; kills A >= 0 in place of A > 0"},
    {"/G1", "ch", 0.0, 0.0, false, "example; kills at A = 0, B >= 0 in place of B > 0"},
    {"/G1", "cv", 30.0, 0.0, true, "example; kills cv: at B = 0, A < 0 (the tie the other way)"},
    {"/G1", "cv", 0.0, 30.0, false, "example; kills cv decided like the other keywords"},
    {"/G1", "cv", -30.0, 0.0, false, "example; kills cv: B <= 0 in place of B < 0"},
    {"/G1", "cv", 0.0, -30.0, true, "example"},
    {"/G1", "cv", 0.0, 0.0, false, "example; kills cv: at B = 0, A >= 0 in place of A > 0"},
    {"/G2", "ch", 30.0, 0.0, true, "example; kills /G2 turns the other way: A = dy, B = -dx"},
    {"/G2", "ch", 0.0, 30.0, false, "example"},
    {"/G2", "ch", -30.0, 0.0, false, "example"},
    {"/G2", "ch", 0.0, -30.0, true, "example"},
    {"/G2", "ch", 0.0, 0.0, false, "example"},
    {"/G2", "cv", 30.0, 0.0, false, "example"},
    {"/G2", "cv", 0.0, 30.0, false, "example"},
    {"/G2", "cv", -30.0, 0.0, true, "example"},
    {"/G2", "cv", 0.0, -30.0, true, "example"},
    {"/G2", "cv", 0.0, 0.0, false, "example"},
    {"/G1", "cv", 5.54, 9.19, false, "kills cv: B >= 0 in place of B = 0 at the tie"},
};

struct MirrorRow {
  double h;
  double x1, y1, x2, y2, x, y, dx, dy;
  const char* x_after;
  const char* y_after;
  const char* why;
};

inline const MirrorRow kMirrorRows[] = {
    {2.5, 10.0, 50.0, 110.0, 50.0, 80.0, 40.0, -30.0, 0.0, "80", "62.5", "example"},
    {2.5, 110.0, 50.0, 10.0, 50.0, 80.0, 40.0, -30.0, 0.0, "80", "62.5", "example"},
    {2.5, 10.0, 50.0, 110.0, 50.0, 80.0, 50.0, -30.0, 0.0, "80", "52.5", "example"},
    {2.5, 10.0, 10.0, 70.0, 90.0, 60.0, 40.0, -30.0, -40.0, "22.8", "67.9", "example"},
    {2.5, 10.0, 10.0, 70.0, 90.0, 20.0, 60.0, -30.0, -40.0, "53.2", "35.1", "example"},
    {2.5, 50.0, 10.0, 50.0, 110.0, 40.0, 80.0, 0.0, 30.0, "62.5", "80", "example; kills record sign -1 for dx <= 0; kills reference sign -1 for x2 - x1 <= 0"},
    {2.5, 50.0, 10.0, 50.0, 110.0, 40.0, 80.0, 0.0, 0.0, "62.5", "80", "example; kills record sign of a zero direction -1 (dy <= 0)"},
    {7.63, 45.8, -325.1, 572.68, 9.08, -677.7, -38.5, 4.5, 417.35, "0.763196962053414", "-1108.1890574402", "kills x' = (u*ex + x1) - w*ey"},
    {4.18, 794.73, -7.14, 72.1, -593.41, -314.7, -432.92, 25.6, 201.55, "152.049617043455", "-1008.2304811164", "kills x' = u*ex + (x1 - w*ey)"},
    {2.83, -441.1, -54.34, 213.81, 0.77, -275.67, 6.8, 7.6, 229.19, "-267.54167390552", "-89.7944845315873", "kills y' = (ex*w + y1) + u*ey"},
    {2.4, -5.39, -4.78, 71.1, -1.7, 68.2, -0.7, -567.81, 33.42, "68.1932301434107", "-0.531874568013636", "kills y' = ex*w + (u*ey + y1)"},
    {8.34, -98.5, -723.97, -97.9, -525.81, -87.9, 7.4, 480.85, -373.43, "-96.330917984236", "7.42552760794581", "kills u = (Dx*px + Dy*py)/L"},
    {3.03, 77.87, 610.2, -41.5, 4.1, -906.28, -81.67, 0.0, -274.28, "723.202378820557", "-402.59280409142", "kills v = (Dx*py - Dy*px)/L"},
    {2.34, -51.68, -85.11, -964.0, -890.81, -829.4, -663.1, -823.07, 0.0, "-722.943843434938", "-783.643726892686", "kills ex, ey = Dx*(1/L), Dy*(1/L)"},
    {5.71, -20.6, -39.4, -56.83, 2.6, -568.73, 646.6, -46.5, 596.12, "-614.43374466773", "607.175079302098", "kills L = hypot(Dx, Dy)"},
    {6.43, 336.3, -473.49, -0.7, 8.43, -618.3, 5.2, 404.85, -35.61, "209.013790338757", "583.72910720485", "kills u = fma(ex, px, ey*py)"},
    {8.99, -249.02, -3.76, -260.8, 23.0, -481.0, -225.7, 0.0, 0.0, "63.0996599397506", "13.8177127836422", "kills v = fma(ex, py, -(ey*px))"},
    {5.04, 0.4, -738.6, 557.4, 531.64, 1.1, 30.2, -9.88, 50.4, "560.81154653273", "-215.233407402326", "kills x' = fma(u, ex, -(w*ey)) + x1"},
    {2.19, -4.2, -2.61, 399.8, -13.91, -344.61, 984.6, 53.2, -4.6, "-399.320959304628", "-971.437837085804", "kills y' = fma(ex, w, u*ey) + y1"},
};

struct SubModeRow {
  const char* mode;
  double x1, y1, x2, y2, x, y, dx, dy;
  const char* chosen;
  const char* why;
};

inline const SubModeRow kSubModeRows[] = {
    {"/G1", 10.0, 50.0, 110.0, 50.0, 20.0, 60.0, 30.0, 0.0, "", "example"},
    {"/G1", 10.0, 50.0, 110.0, 50.0, 80.0, 60.0, -30.0, 0.0, "/M1", "example"},
    {"/G1", 10.0, 50.0, 110.0, 50.0, 80.0, 40.0, -30.0, 0.0, "/M2", "example"},
    {"/G1", 10.0, 50.0, 110.0, 50.0, 80.0, 40.0, -30.0, -10.0, "/M1", "example; kills a skew direction does not override"},
    {"/G1", 10.0, 50.0, 110.0, 50.0, 80.0, 50.0, -30.0, 0.0, "/M2", "example; kills /G1: my >= 0 gives /M1; kills /G1: at my = 0, mx > 0 gives /M1 (the tie the other way)"},
    {"/G1", 10.0, 50.0, 110.0, 50.0, 40.0, 50.0, -30.0, 0.0, "/M1", "example"},
    {"/G1", 10.0, 10.0, 70.0, 90.0, 60.0, 40.0, -30.0, -40.0, "/M2", "example"},
    {"/G2", 50.0, 10.0, 50.0, 110.0, 60.0, 80.0, 0.0, -30.0, "", "example"},
    {"/G2", 50.0, 10.0, 50.0, 110.0, 40.0, 80.0, 0.0, 30.0, "/M2", "example"},
    {"/G2", 50.0, 10.0, 50.0, 110.0, 50.0, 80.0, 0.0, 30.0, "/M1", "example; kills /G2: at mx = 0, my < 0 gives /M1 (the tie the other way)"},
    {"/G1", 0.0, 1e+308, 100.0, 1e+308, 50.0, 1.5e+308, -30.0, 0.0, "/M2", "kills (y2 + y1)*0.5 as y1*0.5 + y2*0.5"},
    {"/G2", 1e+308, 0.0, 1e+308, 100.0, 1.5e+308, 50.0, 0.0, 30.0, "/M2", "kills (x1 + x2)*0.5 as x1*0.5 + x2*0.5"},
    {"/G1", 6.8, 900.71, -45.13, 0.1, -296.2, 675.5574999, -25.965, -450.305, "/M2", "kills my = dy*0.5 + (y - (y2 + y1)*0.5)"},
    {"/G2", -492.1, 349.9, 351.52, 132.1, 773.3300001, -668.8, -1687.24, 435.59999999999997, "/M1", "kills mx = dx*0.5 + (x - (x1 + x2)*0.5)"},
    {"/G1", 223.26, 7.02, -536.3, -38.0, -452.4, 7.019999899999998, -759.56, -45.019999999999996, "/M1", "kills my = (y - (y2 + y1)*0.5) + dy*0.5"},
    {"/G2", 0.0, 0.0, 1.2e+308, 0.0, 1e+308, 0.0, -1e+308, 0.0, "/M2", "kills mx = ((dx + x*2) - (x1 + x2))*0.5"},
    {"/G1", 0.0, 0.0, 0.0, 1.2e+308, 0.0, 1e+308, 0.0, -1e+308, "/M2", "kills my = ((dy + y*2) - (y2 + y1))*0.5"},
    {"/G1", 0.0, -1e-07, 100.0, -1e-07, 80.0, 0.0, -30.0, 0.0, "/M1", "kills |my| <= 1e-7 counts as 0"},
    {"/G1", 0.0, 0.0, 2e-07, 100.0, 0.0, 65.0, 0.0, -30.0, "/M1", "kills |mx| <= 1e-7 counts as 0"},
    {"/G1", 1.8, 211.2, -74.1, -20.99, 399.24, 327.2950000999999, -151.79999999999998, -464.38, "/M2", "kills no tolerance on my"},
    {"/G2", 983.94, -2.4, 130.5, -358.4, 130.49999990000006, -6.4, 853.44, 356.0, "/M1", "kills no tolerance on mx"},
    {"/G1", 0.3, -788.07, -566.73, -6.59, 57.37, -1178.8100001000007, -1134.06, 1562.96, "/M2", "kills tolerance 1e-6"},
    {"/G1", 3.5, 379.1, 278.9, -5.4, -28.3, -5.400000099999976, -275.4, 384.5, "/M1", "kills tolerance 1e-8"},
    {"/G1", 0.0, 0.0, 1e-07, 100.0, 0.0, 65.0, 0.0, -30.0, "/M2", "kills /G1: at my = 0, mx <= 0 gives /M1"},
    {"/G2", -0.3, -4.79, -356.17, 96.2, -89.26750009999998, -13.5, -177.935, 50.495000000000005, "/M2", "kills /G2: mx >= 0 gives /M1"},
    {"/G2", 50.0, 10.0, 50.0, 110.0, 50.0, 45.0, 0.0, 30.0, "/M2", "kills /G2: at mx = 0, my >= 0 gives /M1"},
    {"/G1", 940.65, 603.27, -6.0, -84.1, 3.0, -55.62, 0.0, -2.23, "/M1", "kills /G1 stays for dx >= 0"},
    {"/G1", 747.09, -158.4, -193.18, -305.8, 68.8, -37.04, 0.0, 0.0, "/M1", "kills /G1 stays at dx = 0 for dy >= 0"},
    {"/G2", -6.6, 228.6, -200.98, 9.9, -2.19, 2.62, -76.5, 0.0, "/M1", "kills /G2 stays for dy <= 0"},
    {"/G2", 560.2, 484.67, -30.0, 334.8, 187.9, 422.97, 0.0, 0.0, "/M2", "kills /G2 stays at dy = 0 for dx >= 0"},
};

struct FlipRecordRow {
  const char* mode;
  double h;
  int align;
  const char* line;
  const char* written;
  const char* why;
};

inline const FlipRecordRow kFlipRecordRows[] = {
    {"/G1", 2.5, 0, "ch 10 20 30 0 ABC", "ch 10 20 30 0 ABC", "example"},
    {"/G1", 2.5, 0, "ch 10 20 -30 0 ABC", "ch -20 17.5 30 0 ABC", "example"},
    {"/G1", 2.5, 4, "ch 10 20 -30 0 ABC", "ch 10 20 30 0 ABC", "example; kills the second shift with the negated direction; kills no shift before the flip; kills no shift after the flip"},
    {"/G1", 2.0, 0, "ch 10 20 -3 -4 ABC", "ch 8.6 14.8 3 4 ABC", "example"},
    {"/G1", 2.0, 9, "ch 10 20 -3 -4 ABC", "ch 8.6 14.8 3 4 ABC", "example"},
    {"/G1", 2.0, 1, "ch 10 20 -3 -4 ABC", "ch 11.6 18.8 3 4 ABC", "example"},
    {"/G1", 2.0, 2, "ch 10 20 -3 -4 ABC", "ch 14.6 22.8 3 4 ABC", "example"},
    {"/G1", 2.0, 3, "ch 10 20 -3 -4 ABC", "ch 7 16 3 4 ABC", "example"},
    {"/G1", 2.0, 5, "ch 10 20 -3 -4 ABC", "ch 13 24 3 4 ABC", "example"},
    {"/G1", 2.0, 6, "ch 10 20 -3 -4 ABC", "ch 5.4 17.2 3 4 ABC", "example"},
    {"/G1", 2.0, 7, "ch 10 20 -3 -4 ABC", "ch 8.4 21.2 3 4 ABC", "example"},
    {"/G1", 2.0, 8, "ch 10 20 -3 -4 ABC", "ch 11.4 25.2 3 4 ABC", "example"},
    {"/G1", 2.5, 0, "ct 10 20 -30 10 ABC", "ct -20.7905694150421 27.6282917548737 30 -10 ABC", "example"},
    {"/G2", 2.5, 0, "ch 10 20 0 30 ABC", "ch 7.5 50 0 -30 ABC", "example"},
    {"/G2", 2.5, 0, "ch 10 20 0 -30 ABC", "ch 10 20 0 -30 ABC", "example"},
    {"/G1", 2.5, 0, "cv 10 20 0 -30 ABC", "cv 10 20 0 -30 ABC", "example"},
    {"/G1", 2.5, 0, "cv 10 20 0 30 ABC", "cv 7.5 50 0 -30 ABC", "example"},
    {"/G2", 2.5, 0, "cv 10 20 -30 0 ABC", "cv 10 20 -30 0 ABC", "example"},
    {"/G2", 2.5, 0, "cv 10 20 30 0 ABC", "cv 40 22.5 -30 0 ABC", "example"},
    {"/G1", 2.5, 0, "cs 10 20 -30 0 ABC", "cs -20 17.5 30 0 ABC", "example"},
    {"/G1", 2.5, 0, "ch 0.2 20 -30 0.3 ABC", "ch -30 17.5 30 0 ABC", "example; kills the point not snapped"},
    {"/G1", 1.0, 0, "ch 5 4.6 -3 -4 T", "ch 2.8 -4.44089209850063e-016 3 4 T", "example"},
    {"/G1", 2.5, 0, "ch 10 20 -30 0 HELLO WORLD", "ch -20 17.5 30 0 HELLO WORLD", "example; kills the text cut to its first word"},
    {"/G1", 2.5, 0, "ch 10 20 -30 0", "ch -20 17.5 30 0 ", "example"},
    {"/G1", 2.5, 0, "ch  10 20   -30 0 ABC  DEF  ", "ch -20 17.5 30 0 ABC  DEF  ", "example"},
    {"/G1", 2.5, 0, "ch 10 20 30 0.2 HELLO WORLD", "ch 10 20 30 0.2 HELLO WORLD", "example"},
    {"/G1", 2.5, 0, "ch 10 20 0 0 ZERO", "ch 10 20 0 0 ZERO", "example; kills numbers that are not finite written"},
    {"/G1", 2.5, 0, "ch 10 20", "ch 10 20", "example"},
    {"/G1", 2.5, 0, "ch 1e999 20 -30 0 INF", "ch 1e999 20 -30 0 INF", "example"},
    {"/G1", 2.5, 0, "ch 1 2 -1e200 0 BIG", "ch -1e+200 2 1e+200 0 BIG", "example"},
    {"/G1", 5.0, 0, "ch 99.4 -78.8 -21.6 -45.1 T", "ch 82.3094859479013 -126.059753802099 21.6 45.1 T", "example"},
    {"/G1", 5.0, 8, "ch -22.2 -37.5 -20.3 45.8 T", "ch 2.67111325202035 -81.2739388861133 20.3 -45.8 T", "example"},
};

struct PlaceRecordRow {
  const char* mode;
  const char* sub_mode_before;
  double h;
  const char* reference;
  const char* record;
  const char* written;
  const char* sub_mode_after;
  const char* why;
};

inline const PlaceRecordRow kPlaceRecordRows[] = {
    {"/G1", "", 2.5, "10 50 110 50", "cs 20 60 30 0 ABC", "cs 20 60 30 0 ABC", "", "example"},
    {"/G1", "", 2.5, "10 50 110 50", "cs 80 60 -30 0 ABC", "cs 50 57.5 30 0 ABC", "/M1", "example"},
    {"/G1", "", 2.5, "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 50 60 30 0 ABC", "/M2", "example; kills /M2 turns first, then mirrors"},
    {"/G1", "", 2.5, "10 50 110 50", "cs 80 40 -30 -10 ABC", "cs 50.7905694150421 27.6282917548737 30 10 ABC", "/M1", "example"},
    {"/G1", "", 2.5, "10 50 110 50", "cs 80 50 -30 0 ABC", "cs 50 50 30 0 ABC", "/M2", "example"},
    {"/G1", "", 2.5, "10 50 110 50", "cs 40 50 -30 0 ABC", "cs 10 47.5 30 0 ABC", "/M1", "example"},
    {"/G1", "", 2.5, "10 10 70 90", "cs 60 40 -30 -40 ABC", "cs -5.2 26.4 30 40 ABC", "/M2", "example"},
    {"/G1", "", 2.5, "10 10 70 90", "cs 20 60 -30 -40 ABC", "cs 25.2 -6.39999999999999 30 40 ABC", "/M2", "example"},
    {"/G2", "", 2.5, "50 10 50 110", "cs 60 80 0 -30 ABC", "cs 60 80 0 -30 ABC", "", "example"},
    {"/G2", "", 2.5, "50 10 50 110", "cs 40 80 0 30 ABC", "cs 60 110 0 -30 ABC", "/M2", "example"},
    {"/G2", "", 2.5, "50 10 50 110", "cs 50 80 0 30 ABC", "cs 47.5 110 0 -30 ABC", "/M1", "example"},
    {"/G3", "/M3", 2.5, "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 80 62.5 -30 0 ABC", "/M3", "example; kills /M3 writes the direction negated; kills every mode chooses the sub-mode as /G1 does"},
    {"/G3", "/M3", 2.5, "110 50 10 50", "cs 80 40 -30 0 ABC", "cs 80 62.5 -30 0 ABC", "/M3", "example"},
    {"/G3", "/M2", 2.5, "10 50 110 50", "cs 20 40 30 0", "cs 50 60 -30 0 ", "/M2", "example"},
    {"/G3", "/M1", 2.5, "10 50 110 50", "cs 0.3 40 30 0.2 ABC DEF", "cs 30 42.5 -30 0 ABC DEF", "/M1", "example; kills the text cut to its first word"},
    {"/G3", "", 2.5, "10 50 110 50", "cs 80 40 -30 0 ABC", "cs 80 40 -30 0 ABC", "", "example"},
    {"/G1", "/M2", 2.5, "10 50 110 50", "cs 20 60 30 0 ABC", "cs 20 60 30 0 ABC", "/M2", "example"},
    {"/G3", "/M2", 2.5, "10 50 10 50", "cs 80 40 -30 0 ZERO LENGTH", "cs 80 40 -30 0 ZERO LENGTH", "/M2", "example; kills numbers that are not finite written"},
    {"/G3", "/M3", 2.5, "", "cs 80 40 -30 0 NO REFERENCE", "cs 80 40 -30 0 NO REFERENCE", "/M3", "example"},
    {"/G3", "/M3", 2.5, "10 50 110 50", "cs 80 40 0 0 ZERO", "cs 80 57.5 0 0 ZERO", "/M3", "example"},
    {"/G3", "/M1", 2.5, "10 50 110 50", "cs 80 40 0 0 ZERO", "cs 80 40 0 0 ZERO", "/M1", "example"},
    {"/G3", "/M2", 0.83, "957.3 -75.84 -716.6 -0.2", "cs -25.4 -158.75 -12.27 -70.55 A  B ", "cs -25.3319611703918 25.5003186478675 12.27 70.55 A  B ", "/M2", "kills the reference line snapped like a record"},
};

}  // namespace formula_rows
// clang-format on
