// The clock shows the console's time of day itself rather than counting 18 ticks
// as a second, which would gain about 40 seconds an hour. As when it starts, it
// shows the time one second ahead.
#include "ui/clock.h"

#include <cstdio>

#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr int SECONDS_PER_DAY = 24 * 3600;

int shownTime(Display& display) {
  return (display.console.secondsSinceMidnight() + 1) % SECONDS_PER_DAY;
}

void writeClock(Display& display, int seconds) {
  ClockState& clock = display.ui.clock;
  putTextAt(display.screen, clockText(seconds), clock.row, clock.column, clock.attr);
  clock.shownSecond = seconds;
}

}  // namespace

std::string clockText(int secondsSinceMidnight) {
  int s = ((secondsSinceMidnight % SECONDS_PER_DAY) + SECONDS_PER_DAY) % SECONDS_PER_DAY;
  int hours = s / 3600;
  int shownHour = hours % 12 == 0 ? 12 : hours % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", shownHour, s / 60 % 60, s % 60,
                hours / 12 == 1 ? "pm" : "am");
  return text;
}

void clockStart(Display& display, int row, int column, std::uint8_t attr) {
  display.ui.clock = {true, row, column, attr, -1};
  writeClock(display, shownTime(display));
}

void clockStop(Display& display) {
  display.ui.clock.running = false;
}

void serviceClock(Display& display) {
  if (!display.ui.clock.running) return;
  int seconds = shownTime(display);
  if (seconds != display.ui.clock.shownSecond) writeClock(display, seconds);
}

}  // namespace tallyhawk
