#include "platform/file_posix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

// Files past 4 GiB, which a 32-bit program meets as well: an offset must not
// be cut to 32 bits anywhere. The files are sparse: they take no disk space.
TEST(PosixFileTest, FilesPastFourGigabytes) {
  constexpr uint64_t kLarge = (uint64_t{4} << 30) + 3;
  CScratchDir dir;
  WriteBytes("temp.txt", "a\n");
  fs::resize_file("temp.txt", kLarge);
  WriteBytes("jwc_temp.txt", "old contents\r\n");
  fs::resize_file("jwc_temp.txt", kLarge);

  const auto pInput = OpenPosixFileForReading("temp.txt");
  char buffer[2];
  ASSERT_EQ(pInput->Read(buffer, sizeof buffer), 2u);
  EXPECT_EQ(std::string(buffer, 2), "a\n");
  const auto pOutput = OpenPosixFileForWriting("jwc_temp.txt", "temp.txt");
  EXPECT_EQ(fs::file_size("jwc_temp.txt"), 0u);
  // An output written on past 4 GiB, then cut back to its whole lines.
  ASSERT_EQ(pOutput->Write("b\r\n", 3), 3u);
  fs::resize_file("jwc_temp.txt", kLarge + 10);
  pOutput->CutBack(kLarge);
  EXPECT_EQ(fs::file_size("jwc_temp.txt"), kLarge);
}

}  // namespace
