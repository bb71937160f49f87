// The clock shows the console's time of day itself rather than counting 18 ticks
// as a second, which would gain about 40 seconds an hour. As when it starts, it
// shows the time one second ahead.
#include "ui/clock.h"

#include <cstdio>

#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr int SECONDS_PER_DAY = 24 * 3600;

int shownTime(Context& ctx) {
  return (ctx.console.secondsSinceMidnight() + 1) % SECONDS_PER_DAY;
}

void writeClock(Context& ctx, int seconds) {
  ClockState& clock = ctx.ui.clock;
  putTextAt(ctx.screen, clockText(seconds), clock.row, clock.column, clock.attr);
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

void clockStart(Context& ctx, int row, int column, std::uint8_t attr) {
  ctx.ui.clock = {true, row, column, attr, -1};
  writeClock(ctx, shownTime(ctx));
}

void clockStop(Context& ctx) {
  ctx.ui.clock.running = false;
}

void serviceClock(Context& ctx) {
  if (!ctx.ui.clock.running) return;
  int seconds = shownTime(ctx);
  if (seconds != ctx.ui.clock.shownSecond) writeClock(ctx, seconds);
}

}  // namespace tallyhawk
