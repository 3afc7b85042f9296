#include "platform/find_byte.h"

#include <emmintrin.h>

// 16 bytes at a time in SSE2, which the program needs anyway for its
// doubles; the last few one at a time.
const char* FindByte(const char* pData, size_t nSize, char byte) {
  const char* const pEnd = pData + nSize;
  const __m128i wanted = _mm_set1_epi8(byte);
  for (; pEnd - pData >= 16; pData += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pData));
    if (const int nFound = _mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted))) return pData + __builtin_ctz(nFound);
  }
  for (; pData < pEnd; ++pData) {
    if (*pData == byte) return pData;
  }
  return nullptr;
}
