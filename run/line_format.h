#pragma once

#include <string_view>

// What a line is in the files the pass reads and writes, in one place: the
// reader, the writer, the pass and the tests' checks take it from here.

// A line ends at a line feed, which is not part of it. A carriage return
// just before the line feed goes with it; any other is an ordinary byte.
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// A byte 0x1A (Ctrl-Z) ends the input: it and every byte after it are not
// read. The bytes after the last line feed form a last line.
constexpr char kEndOfInput = 0x1A;

// What ends every line written.
constexpr std::string_view kLineEnd = "\r\n";

// A line's bytes up to its line feed, without the carriage return that goes
// with the line feed.
inline std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == kCarriageReturn) line.remove_suffix(1);
  return line;
}
