#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/placement.h"

// The text box of a placement: the rectangle from its base corner B along
// the direction d, and across it by the text height H along the left normal
// n = (-dy, dx) / |d|. The steps below move a placement's point about its box
// and change nothing else; every operation is rounded once, in the grouping
// written, since the printed digits depend on it.

// The way a text reads the right way round: pointing right (or straight up),
// or pointing down (or straight right), a quarter turn clockwise on.
enum class ReadingDirection { kRight, kDown };

// Whether a text record with this keyword and direction reads the right way
// round. Vertical text ("cv") has a rule of its own on the same direction.
bool AcceptsDirection(ReadingDirection reading, std::string_view strKeyword, double dx, double dy);

// Moves the point from the base corner to the opposite corner, B + d + H·n.
void TurnWithinBox(CPlacement& placement, double dHeight);

// Moves the point from the point of the box that the alignment code names
// (3 by 3: code mod 3 along the direction, code div 3 across it) to the base
// corner. Codes outside 1 to 8 name the base corner itself.
void MoveAnchorToBase(CPlacement& placement, int32_t nAlign, double dHeight);
