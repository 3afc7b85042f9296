/*
 * Maps an argument by exact match to help, version or None.
 */
#include "app/usage.h"

InfoRequest InfoRequested(const std::string& strArg) {
  if (strArg == "--help" || strArg == "-h" || strArg == "/?") return InfoRequest::Help;
  if (strArg == "--version") return InfoRequest::Version;
  return InfoRequest::None;
}
