/*
 * On POSIX, FindByte hands the search straight to memchr.
 */
#include "platform/find_byte.h"

#include <cstring>

const char* FindByte(const char* pData, size_t nSize, char byte) {
  return static_cast<const char*>(std::memchr(pData, static_cast<unsigned char>(byte), nSize));
}
