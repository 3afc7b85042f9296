/*
 * Starts the program under test with fork and execvpe, sets up its descriptors and limits in the
 * child, and collects its standard output and error through two non-blocking pipes. The parent
 * polls every millisecond until the program ends or a one-minute deadline passes.
 */
#include "tests/program_run_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace {

// The pointers refer into `strings`, which must outlive them; the trailing null ends the list as
// exec requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A pipe whose reading end does not block.
struct CPipe {
  CPipe() {
    // Close-on-exec keeps these ends out of the program; only the copies made onto descriptors 1
    // and 2 reach it.
    if (pipe2(fd, O_CLOEXEC) != 0) fd[0] = fd[1] = -1;
    fcntl(fd[0], F_SETFL, O_NONBLOCK);
  }
  // Only the reading end is closed here; the parent closes the writing end right after the fork.
  ~CPipe() { close(fd[0]); }

  // Takes what has come, so that the pipe never fills up and stops the
  // program.
  void Drain(std::string& strText) const {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd[0], buffer, sizeof buffer)) > 0) strText.append(buffer, static_cast<size_t>(n));
  }

  int fd[2];
};

}  // namespace

CProgramEnd RunProgram(const CProgramStart& start) {
  std::vector<std::string> args = start.args;
  args.insert(args.begin(), start.program.empty() ? DRAVEL03_EXE : start.program);
  std::vector<std::string> environment = start.environment;
  for (char** p = environ; *p != nullptr; ++p) environment.emplace_back(*p);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(environment);
  const CPipe out, err;

  // Between fork and exec only calls that are safe in a child of a
  // threaded process.
  const pid_t pid = fork();
  if (pid == 0) {
    // Opened without O_CREAT, so the named file must already exist.
    const int nOutput = start.strStandardOutput.empty() ? out.fd[1] : open(start.strStandardOutput.c_str(), O_WRONLY);
    dup2(nOutput, 1);
    dup2(err.fd[1], 2);
    // Closed after the copies onto 1 and 2, so a listed standard descriptor really starts closed.
    for (int fd : start.closedDescriptors) close(fd);
    for (const auto& [nResource, nLimit] : start.limits) {
      const rlimit limit{nLimit, nLimit};
      setrlimit(nResource, &limit);
    }
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }

  close(out.fd[1]);
  close(err.fd[1]);
  CProgramEnd end;
  int nRaw = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (waitpid(pid, &nRaw, WNOHANG) == 0) {
    out.Drain(end.strOut);
    err.Drain(end.strErr);
    if (std::chrono::steady_clock::now() > deadline) {
      end.bTimedOut = true;
      kill(pid, SIGKILL);
      waitpid(pid, &nRaw, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A killed program keeps nStatus at -1, and one ended by the timeout reports no signal.
  if (WIFEXITED(nRaw)) end.nStatus = WEXITSTATUS(nRaw);
  if (WIFSIGNALED(nRaw) && !end.bTimedOut) end.nSignal = WTERMSIG(nRaw);
  // A last drain picks up what the program wrote just before it ended.
  out.Drain(end.strOut);
  err.Drain(end.strErr);
  return end;
}

CProgramEnd RunProgram(std::vector<std::string> args) {
  CProgramStart start;
  start.args = std::move(args);
  return RunProgram(start);
}
