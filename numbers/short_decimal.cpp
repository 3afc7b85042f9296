#include "numbers/short_decimal.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// The word with every byte set to b.
template <WordWidth kWidth>
constexpr CWord<kWidth> EveryByte(uint8_t b) {
  using Word = CWord<kWidth>;
  return static_cast<Word>(~Word{0} / 0xFF * b);
}

// Up to one word of the text at p, of which nAvail bytes are there, with the
// first byte lowest and zero bytes past the text's end. No byte beyond the
// text is read: a field may end where its buffer does.
template <WordWidth kWidth>
[[gnu::always_inline]] inline CWord<kWidth> LoadUpToWord(const char* p, size_t nAvail) {
  using Word = CWord<kWidth>;
  constexpr size_t kHalf = sizeof(Word) / 2;
  using CHalf = std::conditional_t<kHalf == 4, uint32_t, uint16_t>;
  Word nWord = 0;
  if (nAvail >= sizeof(Word)) {
    std::memcpy(&nWord, p, sizeof(Word));
  } else if (nAvail >= kHalf) {  // two loads that overlap in the middle
    CHalf nFirst, nLast;
    std::memcpy(&nFirst, p, kHalf);
    std::memcpy(&nLast, p + nAvail - kHalf, kHalf);
    nWord = nFirst | (Word{nLast} << (8 * (nAvail - kHalf)));
  } else if (nAvail > 0) {  // at most three bytes: the first, middle and last
    nWord = Word{static_cast<unsigned char>(p[0])} |
            Word{static_cast<unsigned char>(p[nAvail / 2])} << (8 * (nAvail / 2)) |
            Word{static_cast<unsigned char>(p[nAvail - 1])} << (8 * (nAvail - 1));
  }
  return nWord;
}

// The value of a word of digits given as digit values, one per byte, the
// first lowest: pairs, then fours (then eights), each step in one
// multiplication.
template <WordWidth kWidth>
CWord<kWidth> DigitValue(CWord<kWidth> x) {
  if constexpr (kWidth == WordWidth::k64) {
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFu;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFu;
    return (x * 10000 + (x >> 32)) & 0xFFFFFFFFu;
  } else {
    x = (x * 10 + (x >> 8)) & 0x00FF00FFu;
    return (x * 100 + (x >> 16)) & 0xFFFFu;
  }
}

// Powers of ten up to 10^22 are exact doubles.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// In the word's own width: the multiplication that uses them is cheapest so.
template <WordWidth kWidth>
constexpr CWord<kWidth> kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Reads the run of digits at text[i] on, a word at a time, appending them to
// nDigits; returns the index past the run. Past 19 digits the sum wraps
// around; the caller counts the digits and leaves such a text alone.
template <WordWidth kWidth>
[[gnu::always_inline]] inline size_t ReadDigitRun(std::string_view text, size_t i, uint64_t& nDigits) {
  using Word = CWord<kWidth>;
  constexpr int kBytes = sizeof(Word);
  for (;;) {
    // Bytes as digit values; a byte that is no digit gets its high bit set.
    const Word x = LoadUpToWord<kWidth>(text.data() + i, text.size() - i) ^ EveryByte<kWidth>(0x30);
    const Word nNotDigit = (((x & EveryByte<kWidth>(0x7F)) + EveryByte<kWidth>(0x76)) | x) & EveryByte<kWidth>(0x80);
    const int nCount = nNotDigit != 0 ? ZeroBitsAtBottom<kWidth>(nNotDigit) / 8 : kBytes;
    if (nCount > 0) {
      // The run's digits to the top of the word, zeros in front of them.
      nDigits =
          nDigits * kPowersOfTen<kWidth>[nCount] + DigitValue<kWidth>(static_cast<Word>(x << (8 * (kBytes - nCount))));
    }
    i += static_cast<size_t>(nCount);
    if (nCount < kBytes) return i;
  }
}

template <WordWidth kWidth>
size_t ReadByWidth(std::string_view text, double& dValue) {
  constexpr uint64_t kExactLimit = uint64_t{1} << 53;
  size_t i = 0;
  const bool bNegative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  uint64_t nDigits = 0;
  const size_t nStart = i;
  i = ReadDigitRun<kWidth>(text, i, nDigits);
  const size_t nWhole = i - nStart;
  // The fraction's run is read with or without a point: without one it
  // stops at once, at the byte that ended the whole digits. Whole and
  // fractional numbers come in no order a branch could learn.
  const size_t nFractionStart = i + (i < text.size() && text[i] == '.');
  i = ReadDigitRun<kWidth>(text, nFractionStart, nDigits);
  const size_t nFraction = i - nFractionStart;
  const size_t nCount = nWhole + nFraction;
  if (nCount == 0 || nCount > 19 || nDigits > kExactLimit) return 0;
  if (i < text.size()) {
    const char c = text[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') return 0;
  }
  double dMagnitude = static_cast<double>(nDigits);
  if (nFraction > 0) dMagnitude /= kExactPowersOfTen[nFraction];
  // The sign as a bit, for the same reason.
  uint64_t nBits;
  std::memcpy(&nBits, &dMagnitude, sizeof nBits);
  nBits |= static_cast<uint64_t>(bNegative) << 63;
  std::memcpy(&dValue, &nBits, sizeof nBits);
  return i;
}

}  // namespace

template <>
size_t ReadShortDecimalByWidth<WordWidth::k32>(std::string_view text, double& dValue) {
  return ReadByWidth<WordWidth::k32>(text, dValue);
}
template <>
size_t ReadShortDecimalByWidth<WordWidth::k64>(std::string_view text, double& dValue) {
  return ReadByWidth<WordWidth::k64>(text, dValue);
}

size_t ReadShortDecimal(std::string_view text, double& dValue) {
  return ReadShortDecimalByWidth<kMachineWidth>(text, dValue);
}
