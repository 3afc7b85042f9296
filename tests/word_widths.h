#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "numbers/machine_word.h"

// The word widths that the number reading and writing take, for typed
// tests: each runs by both on every build, named by its width. A test's
// TypeParam::value is the width.
template <WordWidth kWidth>
using CWidthParam = std::integral_constant<WordWidth, kWidth>;

using WordWidths = ::testing::Types<CWidthParam<WordWidth::k32>, CWidthParam<WordWidth::k64>>;

struct WordWidthName {
  template <typename Width>
  static std::string GetName(int) {
    return "Width" + std::to_string(8 * sizeof(CWord<Width::value>));
  }
};
