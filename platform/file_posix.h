#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/file.h"
#include "platform/held_file.h"

// Files on POSIX systems. "Not shared" is a non-blocking exclusive flock held
// for as long as the file is open: a file another process holds locked
// cannot be opened. While the lock is taken the open is tried again, for up
// to `patience`; any other failure fails at once. A call that a signal
// interrupts is made again.
std::unique_ptr<CFile> OpenPosixFileForReading(const std::string& strName,
                                               std::chrono::milliseconds patience = kHoldPatience);
std::unique_ptr<CFile> OpenPosixFileForWriting(const std::string& strName, const std::string& strSource,
                                               std::chrono::milliseconds patience = kHoldPatience);
