/*
 * Checks ShiftProduct for both word widths against products worked by hand, comparing the result
 * only where the product should fit.
 */
#include "numbers/shift_product.h"

#include <gtest/gtest.h>

#include "tests/word_widths.h"

namespace {

template <typename Width>
class ShiftProductTest : public ::testing::Test {};

TYPED_TEST_SUITE(ShiftProductTest, WordWidths, WordWidthName);

// Exact products worked out by hand, around the carries between the halves
// and the edge of 64 bits.
TYPED_TEST(ShiftProductTest, GivesTheShiftedProductWhenItFits) {
  // For example, (2^32-1)^2 = 2^64 - 2^33 + 1 fits unshifted as 0xFFFFFFFE00000001. (2^64-1)^2,
  // just under 2^128, leaves 3 after a shift of 126, and one bit too many after a shift of 63.
  const struct {
    uint64_t a, b;
    int nShift;
    bool bFits;
    uint64_t nResult;
  } cases[] = {
      {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu, 126, true, 0x3u},
      {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu, 64, true, 0xFFFFFFFFFFFFFFFEu},
      {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu, 63, false, 0},
      {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu, 0, false, 0},
      {0x1u, 0x1u, 0, true, 0x1u},
      {0x100000000u, 0x100000000u, 0, false, 0},
      {0x100000000u, 0x100000000u, 1, true, 0x8000000000000000u},
      {0x100000000u, 0x100000000u, 65, true, 0x0u},
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0, true, 0xFFFFFFFE00000001u},
      {0x123456789ABCDEF0u, 0xFEDCBA987654321u, 60, true, 0x121FA00AD77D7422u},
      {0x1FFFFFFFFFFFFFu, 0x1B1AE4D6E2EF5u, 53, true, 0x1B1AE4D6E2EF4u},  // 2^53 - 1 times 5^21
      {0x3u, 0x5u, 1, true, 0x7u},
  };
  for (const auto& c : cases) {
    uint64_t nResult = 0;
    EXPECT_EQ(ShiftProduct<TypeParam::value>(c.a, c.b, c.nShift, nResult), c.bFits)
        << c.a << " " << c.b << " " << c.nShift;
    // Only a case that fits has a result to compare.
    if (c.bFits) {
      EXPECT_EQ(nResult, c.nResult) << c.a << " " << c.b << " " << c.nShift;
    }
  }
}

}  // namespace
