#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/reference_line.h"
#include "geometry/text_box.h"

// The run modes, in one place: their texts, what the first argument
// selects, and what each mode does. Every decision on the mode is made
// here, by switches without a default, so that a new mode makes the
// compiler name each of them.

// "/G1" and "/G2" turn the text records that read the wrong way round and
// choose how each "cs" record of a msg block is placed; "/G3", which "/M1"
// to "/M3" select, places those records as the sub-mode orders. Any other
// text, or none, acts as "/G3".
enum class RunMode { kG1, kG2, kG3, kOther };

// The mode a document's mode text names.
RunMode RunModeOf(std::string_view strMode);

// The placing that a sub-mode text names: "/M1", "/M2" or "/M3"; none for
// any other text, the empty one included, which places nothing.
std::optional<ReferencePlacing> SubModeOf(std::string_view strSubMode);
std::string_view SubModeName(ReferencePlacing placing);

// The mode and sub-mode texts that the first argument selects: "/M1" to
// "/M3" select "/G3" with that sub-mode; any other argument is the mode as
// it stands, and leaves the sub-mode as it was.
void SelectRunMode(std::string_view strArgument, std::string& strMode, std::string& strSubMode);

// The way text must read in a mode that turns text records; none in a
// mode that turns none.
std::optional<ReadingDirection> FlipReading(RunMode mode);

// The first arguments a host starts the program with, as the usage lists
// them: the modes that turn text records, then the sub-modes.
std::vector<std::string_view> HostModes();
