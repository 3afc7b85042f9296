// Written by tests/model/keywords.py from the model; do not edit.
#pragma once

// A keyword the model gives a meaning; a prefix takes an index letter after it.
struct CModelKeyword {
  const char* pText;
  bool bPrefix;
};

// clang-format off
inline constexpr CModelKeyword kModelKeywords[] = {
    {"ch", false},
    {"cv", false},
    {"cp", false},
    {"ct", false},
    {"ck", false},
    {"cz", false},
    {"c2", false},
    {"hs", false},
    {"hcw", false},
    {"hch", false},
    {"hcd", false},
    {"cs", false},
    {"hq", false},
    {"msg", false},
    {"#", false},
    {"lg", true},
    {"cn", true},
    {"cc", true},
};
// clang-format on
