/*
 * Checks which shell userShell picks and how runInForeground starts a program, waits for it and
 * reports its end. The answer is a raw wait status, to be read with the W macros, or nothing if
 * the program could not be started. The signal test changes this process's own SIGINT handling
 * around the calls, and small guard objects put that and the SHELL variable back when their scope
 * ends.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>

#include "ui/console/terminal_shell.h"

namespace tallyhawk {
namespace {

// This type is the one a signal handler may portably write and the main code read.
volatile sig_atomic_t interrupts = 0;
void countInterrupt(int) {
  interrupts = interrupts + 1;
}

// Sets a signal's handling for the length of a test.
struct SignalHandling {
  int sig;
  struct sigaction saved {};
  SignalHandling(int s, void (*handler)(int)) : sig(s) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The old handling is stored here for the destructor. Nested guards for one signal therefore
    // unwind correctly, the later one first.
    sigaction(sig, &action, &saved);
  }
  ~SignalHandling() { sigaction(sig, &saved, nullptr); }
};

// Sets or unsets SHELL for the length of a test.
struct ShellVariable {
  std::optional<std::string> saved;
  explicit ShellVariable(const char* value) {
    // The text is copied, since the pointer from getenv may become invalid once setenv changes the
    // variable.
    if (const char* s = std::getenv("SHELL")) saved = s;
    value ? setenv("SHELL", value, 1) : unsetenv("SHELL");
  }
  ~ShellVariable() { saved ? setenv("SHELL", saved->c_str(), 1) : unsetenv("SHELL"); }
};

TEST(TerminalShell, IsTheUsersShellOrBinSh) {
  struct Case {
    const char* variable;
    const char* shell;
  };
  for (Case c : {Case{nullptr, "/bin/sh"}, {"", "/bin/sh"}, {"/bin/bash", "/bin/bash"}}) {
    ShellVariable shell(c.variable);
    EXPECT_EQ(userShell(), c.shell) << (c.variable ? c.variable : "(unset)");
  }
}

TEST(TerminalShell, AnswersTheStatusOfAProgramThatStartedAndNothingForOneThatCouldNot) {
  std::optional<int> status = runInForeground({"/bin/true"});
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  status = runInForeground({"false"});  // found on PATH
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
  EXPECT_EQ(runInForeground({"/no/such/program"}), std::nullopt);
  EXPECT_EQ(runInForeground({"no-such-program-on-the-path"}), std::nullopt);
  EXPECT_EQ(runInForeground({}), std::nullopt);
}

TEST(TerminalShell, TheChildGetsDefaultSignalsWhileThisProcessIgnoresTheKeyboards) {
  // An ignored signal stays ignored across exec, so without a reset in the child the shell below
  // would survive its own kill and reach exit 0.
  SignalHandling ignored(SIGINT, SIG_IGN);
  // A shell keeps a signal ignored that it was started with; with the default it dies.
  std::optional<int> status = runInForeground({"/bin/sh", "-c", "kill -INT $$; exit 0"});
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT);

  SignalHandling counted(SIGINT, countInterrupt);
  interrupts = 0;
  // $PPID is this test process, so the signal arrives while it waits for the shell and must not
  // reach the handler.
  status = runInForeground({"/bin/sh", "-c", "kill -INT $PPID"});
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(interrupts, 0) << "a Ctrl-C in the shell is the shell's";
  raise(SIGINT);
  EXPECT_EQ(interrupts, 1) << "the handler is back afterwards";
}

}  // namespace
}  // namespace tallyhawk
