#pragma once

#include <string_view>

#include "geometry/placement.h"
#include "geometry/text_box.h"

// The reference line of a msg block, from (x1, y1) to (x2, y2), against
// which its "cs" records are placed.
struct CReferenceLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
};

// The end points from the first four fields of a reference line's text, as
// read, without snapping; an empty text gives a line of length 0.
CReferenceLine ReadReferenceLine(std::string_view text);

// How a "cs" record is placed against its reference line: turned by 180
// degrees where it stands, mirrored across the line and then turned, or
// mirrored only.
enum class ReferencePlacing { kTurn, kMirrorAndTurn, kMirror };

// Whether the direction differs in steepness from the reference line, by an
// absolute tolerance: the measure is a product of two lengths, not scaled by
// them.
bool IsSkewToLine(const CPlacement& placement, const CReferenceLine& reference);

// The choice for a record whose direction does not read the right way
// round, by where the middle of its direction arrow lies from the middle of
// the reference line: kTurn or kMirrorAndTurn. Differences below 1e-7 count
// as zero.
ReferencePlacing PlacingBySide(ReadingDirection reading, const CPlacement& placement, const CReferenceLine& reference);

// The placement with its point mirrored across the reference line, taken as
// infinite, and moved across it by the text height, so that it is the base
// corner of the mirrored text box; the direction stays.
CPlacement MirrorAcross(const CPlacement& placement, const CReferenceLine& reference, double dHeight);
