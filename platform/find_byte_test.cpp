#include "platform/find_byte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr size_t kLongest = 70;  // beyond four blocks of 16

// The bytes around the one searched for: a Shift-JIS byte with the top bit
// set, a carriage return and the byte one more and one less.
const char kOthers[] = {'\x8A', '\r', '\x0B', '\x09', '\xFF'};

// A search starts at every place within a block of 16, covers every length,
// and has the byte it looks for at every place, twice, or only just past
// its end, where it must not be found.
TEST(FindByteTest, FindsTheFirstOfTheBytesGivenAndNoneAfterThem) {
  for (const char byte : {'\n', '\x1A'}) {
    for (size_t nStart = 0; nStart < 16; ++nStart) {
      for (size_t nSize = 0; nSize <= kLongest; ++nSize) {
        std::string buffer(nStart + nSize + 1, '\0');
        for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = kOthers[i % sizeof kOthers];
        const char* pData = buffer.data() + nStart;
        buffer[nStart + nSize] = byte;  // just past the end
        EXPECT_EQ(FindByte(pData, nSize, byte), nullptr) << "size " << nSize << " from " << nStart;
        for (size_t nAt = 0; nAt < nSize; ++nAt) {
          std::string copy = buffer;
          copy[nStart + nAt] = byte;
          EXPECT_EQ(FindByte(copy.data() + nStart, nSize, byte), copy.data() + nStart + nAt)
              << "size " << nSize << " from " << nStart << " at " << nAt;
          copy[nStart + (nAt + nSize) / 2] = byte;  // a second one at or after it
          EXPECT_EQ(FindByte(copy.data() + nStart, nSize, byte), copy.data() + nStart + nAt)
              << "size " << nSize << " from " << nStart << " at " << nAt << " and later";
        }
      }
    }
  }
}

}  // namespace
