#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/file.h"
#include "platform/held_file.h"

// Files on Windows, opened with share mode 0: the open fails while another
// process holds the file, and no other process can open it meanwhile.
// While another holds it (a sharing or a lock violation) the open is tried
// again, for up to `patience`; any other failure fails at once. Names are
// UTF-8.
std::unique_ptr<CFile> OpenWin32FileForReading(const std::string& strName,
                                               std::chrono::milliseconds patience = kHoldPatience);
// Writing, `strName` must not be `strSource` under another name; an empty
// source is none.
std::unique_ptr<CFile> OpenWin32FileForWriting(const std::string& strName, const std::string& strSource = {},
                                               std::chrono::milliseconds patience = kHoldPatience);

// The full path of a file name, UTF-8; the name itself when it has none.
std::string FullPathName(const std::string& strName);
