// The record kinds against the keywords that the reference model gives a
// meaning: a keyword the model knows and the program does not, or a kind of
// the program that no keyword of the model names, fails here.
#include "convert/record_kind.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/model/keyword_rows.h"

namespace {

TEST(RecordKindTest, EveryKeywordOfTheModelHasAKind) {
  for (const CModelKeyword& keyword : kModelKeywords) {
    const std::string strKey = std::string(keyword.pText) + (keyword.bPrefix ? "1" : "");
    EXPECT_NE(RecordKindOf(strKey), RecordKind::kOther) << strKey;
    EXPECT_TRUE(CanStartKeyword(strKey[0])) << strKey;
  }
}

TEST(RecordKindTest, EveryKindIsAKeywordOfTheModel) {
  std::set<RecordKind> named;
  for (const CModelKeyword& keyword : kModelKeywords) {
    named.insert(RecordKindOf(std::string(keyword.pText) + (keyword.bPrefix ? "1" : "")));
  }
  for (int i = 0; i < static_cast<int>(RecordKind::kOther); ++i) {
    EXPECT_EQ(named.count(static_cast<RecordKind>(i)), 1u) << "no keyword of the model is of kind " << i;
  }
}

TEST(RecordKindTest, NearKeywordsAreOtherLines) {
  // Keywords are compared byte for byte: case, length and a letter too many
  // or too few make another line. An index keyword keeps its prefix kind
  // whatever follows, but "cn" only up to four bytes.
  const struct {
    const char* pKey;
    RecordKind nKind;
  } cases[] = {
      {"CH", RecordKind::kOther},       {"ch1", RecordKind::kOther},        {"c", RecordKind::kOther},
      {"hqq", RecordKind::kOther},      {"Msg", RecordKind::kOther},        {"##", RecordKind::kOther},
      {"l", RecordKind::kOther},        {"", RecordKind::kOther},           {"12", RecordKind::kOther},
      {"lg", RecordKind::kLayerGroup},  {"lgxyz", RecordKind::kLayerGroup}, {"cn", RecordKind::kSizeIndex},
      {"cn12", RecordKind::kSizeIndex}, {"cn123", RecordKind::kOther},      {"cc", RecordKind::kAlignment},
      {"cs", RecordKind::kPlacedText},  {"c2", RecordKind::kText},          {"hcd", RecordKind::kOtherHeader},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordKindOf(c.pKey), c.nKind) << c.pKey;
}

}  // namespace
