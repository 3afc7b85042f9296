#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

// A buffer of bytes that are left uninitialised, unlike a vector's: its
// pages are touched only when they are used, which a small or empty file
// never does for most of them. It grows by realloc, which moves a large
// block by remapping its pages rather than copying them, so that a long line
// costs about its own length and not twice that.
class CByteBuffer {
 public:
  // The largest size: beyond it, the difference of two pointers into the
  // buffer would overflow. A 32-bit program that may use 4 GB can reach it.
  static constexpr size_t kMaxSize = PTRDIFF_MAX;

  CByteBuffer() = default;
  explicit CByteBuffer(size_t nSize) { Resize(nSize); }
  ~CByteBuffer() { std::free(m_pData); }

  CByteBuffer(const CByteBuffer&) = delete;
  CByteBuffer& operator=(const CByteBuffer&) = delete;

  char* data() { return m_pData; }
  const char* data() const { return m_pData; }
  size_t size() const { return m_nSize; }

  // Keeps the bytes the new size holds. Throws std::bad_alloc when the
  // memory cannot be had, or the size is beyond kMaxSize; the buffer is
  // then as it was.
  void Resize(size_t nSize) {
    if (nSize > kMaxSize) throw std::bad_alloc();
    void* pData = std::realloc(m_pData, nSize == 0 ? 1 : nSize);
    if (pData == nullptr) throw std::bad_alloc();
    m_pData = static_cast<char*>(pData);
    m_nSize = nSize;
  }

  void Free() {
    std::free(std::exchange(m_pData, nullptr));
    m_nSize = 0;
  }

  void swap(CByteBuffer& other) {
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
  }

 private:
  char* m_pData = nullptr;
  size_t m_nSize = 0;
};
