/*
 * Checks how waitForInput and sleepFor end: by input, by a hang-up, by a signal or because the
 * time is over. Pipes serve as the input, and a guard installs the signal handling that notes a
 * signal even when no wait is running. The next wait then ends on that note. keyWaitBudget is
 * plain arithmetic and is tested with a table.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ui/console/terminal_signals.h"
#include "ui/console/terminal_wait.h"

namespace tallyhawk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto LONG_WAIT = 30s;
constexpr auto AT_ONCE = 2s;  // generous: a loaded machine may be slow to wake

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    // A fatal ASSERT cannot be used in a constructor, so a failure is only recorded here.
    EXPECT_EQ(pipe(fds), 0);
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    closeWrite();
    if (read >= 0) close(read);
  }
  void closeWrite() {
    if (write >= 0) close(write);
    // Marking the end as closed makes a second call harmless; the destructor calls this again
    // after a test has done so.
    write = -1;
  }
};

// The console's signals caught for the time of a test.
struct SignalsCaught {
  SignalsCaught() { catchTerminalSignals(); }
  ~SignalsCaught() { releaseTerminalSignals(); }
};

TEST(TerminalWait, AnswersInputAHangUpOrTheEndOfTheTime) {
  Pipe typed;
  ASSERT_EQ(::write(typed.write, "x", 1), 1);
  EXPECT_EQ(waitForInput(typed.read, LONG_WAIT), WaitEnd::Input);

  Pipe quiet;
  EXPECT_EQ(waitForInput(quiet.read, 0ns), WaitEnd::TimedOut);
  EXPECT_FALSE(inputAtEnd(quiet.read)) << "nothing yet is not the end";

  Pipe gone;
  // With the only write end closed and nothing left to read, the pipe is at its end, unlike the
  // quiet pipe above, which is merely empty.
  gone.closeWrite();
  EXPECT_EQ(waitForInput(gone.read, LONG_WAIT), WaitEnd::HungUp);
  EXPECT_TRUE(inputAtEnd(gone.read)) << "a read would answer 0 bytes";

  // Duplicating and closing gives a number that was valid a moment ago and now refers to nothing.
  int closed = dup(quiet.read);
  close(closed);
  EXPECT_EQ(waitForInput(closed, LONG_WAIT), WaitEnd::HungUp) << "a descriptor that is gone";
}

TEST(TerminalWait, ASignalDuringALongWaitEndsItAtOnce) {
  SignalsCaught caught;
  Pipe quiet;
  pid_t self = getpid();
  std::thread sender([self] {
    // The program has one thread; this one must not take the signal it sends.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    // The pause lets the main thread enter its wait first, so that the signal interrupts a wait
    // already running.
    std::this_thread::sleep_for(50ms);
    kill(self, SIGINT);
  });
  Clock::time_point start = Clock::now();
  WaitEnd end = waitForInput(quiet.read, LONG_WAIT);
  // Measured before the join, so that the sender's own time does not count.
  auto waited = Clock::now() - start;
  sender.join();
  EXPECT_EQ(end, WaitEnd::Signal);
  EXPECT_LT(waited, AT_ONCE);
  EXPECT_EQ(endingSignal(), SIGINT);
}

TEST(TerminalWait, ASignalThatCameBeforeTheWaitIsNotMissed) {
  SignalsCaught caught;
  Pipe quiet;
  // Not held back while the program is busy: noted at once, and the next wait ends on it.
  raise(SIGTERM);
  sigset_t pending;
  sigpending(&pending);
  EXPECT_FALSE(sigismember(&pending, SIGTERM)) << "never blocked outside a wait";
  EXPECT_EQ(endingSignal(), SIGTERM);
  Clock::time_point start = Clock::now();
  EXPECT_EQ(waitForInput(quiet.read, LONG_WAIT), WaitEnd::Signal);
  EXPECT_LT(Clock::now() - start, AT_ONCE);
  // The wait used up the note but not the number: the signal that ended the run can still be asked
  // for afterwards.
  EXPECT_EQ(endingSignal(), SIGTERM);

  // A continue signal also ends a wait, and it is asked about with a call of its own.
  raise(SIGCONT);
  EXPECT_EQ(sleepFor(LONG_WAIT), WaitEnd::Signal) << "a sleep for ticks ends on it too";
  EXPECT_TRUE(takeContinued());
}

TEST(TerminalWait, AKeyWaitLastsUntilItsLimitAndNeverLongerThanTheCap) {
  constexpr auto TICK = 40ms;
  constexpr auto SECOND = 700ms;
  struct Case {
    WaitLimit limit;
    bool altPending;
    std::chrono::nanoseconds budget;
  };
  // A pending Alt key shortens the wait to one tick whatever the limit says, so two limits with
  // different budgets both come down to 40 ms in the last two cases.
  for (Case c : {Case{WaitLimit::Input, false, KEY_WAIT_CAP},
                 {WaitLimit::NextSecond, false, SECOND},
                 {WaitLimit::NextTick, false, TICK},
                 {WaitLimit::Input, true, TICK},
                 {WaitLimit::NextSecond, true, TICK}}) {
    EXPECT_EQ(keyWaitBudget(c.limit, c.altPending, TICK, SECOND), c.budget)
        << static_cast<int>(c.limit) << (c.altPending ? " after an Alt key" : "");
  }
  // The next second is put an hour away here, so the cap decides. The 700 ms above are passed
  // through whole, so the cap is not below that.
  EXPECT_EQ(keyWaitBudget(WaitLimit::NextSecond, false, TICK, 1h), KEY_WAIT_CAP);
}

}  // namespace
}  // namespace tallyhawk
