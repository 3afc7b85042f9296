/*
 * Tests that starting a new document sets the mode and sub-mode from the first argument, and that
 * a second pass keeps the settings read by the first.
 */
#include <gtest/gtest.h>

#include "convert/dravel03_doc.h"
#include "tests/memory_platform.h"

namespace {

TEST(NewDocumentTest, SelectsTheModeFromTheFirstArgument) {
  const struct {
    const char* argument;
    const char* mode;
    const char* subMode;
  } cases[] = {
      {"/G1", "/G1", "/M3"},
      {"/G2", "/G2", "/M3"},
      {"/M1", "/G3", "/M1"},
      {"/M2", "/G3", "/M2"},
      {"/M3", "/G3", "/M3"},
      {"", "", "/M3"},
      {"/G3", "/G3", "/M3"},
      {"/m2", "/m2", "/M3"},
      {"-M2", "-M2", "/M3"},
      {"/p", "/p", "/M3"},
      {"/Embedding", "/Embedding", "/M3"},
  };
  for (const auto& c : cases) {
    CMemoryPlatform platform;
    platform.m_files["temp.txt"] = "";
    CDravel03Doc doc(platform, c.argument);
    // Presetting /M3 shows that only /M1 to /M3 change the sub-mode, setting the mode to /G3. Any
    // other argument is copied into the mode as it stands.
    doc.m_strSubMode = "/M3";
    EXPECT_TRUE(doc.NewDocument());
    EXPECT_EQ(doc.m_strMode, c.mode) << c.argument;
    EXPECT_EQ(doc.m_strSubMode, c.subMode) << c.argument;
    EXPECT_TRUE(platform.m_messages.empty());
  }
}

TEST(NewDocumentTest, ASecondPassKeepsTheSettings) {
  CMemoryPlatform platform;
  platform.m_files["temp.txt"] = "hs 1\nhch 2.5\ncn1\nch 10 20 -30 0 A\n";
  CDravel03Doc doc(platform, "/G1");
  doc.NewDocument();
  // This input has no settings lines, so the expected output rests on settings kept from the first
  // pass.
  platform.m_files["temp.txt"] = "ch 10 20 -30 0 A\n";
  doc.NewDocument();
  EXPECT_EQ(platform.m_files["jwc_temp.txt"], "ch -20 17.5 30 0 A\r\n");
}

}  // namespace
