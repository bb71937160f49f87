// The console's one way to wait: for input on the terminal, for a span of time, or
// for a signal, whichever comes first. A signal the console answers that arrived
// since the last wait, while the program was busy, ends the next wait at once
// instead of being noticed a whole wait later (terminal_signals.h).
//
// A wait for a key is bounded by the caller's limit: the next tick, the next second
// of the time of day, or, with nothing due, a safety cap of some seconds.
#pragma once

#include <chrono>

#include "ui/console/console.h"

namespace tallyhawk {

enum class WaitEnd { Input, HungUp, Signal, TimedOut };

using namespace std::chrono_literals;
inline constexpr std::chrono::nanoseconds KEY_WAIT_CAP = 10s;

// Waits for input on `fd` for at most `limit`. A terminal that hung up, or a
// descriptor that cannot be waited on, answers HungUp.
WaitEnd waitForInput(int fd, std::chrono::nanoseconds limit);
// Waits for `limit` or a signal.
WaitEnd sleepFor(std::chrono::nanoseconds limit);
// After a wait that ended with input but a read that found none: the input is at its
// end (a read would answer 0 bytes), as on a terminal that went away.
bool inputAtEnd(int fd);

// How long a wait for a key may last: the limit asked for, but at most a tick while
// the key last read was an Alt combination (its release is the next poll's news),
// and never more than KEY_WAIT_CAP.
std::chrono::nanoseconds keyWaitBudget(WaitLimit limit, bool altPending,
                                       std::chrono::nanoseconds untilNextTick,
                                       std::chrono::nanoseconds untilNextSecond);

}  // namespace tallyhawk
