#include "convert/record_kind.h"

#include <array>

namespace {

// The two-letter prefix test: a shorter first field never matches.
bool HasPrefix(std::string_view strKey, const char (&prefix)[3]) {
  return strKey.size() >= 2 && strKey[0] == prefix[0] && strKey[1] == prefix[1];
}

// The second letters of the text keywords, looked up rather than compared
// in turn: text keywords follow each other in no order a branch could learn.
constexpr std::array<bool, 256> TextKeywordLetters() {
  std::array<bool, 256> letters{};
  for (unsigned char c : {'h', 'v', 'p', 't', 'k', 'z', '2'}) letters[c] = true;
  return letters;
}

constexpr std::array<bool, 256> kTextKeywordLetters = TextKeywordLetters();

}  // namespace

RecordKind RecordKindOf(std::string_view strKey) {
  // Text records, the most common, are told first.
  if (strKey.size() == 2 && strKey[0] == 'c' && kTextKeywordLetters[static_cast<unsigned char>(strKey[1])]) {
    return RecordKind::kText;
  }
  if (strKey == "hq") return RecordKind::kHeaderQ;
  if (strKey == "hs") return RecordKind::kScales;
  if (strKey == "hcw" || strKey == "hcd") return RecordKind::kOtherHeader;
  if (strKey == "hch") return RecordKind::kHeights;
  if (HasPrefix(strKey, "lg")) return RecordKind::kLayerGroup;
  if (HasPrefix(strKey, "cn") && strKey.size() <= 4) return RecordKind::kSizeIndex;
  if (strKey == "msg") return RecordKind::kMessageStart;
  if (strKey == "#") return RecordKind::kMessageEnd;
  if (strKey == "cs") return RecordKind::kPlacedText;
  if (HasPrefix(strKey, "cc")) return RecordKind::kAlignment;
  return RecordKind::kOther;
}
