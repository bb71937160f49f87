/*
 * Turns poll results, signals and time limits into one WaitEnd answer. Input waits and plain
 * sleeps share pollWith, which looks for a signal already noted before it blocks; keyWaitBudget
 * works out the limit for a key wait, and inputAtEnd tells an ended input from an empty read.
 */
#include "ui/console/terminal_wait.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>

#include "ui/console/terminal_signals.h"

namespace tallyhawk {
namespace {

constexpr long NANOS_PER_SECOND = 1'000'000'000;

timespec timespecOf(std::chrono::nanoseconds span) {
  // A deadline already past gives a negative span, which ppoll would refuse with EINVAL and
  // pollWith would report as HungUp; zero polls once instead.
  long long nanos = std::max<long long>(span.count(), 0);
  return {static_cast<time_t>(nanos / NANOS_PER_SECOND),
          static_cast<long>(nanos % NANOS_PER_SECOND)};
}

WaitEnd pollWith(pollfd* fds, nfds_t count, std::chrono::nanoseconds limit) {
  timespec span = timespecOf(limit);
  SignalsHeldForWait held;
  if (held.arrived()) return WaitEnd::Signal;  // it came while the program was busy
  int ready = ppoll(fds, count, &span, &held.duringWait());
  if (ready < 0) return errno == EINTR ? WaitEnd::Signal : WaitEnd::HungUp;
  if (ready == 0) return WaitEnd::TimedOut;
  constexpr short GONE = POLLHUP | POLLERR | POLLNVAL;
  // Hang-up wins over input reported with it.
  return count > 0 && (fds[0].revents & GONE) != 0 ? WaitEnd::HungUp : WaitEnd::Input;
}

}  // namespace

WaitEnd waitForInput(int fd, std::chrono::nanoseconds limit) {
  pollfd input{fd, POLLIN, 0};
  return pollWith(&input, 1, limit);
}

WaitEnd sleepFor(std::chrono::nanoseconds limit) {
  return pollWith(nullptr, 0, limit);
}

bool inputAtEnd(int fd) {
  pollfd input{fd, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) return false;
  int waiting = 0;
  // Readable with no bytes waiting means end of input; a failed ioctl counts the same.
  return ioctl(fd, FIONREAD, &waiting) != 0 || waiting == 0;
}

std::chrono::nanoseconds keyWaitBudget(WaitLimit limit, bool altPending,
                                       std::chrono::nanoseconds untilNextTick,
                                       std::chrono::nanoseconds untilNextSecond) {
  std::chrono::nanoseconds budget = KEY_WAIT_CAP;
  // With NextSecond 300 ms away, altPending and a tick 40 ms away, the budget is 40 ms.
  if (limit == WaitLimit::NextTick || altPending) budget = std::min(budget, untilNextTick);
  if (limit == WaitLimit::NextSecond) budget = std::min(budget, untilNextSecond);
  return budget;
}

}  // namespace tallyhawk
