/*
 * Maps mode and sub-mode texts to their enumerators and back by exact comparison, and derives what
 * a first argument selects and which way text must read. kModeNames is the one table of mode
 * texts, read one way by RunModeOf and the other way by NameOf. The sub-mode texts exist only in
 * SubModeName's switch, and SubModeOf finds a text by trying each placing of kPlacings in turn.
 */
#include "convert/run_mode.h"

namespace {

struct CModeName {
  RunMode mode;
  std::string_view strName;
};

constexpr CModeName kModeNames[] = {{RunMode::kG1, "/G1"}, {RunMode::kG2, "/G2"}, {RunMode::kG3, "/G3"}};

std::string_view NameOf(RunMode mode) {
  for (const CModeName& name : kModeNames) {
    if (name.mode == mode) return name.strName;
  }
  // kOther has no entry in the table, so its name is empty.
  return {};
}

constexpr ReferencePlacing kPlacings[] = {ReferencePlacing::kTurn, ReferencePlacing::kMirrorAndTurn,
                                          ReferencePlacing::kMirror};

}  // namespace

RunMode RunModeOf(std::string_view strMode) {
  for (const CModeName& name : kModeNames) {
    if (strMode == name.strName) return name.mode;
  }
  return RunMode::kOther;
}

std::string_view SubModeName(ReferencePlacing placing) {
  switch (placing) {
    case ReferencePlacing::kTurn:
      return "/M1";
    case ReferencePlacing::kMirrorAndTurn:
      return "/M2";
    case ReferencePlacing::kMirror:
      return "/M3";
  }
  return {};
}

std::optional<ReferencePlacing> SubModeOf(std::string_view strSubMode) {
  for (ReferencePlacing placing : kPlacings) {
    if (strSubMode == SubModeName(placing)) return placing;
  }
  return std::nullopt;
}

void SelectRunMode(std::string_view strArgument, std::string& strMode, std::string& strSubMode) {
  strMode = strArgument;
  // An argument such as "/M2" becomes the sub-mode and sets the mode to "/G3"; any other argument
  // leaves the sub-mode as it was.
  if (SubModeOf(strArgument)) {
    strSubMode = strArgument;
    strMode = NameOf(RunMode::kG3);
  }
}

std::optional<ReadingDirection> FlipReading(RunMode mode) {
  switch (mode) {
    case RunMode::kG1:
      return ReadingDirection::kRight;
    case RunMode::kG2:
      return ReadingDirection::kDown;
    case RunMode::kG3:
    case RunMode::kOther:
      return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string_view> HostModes() {
  std::vector<std::string_view> modes;
  for (const CModeName& name : kModeNames) {
    // Only "/G1" and "/G2" have a reading direction, so "/G3", which turns nothing and is reached
    // through the sub-modes, is not listed.
    if (FlipReading(name.mode)) modes.push_back(name.strName);
  }
  for (ReferencePlacing placing : kPlacings) modes.push_back(SubModeName(placing));
  return modes;
}
