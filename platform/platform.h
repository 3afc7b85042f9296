#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/file.h"

// What the conversion pass needs of the system: its two files and the one
// message box. The native implementation lives in twin files per system;
// tests put their own in its place.
class CPlatform {
 public:
  virtual ~CPlatform() = default;

  // Opens an existing file for reading, not shared. Throws a CFileException
  // carrying `strName` as given when it cannot. The native platform's opens
  // wait a while for a file that another program holds.
  virtual std::unique_ptr<CFile> OpenForReading(const std::string& strName) = 0;

  // Creates or empties a file for writing, not shared. Throws a
  // CFileException carrying `strName` as given when it cannot, when it is
  // the file `strSource` under another name (a link), which emptying would
  // destroy, and when it cannot be told whether it is, or what kind of file
  // it is; an existing file is then left as it was. A `strSource` that does
  // not exist is no such file.
  virtual std::unique_ptr<CFile> OpenForWriting(const std::string& strName, const std::string& strSource) = 0;

  // Shows the modal error message with the program's caption. The text is
  // UTF-8.
  virtual void ShowError(const std::string& strText) = 0;

  // Shows an informational text (usage, version) the way the system shows
  // a program's output. The text is UTF-8. False when it could not be shown
  // (a full disk, a closed output): the failure has then been reported as
  // the system reports a program's errors.
  virtual bool ShowInfo(const std::string& strText) = 0;
};

// The platform of the system the program was built for. Opening a file
// that another program holds, it waits up to kHoldPatience.
CPlatform& NativePlatform();

// The same, waiting up to `holdPatience` instead.
std::unique_ptr<CPlatform> NewNativePlatform(std::chrono::milliseconds holdPatience);
