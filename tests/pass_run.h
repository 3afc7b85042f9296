#pragma once

#include <cstddef>

class CDravel03Doc;
class CPlatform;

// One pass of `doc` in the mode its first argument selects, over the files
// of `platform`, reading and writing `nBufferSize` bytes at a time, every
// read and write in turn: the order that a platform numbering its
// operations needs.
void ConvertInTurn(CDravel03Doc& doc, CPlatform& platform, size_t nBufferSize);
