#pragma once

#include <string_view>

// What a line's first field makes of it, named once, as a lexer names its
// tokens: the pass decides on the kind by a switch without a default, so
// that a new keyword is one enumerator here that the compiler follows to
// every place that must know it.
enum class RecordKind {
  kText,          // "ch", "cv", "cp", "ct", "ck", "cz", "c2": turned as the mode says
  kPlacedText,    // "cs": placed by the reference line in a msg block, else as a text
  kHeaderQ,       // "hq": written as "hd"
  kScales,        // "hs": the scales of the layer groups; left out
  kHeights,       // "hch": the text heights; left out
  kOtherHeader,   // "hcw", "hcd": left out
  kLayerGroup,    // "lg" and an index letter
  kSizeIndex,     // "cn" and an index letter, at most four bytes in all
  kAlignment,     // "cc" and an index letter
  kMessageStart,  // "msg"
  kMessageEnd,    // "#"
  kOther,         // anything else: copied; a reference line in a msg block when it is a number
                  // (the last kind: the tests count the keyword kinds up to it)
};

// Whether a first field that begins with `c` can be a keyword: every keyword
// begins with a small letter or "#".
inline bool CanStartKeyword(char c) { return (c >= 'a' && c <= 'z') || c == '#'; }

// The kind of a line whose first field is `strKey`.
RecordKind RecordKindOf(std::string_view strKey);
