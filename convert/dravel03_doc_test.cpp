/*
 * ScaledHeight from scale and height: scale -2 with height 1.5 gives -3, and size indexes 11 to
 * 15, past the eleven heights, give 0.
 */
#include "convert/dravel03_doc.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(ScaledHeightTest, SizeIndexesWithoutAnEntryHaveHeightZero) {
  CDravel03Doc doc(NativePlatform(), "");
  EXPECT_EQ(doc.ScaledHeight(), 0);
  doc.m_nScale[3] = -2;
  doc.m_dHeight[10] = 1.5;
  doc.m_nLayerGroup = 3;
  doc.m_nSizeIndex = 10;
  EXPECT_EQ(doc.ScaledHeight(), -3);
  for (int nIndex = 11; nIndex <= 15; ++nIndex) {
    doc.m_nSizeIndex = nIndex;
    EXPECT_EQ(doc.ScaledHeight(), 0);
  }
}

}  // namespace
