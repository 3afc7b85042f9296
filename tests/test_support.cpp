/*
 * Test helpers: a scratch directory for each test, the CI switch, and whole-file reads and writes
 * in binary.
 */
#include "tests/test_support.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

bool UnderCi() {
  const char* pCi = std::getenv("CI");
  return pCi != nullptr && std::strcmp(pCi, "true") == 0;
}

CScratchDir::CScratchDir() {
  std::random_device random;
  // Inside the build folder, where the tests run: never the user's own.
  const fs::path path =
      fs::current_path() / "scratch" / ("test-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path);
  m_strPath = path.string();
  m_strPrevious = fs::current_path().string();
  fs::current_path(path);
}

CScratchDir::~CScratchDir() {
  std::error_code error;
  // Errors are kept in `error` so the destructor never throws; the old directory is restored
  // before the scratch one is removed.
  fs::current_path(m_strPrevious, error);
  fs::remove_all(m_strPath, error);
}

void WriteBytes(const std::string& strPath, const std::string& strContents) {
  std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
  file.write(strContents.data(), static_cast<std::streamsize>(strContents.size()));
}

std::string ReadBytes(const std::string& strPath) {
  std::ifstream file(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// symlink_status makes a link count as existing even when its target is gone.
bool FileExists(const std::string& strPath) { return fs::exists(fs::symlink_status(strPath)); }
