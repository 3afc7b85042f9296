/*
 * Prepares the process, then runs the global application with every argument after the program
 * name.
 */
#include <string>
#include <vector>

#include "app/dravel03_app.h"
#include "platform/platform.h"
#include "platform/process_posix.h"

CDravel03App theApp(NativePlatform());

int main(int argc, char** argv) {
  PrepareProcess();
  return theApp.Run(std::vector<std::string>(argv + 1, argv + argc));
}
