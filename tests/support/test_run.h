// A run of the system over a headless console, with the global keys in place.
#pragma once

#include <functional>
#include <string>

#include "app/global_keys.h"
#include "session/context.h"
#include "ui/console/headless_console.h"

namespace tallyhawk::testing {

struct TestRun {
  HeadlessConsole console;
  Context ctx{console};

  TestRun() { installGlobalKeys(ctx); }

  // Runs `step` until it waits for input the script does not hold, then shows the
  // screen as it stands. Answers false when the step returned by itself instead.
  bool runUntilWaiting(const std::function<void()>& step) {
    try {
      step();
    } catch (const InputExhausted&) {
      return true;
    }
    return false;
  }

  std::string row(int r, int column = 1, int length = 80) const {
    return console.rowText(r, column, length);
  }
};

}  // namespace tallyhawk::testing
