// Every signal that would end the program: one sent to end the run is noted and ends
// the next wait; a fault of the program's own puts the terminal back from the handler
// and ends the program as the signal would; SIGXFSZ at a write of its own is that
// write's error.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "ui/console/terminal_session.h"
#include "ui/console/terminal_signals.h"
#include "ui/console/terminal_wait.h"

namespace tallyhawk {
namespace {

using namespace std::chrono_literals;

struct SignalsCaught {
  SignalsCaught() { catchTerminalSignals(); }
  ~SignalsCaught() { releaseTerminalSignals(); }
};

// The signal as another program sends it: from a child of this one.
void sendFromAnotherProgram(int sig) {
  pid_t parent = getpid();
  pid_t child = fork();
  if (child == 0) _exit(kill(parent, sig) == 0 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The status of a child that ran `body` and then ended with 0.
int statusOf(void (*body)()) {
  pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(TerminalSignals, EverySignalSentToEndTheRunEndsTheNextWait) {
  SignalsCaught caught;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  for (int sig : {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,   SIGALRM, SIGVTALRM,
                  SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT, SIGABRT, SIGSEGV,
                  SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,  SIGRTMIN,  SIGRTMAX}) {
    sendFromAnotherProgram(sig);
    EXPECT_EQ(endingSignal(), sig) << "noted at once";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(waitForInput(fds[0], 30s), WaitEnd::Signal) << sig;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << sig;
    EXPECT_EQ(waitForInput(fds[0], 0ns), WaitEnd::TimedOut) << "it ends one wait, not every one";
  }
  close(fds[0]);
  close(fds[1]);
}

TEST(TerminalSignals, AWritePastTheFileSizeLimitIsThatWritesErrorAlone) {
  int status = statusOf([] {
    catchTerminalSignals();
    sleepFor(0ns);  // whatever an earlier test left noted
    rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    char name[] = "/tmp/tallyhawk-limit-XXXXXX";
    int fd = mkstemp(name);
    unlink(name);
    bool refused = write(fd, "x", 1) < 0 && errno == EFBIG;
    _exit(refused && sleepFor(0ns) == WaitEnd::TimedOut ? 0 : 1);  // nothing noted
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // Before the console, too: no handler, and the write still only fails.
  status = statusOf([] {
    fileSizeLimitAsError();
    rlimit none{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    char name[] = "/tmp/tallyhawk-limit-XXXXXX";
    int fd = mkstemp(name);
    unlink(name);
    _exit(write(fd, "x", 1) < 0 && errno == EFBIG ? 0 : 1);
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A child in curses mode on a terminal of its own (a pty) that then faults: what it
// wrote, the terminal's modes after it, and how it ended.
struct FaultOnATerminal {
  std::string output;
  termios modes{};
  int status = 0;
};

FaultOnATerminal faultOnATerminal(void (*fault)()) {
  FaultOnATerminal seen;
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  grantpt(master);
  unlockpt(master);
  std::string slaveName = ptsname(master);
  pid_t child = fork();
  if (child == 0) {
    setsid();
    int slave = open(slaveName.c_str(), O_RDWR);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    setenv("TERM", "xterm", 1);
    catchTerminalSignals();
    if (!startTerminal()) _exit(2);
    fault();
    _exit(3);
  }
  int slave = open(slaveName.c_str(), O_RDWR | O_NOCTTY);  // keeps the modes readable
  auto readWhatCame = [&] {
    char buffer[4096];
    pollfd out{master, POLLIN, 0};
    while (poll(&out, 1, 0) > 0 && (out.revents & POLLIN) != 0) {
      ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) return;
      seen.output.append(buffer, static_cast<std::size_t>(n));
    }
  };
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (waitpid(child, &seen.status, WNOHANG) != child) {
    readWhatCame();
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &seen.status, 0);
      break;
    }
    poll(nullptr, 0, 5);
  }
  readWhatCame();
  tcgetattr(slave, &seen.modes);
  close(slave);
  close(master);
  return seen;
}

TEST(TerminalSignals, AFaultOfTheProgramsOwnPutsTheTerminalBackAndEndsAsTheSignalWould) {
  struct Case {
    const char* what;
    void (*fault)();
    int signal;
  };
  for (Case c : {Case{"an illegal instruction", [] { __builtin_trap(); }, SIGILL},
                 Case{"abort", [] { abort(); }, SIGABRT}}) {
    FaultOnATerminal seen = faultOnATerminal(c.fault);
    ASSERT_TRUE(WIFSIGNALED(seen.status)) << c.what << ": status " << seen.status;
    EXPECT_EQ(WTERMSIG(seen.status), c.signal) << c.what;
    std::size_t entered = seen.output.find("\x1b[?1049h");
    std::size_t left = seen.output.rfind("\x1b[?1049l");
    ASSERT_NE(entered, std::string::npos) << c.what << ": curses mode never began";
    ASSERT_NE(left, std::string::npos) << c.what << ": the alternate screen was not left";
    EXPECT_GT(left, entered);
    EXPECT_NE(seen.output.find("\x1b[?25h", entered), std::string::npos) << c.what << ": cursor";
    EXPECT_NE(seen.output.find("\x1b[?1000l", entered), std::string::npos) << c.what << ": mouse";
    EXPECT_TRUE(seen.modes.c_lflag & ICANON) << c.what << ": line mode";
    EXPECT_TRUE(seen.modes.c_lflag & ECHO) << c.what << ": echo";
  }
}

}  // namespace
}  // namespace tallyhawk
