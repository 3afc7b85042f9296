#pragma once

#include <cstddef>
#include <string>

class CDravel03Doc;
class CPlatform;

// One pass of `doc` in the mode its first argument selects, over the files
// of `platform`, reading and writing `nBufferSize` bytes at a time, every
// read and write in turn: the order that a platform numbering its
// operations needs.
void ConvertInTurn(CDravel03Doc& doc, CPlatform& platform, size_t nBufferSize);

// What a pass in `strMode` writes for `strInput`, with files in memory.
std::string ConvertInMemory(const std::string& strMode, const std::string& strInput, size_t nBufferSize);

// Lines of every kind the pass treats differently, with CR LF and LF line
// ends, and a text record of `nLongLine` bytes, to be longer than the file
// buffers, repeated to `nSize` bytes; the last line has no line end.
std::string EveryKindOfLine(size_t nSize, size_t nLongLine);

// An input of several file buffers, of every kind of line with some longer
// than a buffer, and what a pass in "/G1" writes for it: what the tests of
// the whole program convert under faults.
const std::string& ManyBuffersInput();
const std::string& ManyBuffersOutput();

// `strText` up to the end of its last whole line among the first `nBytes`.
std::string WholeLines(const std::string& strText, size_t nBytes);
