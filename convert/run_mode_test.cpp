/*
 * Checks that mode texts match only byte for byte, that sub-mode names and placings map both ways,
 * and that each argument HostModes lists selects either turning or a placing.
 */
#include "convert/run_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(RunModeTest, OnlyG1AndG2TurnTextRecords) {
  const struct {
    const char* mode;
    std::optional<ReadingDirection> reading;
  } cases[] = {
      {"/G1", ReadingDirection::kRight},
      {"/G2", ReadingDirection::kDown},
      {"/G3", std::nullopt},
      {"", std::nullopt},
      {"/g1", std::nullopt},
      {"-G1", std::nullopt},
      {"/G1 ", std::nullopt},
      {"/M1", std::nullopt},
      {"/G4", std::nullopt},
  };
  // Another case, another prefix, a trailing blank, a sub-mode text or an unknown number each
  // gives a mode that turns nothing.
  for (const auto& c : cases) EXPECT_EQ(FlipReading(RunModeOf(c.mode)), c.reading) << c.mode;
}

TEST(RunModeTest, SubModesNameTheWaysOfPlacing) {
  const struct {
    const char* subMode;
    std::optional<ReferencePlacing> placing;
  } cases[] = {
      {"/M1", ReferencePlacing::kTurn},
      {"/M2", ReferencePlacing::kMirrorAndTurn},
      {"/M3", ReferencePlacing::kMirror},
      {"", std::nullopt},
      {"/m1", std::nullopt},
      {"/M4", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SubModeOf(c.subMode), c.placing) << c.subMode;
    if (c.placing) {
      EXPECT_EQ(SubModeName(*c.placing), c.subMode);
    }
  }
}

// Every mode a host passes does something: it turns text records, or it
// fixes how the "cs" records of msg blocks are placed.
TEST(RunModeTest, EveryHostModeActs) {
  for (std::string_view argument : HostModes()) {
    std::string strMode;
    std::string strSubMode;
    // A sub-mode argument acts through strSubMode with the mode "/G3", which turns nothing, so the
    // check accepts either way.
    SelectRunMode(argument, strMode, strSubMode);
    EXPECT_TRUE(FlipReading(RunModeOf(strMode)) || SubModeOf(strSubMode)) << argument;
  }
}

}  // namespace
