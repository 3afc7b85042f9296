#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// The word widths that the number reading and writing take, for typed
// tests: each runs by both on every build, named by its width.
using WordWidths = ::testing::Types<uint32_t, uint64_t>;

struct WordWidthName {
  template <typename Word>
  static std::string GetName(int) {
    return "Word" + std::to_string(8 * sizeof(Word));
  }
};
