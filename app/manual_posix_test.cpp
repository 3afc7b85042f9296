// The manual page says what the usage says: the same modes, in the same
// order and words, and the same options; and its example converts as shown.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/usage.h"
#include "tests/program_run_posix.h"
#include "tests/test_support.h"

namespace {

using Items = std::vector<std::pair<std::string, std::string>>;  // a name and what it does

std::vector<std::string> Lines(const std::string& strText) {
  std::vector<std::string> lines;
  std::istringstream stream(strText);
  for (std::string strLine; std::getline(stream, strLine);) lines.push_back(strLine);
  return lines;
}

// The text of a line of the page, without its roff: a font request, whose
// alternating arguments (".BR" and the like) run together, font changes and
// escaped hyphens.
std::string Plain(const std::string& strLine) {
  std::string strText = strLine;
  bool bJoin = false;
  for (const char* pRequest : {".B ", ".I ", ".BR ", ".RB "}) {
    if (strLine.rfind(pRequest, 0) == 0) {
      strText = strLine.substr(std::string(pRequest).size());
      bJoin = std::string(pRequest).size() == 4;
    }
  }
  std::string strPlain;
  bool bQuoted = false;
  for (size_t i = 0; i < strText.size(); ++i) {
    if (strText.compare(i, 2, "\\-") == 0) {
      strPlain += '-';
      ++i;
    } else if (strText.compare(i, 2, "\\f") == 0) {
      i += 2;
    } else if (strText[i] == '"') {
      bQuoted = !bQuoted;
    } else if (!(bJoin && !bQuoted && strText[i] == ' ')) {
      strPlain += strText[i];
    }
  }
  return strPlain;
}

std::vector<std::string> ManualLines() { return Lines(ReadBytes(DRAVEL03_SOURCE_DIR "/docs/dravel03.1")); }

// The tagged paragraphs of a section: the tag line and the line after it.
Items ManualItems(const std::string& strSection) {
  const std::vector<std::string> lines = ManualLines();
  Items items;
  bool bIn = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(".SH ", 0) == 0) bIn = lines[i] == ".SH " + strSection;
    if (bIn && lines[i] == ".TP" && i + 2 < lines.size()) items.emplace_back(Plain(lines[i + 1]), lines[i + 2]);
  }
  return items;
}

// The usage's items: a line of two blanks, the names, two or more blanks
// and what they do.
Items UsageItems() {
  Items items;
  for (const std::string& strLine : Lines(UsageText())) {
    const size_t nGap = strLine.find("  ", 2);
    if (strLine.rfind("  ", 0) != 0 || strLine[2] == ' ' || nGap == std::string::npos) continue;
    items.emplace_back(strLine.substr(2, nGap - 2), strLine.substr(strLine.find_first_not_of(' ', nGap)));
  }
  return items;
}

TEST(ManualTest, ListsTheModesOfTheUsage) {
  Items modes;
  for (const auto& item : UsageItems()) {
    if (item.first[0] == '/' && item.first != "/?") modes.push_back(item);
  }
  EXPECT_FALSE(modes.empty());
  EXPECT_EQ(ManualItems("MODES"), modes);
}

TEST(ManualTest, ListsTheOptionsOfTheUsage) {
  std::vector<std::string> usage;
  for (const auto& item : UsageItems()) {
    if (item.first[0] == '-') usage.push_back(item.first);
  }
  std::vector<std::string> manual;
  for (const auto& item : ManualItems("OPTIONS")) manual.push_back(item.first);
  EXPECT_EQ(manual, usage);
}

// The example: the lines after "$ cat temp.txt" are the input, those after
// the command the output, up to the end of the example.
TEST(ManualTest, TheExampleConvertsAsShown) {
  std::string strInput;
  std::string strOutput;
  std::string* pInto = nullptr;
  for (const std::string& strLine : ManualLines()) {
    if (strLine == ".fi") pInto = nullptr;
    if (pInto) *pInto += Plain(strLine) + "\n";
    if (strLine == "$ cat temp.txt") pInto = &strInput;
    if (strLine == "$ dravel03 /G1 && cat jwc_temp.txt") {
      strInput.erase(strInput.find("$ dravel03"));
      pInto = &strOutput;
    }
  }
  ASSERT_FALSE(strOutput.empty());
  CScratchDir dir;
  WriteBytes("temp.txt", strInput);
  EXPECT_EQ(RunProgram({"/G1"}).nStatus, 0);
  std::string strWritten = ReadBytes("jwc_temp.txt");
  for (size_t i; (i = strWritten.find('\r')) != std::string::npos;) strWritten.erase(i, 1);
  EXPECT_EQ(strWritten, strOutput);
}

}  // namespace
