#pragma once

#include <sys/resource.h>

#include <string>
#include <utility>
#include <vector>

// How a test starts the program.
struct CProgramStart {
  std::vector<std::string> args;
  std::vector<std::string> environment;        // NAME=value, besides the test's own
  std::vector<std::pair<int, rlim_t>> limits;  // resource limits, as by ulimit
  std::vector<int> closedDescriptors;          // standard descriptors it starts without
  std::string strStandardOutput;               // a file for standard output, instead of capturing it
  std::string program;                         // the program under test when empty; else a command, found on the PATH
};

// How it ended.
struct CProgramEnd {
  int nStatus = -1;  // the exit status; -1 when it did not exit
  int nSignal = 0;   // the signal that ended it, if one did
  bool bTimedOut = false;
  std::string strOut;  // what it wrote to standard output
  std::string strErr;  // and to standard error
};

// Runs the program under test in the current directory, and ends it after
// a minute if it has not ended by itself.
CProgramEnd RunProgram(const CProgramStart& start);

// The same with these arguments, and nothing else changed.
CProgramEnd RunProgram(std::vector<std::string> args);
