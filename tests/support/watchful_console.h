// A headless console that notices a hang: a program that goes on showing the screen,
// reading the clock, waiting for ticks or asking the mouse without ever reading
// input again. After that many console calls in a row with no input read it throws
// NoInputRead, so a hang is a test failure rather than a test that never ends.
#pragma once

#include <stdexcept>
#include <string>

#include "ui/console/headless_console.h"

namespace tallyhawk::testing {

struct NoInputRead : std::runtime_error {
  explicit NoInputRead(long calls)
      : std::runtime_error("no input read for " + std::to_string(calls) + " console calls") {}
};

class WatchfulConsole : public HeadlessConsole {
 public:
  // Far more than any command makes between two reads (a printed report is a few
  // thousand bytes), far fewer than a spinning loop makes in a second.
  static constexpr long CALLS_WITHOUT_INPUT = 1'000'000;

  Key readKey(WaitLimit limit) override {
    calls_ = 0;
    return HeadlessConsole::readKey(limit);
  }
  bool keyPending() override {
    count();
    return HeadlessConsole::keyPending();
  }
  void present(const Screen& screen) override {
    count();
    HeadlessConsole::present(screen);
  }
  MouseTracker& mouse() override {
    count();
    return HeadlessConsole::mouse();
  }
  std::uint32_t tickCount() override {
    count();
    return HeadlessConsole::tickCount();
  }
  void waitForTick() override {
    count();
    HeadlessConsole::waitForTick();
  }
  int secondsSinceMidnight() override {
    count();
    return HeadlessConsole::secondsSinceMidnight();
  }
  std::uint8_t printerSend(std::uint8_t byte) override {
    count();
    return HeadlessConsole::printerSend(byte);
  }

 private:
  void count() {
    if (++calls_ > CALLS_WITHOUT_INPUT) throw NoInputRead(calls_);
  }
  long calls_ = 0;
};

}  // namespace tallyhawk::testing
