#include "app/usage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(UsageTest, NamesTheProgram) {
  const std::string strText = UsageText();
  EXPECT_EQ(strText.rfind("使い方: Dravel03.exe ", 0), 0u) << strText;
}

TEST(UsageTest, TheVersionIsOneLineWithoutALineBreak) { EXPECT_EQ(std::string(VersionText()), "Dravel03 1.0.0.1"); }

// The message box wraps the text to its own width: a line break inside a
// sentence would show as a ragged break in the middle of a line.
TEST(UsageTest, EveryLineAfterTheFirstEndsASentence) {
  std::istringstream text(UsageText());
  std::string strLine;
  std::getline(text, strLine);
  while (std::getline(text, strLine)) {
    if (strLine.empty()) continue;
    const std::string strEnd = "。";
    EXPECT_TRUE(strLine.size() >= strEnd.size() &&
                strLine.compare(strLine.size() - strEnd.size(), strEnd.size(), strEnd) == 0)
        << strLine;
  }
}

}  // namespace
