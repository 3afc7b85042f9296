#include "app/usage.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "convert/run_mode.h"

namespace {

// Whether a mode's name, "/" with a capital letter and a digit, starts at i.
bool IsModeAt(const std::string& strText, size_t i) {
  return i + 2 < strText.size() && strText[i] == '/' && strText[i + 1] >= 'A' && strText[i + 1] <= 'Z' &&
         strText[i + 2] >= '0' && strText[i + 2] <= '9';
}

// The usage lists the modes a host passes, each as an item at the start of a
// line of its own and in the order of the list, and names no other mode
// anywhere.
TEST(UsageTest, ListsTheModesAHostPasses) {
  const std::string strText = UsageText();
  std::vector<std::string> listed;
  std::istringstream lines(strText);
  for (std::string strLine; std::getline(lines, strLine);) {
    const size_t nStart = strLine.find_first_not_of(' ');
    // An item of the list: the mode, then a colon or a gap of blanks.
    const bool bItem = nStart != std::string::npos && IsModeAt(strLine, nStart) &&
                       (strLine.compare(nStart + 3, 1, ":") == 0 || strLine.compare(nStart + 3, 2, "  ") == 0);
    if (bItem) listed.push_back(strLine.substr(nStart, 3));
  }
  std::set<std::string> named;
  for (size_t i = 0; i < strText.size(); ++i) {
    if (IsModeAt(strText, i)) named.insert(strText.substr(i, 3));
  }
  const std::vector<std::string_view> hostModes = HostModes();
  const std::vector<std::string> modes(hostModes.begin(), hostModes.end());
  EXPECT_EQ(listed, modes) << strText;
  EXPECT_EQ(named, std::set<std::string>(modes.begin(), modes.end())) << strText;
}

}  // namespace
