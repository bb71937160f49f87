#include "ui/console/terminal_shell.h"
#include "ui/console/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace tallyhawk {
namespace {

constexpr const char* DEFAULT_SHELL = "/bin/sh";
constexpr int EXEC_FAILED = 127;
constexpr std::array<int, 3> KEYBOARD_SIGNALS = {SIGINT, SIGQUIT, SIGTSTP};

// Ignores the keyboard's signals for as long as it lives.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < KEYBOARD_SIGNALS.size(); ++i) {
      sigaction(KEYBOARD_SIGNALS[i], &ignore, &saved_[i]);
    }
  }
  ~KeyboardSignalsIgnored() {
    for (std::size_t i = 0; i < KEYBOARD_SIGNALS.size(); ++i) {
      sigaction(KEYBOARD_SIGNALS[i], &saved_[i], nullptr);
    }
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  std::array<struct sigaction, KEYBOARD_SIGNALS.size()> saved_{};
};

// In the child, between fork and exec: only async-signal-safe calls. An exec that
// fails writes its errno down the pipe, which otherwise closes on exec.
[[noreturn]] void execChild(char* const* argv, int reportFd) {
  defaultSignalsForChild();
  execvp(argv[0], argv);
  int error = errno;
  ssize_t ignored = write(reportFd, &error, sizeof error);
  (void)ignored;
  _exit(EXEC_FAILED);
}

// True when the child reported a failed exec; false when the pipe closed on exec.
bool execFailed(int readFd) {
  int error = 0;
  for (;;) {
    ssize_t got = read(readFd, &error, sizeof error);
    if (got < 0 && errno == EINTR) continue;
    return got > 0;
  }
}

int waitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return status;
  }
  return status;
}

}  // namespace

std::string userShell() {
  const char* shell = std::getenv("SHELL");
  return shell != nullptr && *shell != '\0' ? shell : DEFAULT_SHELL;
}

std::optional<int> runInForeground(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return std::nullopt;
  KeyboardSignalsIgnored ignored;
  pid_t child = fork();
  if (child == 0) execChild(args.data(), report[1]);
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    return std::nullopt;
  }
  bool failed = execFailed(report[0]);
  close(report[0]);
  int status = waitFor(child);
  if (failed) return std::nullopt;
  return status;
}

}  // namespace tallyhawk
