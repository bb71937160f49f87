// A console in memory, for tests: the cells it was shown, a script of keys, mouse
// events and pauses, a virtual tick clock, a settable date and time, and records of
// tones, printer bytes and jobs, and shell calls. The printer answers from scripts of
// status bytes.
//
// Every readKey() takes the next step of the script (and records the wait limit it was
// given): a key is answered, a mouse
// event is applied to the mouse (and keys::None answered), a pause answers keys::None and
// advances the clock one tick. When the script is used up and the system asks for
// input again, InputExhausted is thrown at once, so a test never hangs.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/console/console.h"

namespace tallyhawk {

struct InputExhausted : std::runtime_error {
  InputExhausted() : std::runtime_error("headless console: the input script is used up") {}
};

struct ToneRecord {
  int frequency = 0;
  std::uint32_t tick = 0;  // when it started
  bool rang = false;
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

class HeadlessConsole : public Console {
 public:
  HeadlessConsole();

  // --- the script ---
  HeadlessConsole& key(Key k);
  HeadlessConsole& keys(std::string_view text);  // one-character keys, in order
  HeadlessConsole& alt(char letter);             // Alt+letter
  HeadlessConsole& pause(int count = 1);         // no input for that many polls
  HeadlessConsole& mouseMove(int row, int column);
  HeadlessConsole& mousePress(int row, int column, int button = MOUSE_LEFT);
  HeadlessConsole& mouseRelease(int row, int column, int button = MOUSE_LEFT);
  HeadlessConsole& click(int row, int column, int button = MOUSE_LEFT);  // press + release
  HeadlessConsole& wheel(int notches);  // one turn of the wheel: negative up, positive down
  std::size_t scriptLeft() const { return script_.size(); }

  // --- what the system showed ---
  const Screen& shown() const { return shown_; }
  std::string rowText(int row, int column = 1, int length = SCREEN_COLS) const;
  std::uint8_t attrAt(int row, int column) const { return shown_.at(row, column).attr; }
  std::uint8_t charAt(int row, int column) const { return shown_.at(row, column).ch; }

  // --- settings of the machine ---
  CalendarDate date{1994, 9, 10};
  int timeOfDay = 12 * 3600;  // seconds since midnight
  int kind = DISPLAY_EGA_COLOUR;
  bool hasMouse = true;
  std::optional<bool> writableOverride;  // unset: ask the real file system
  bool shellStarts = true;
  // The printer's answers: one status per attempt to send a byte, and one per job
  // end, in order; once a script is used up the printer takes everything.
  std::deque<std::uint8_t> printerStatuses;
  std::deque<std::uint8_t> printerJobEnds;

  // --- records ---
  std::vector<ToneRecord> tones;
  int bells = 0;
  std::string printed;  // the bytes the printer took; a failed job end gives its last one back
  int printerJobsStarted = 0;
  int printerJobsEnded = 0;  // with every byte taken
  int printerJobsCancelled = 0;
  std::vector<int> printerTimeoutsSet;  // every busy time-out count set, in order
  std::vector<std::string> shellBanners;
  std::vector<std::uint8_t> shellBannerAttrs;  // one per banner
  int printerTimeoutCount = 20;
  std::uint32_t ticks = 0;
  std::vector<WaitLimit> waits;  // the limit of every readKey, in order

  // --- Console ---
  void present(const Screen& screen) override { shown_ = screen; }
  int displayKind() override { return kind; }
  Key readKey(WaitLimit limit) override;
  bool keyPending() override;
  bool altKeyDown() override { return altDown_; }
  bool mousePresent() override { return hasMouse; }
  MouseTracker& mouse() override { return mouse_; }
  std::uint32_t tickCount() override { return ticks; }
  void waitForTick() override { ++ticks; }
  CalendarDate today() override { return date; }
  int secondsSinceMidnight() override;
  void speaker(int frequency, bool ring) override;
  void printerStartJob() override { ++printerJobsStarted; }
  std::uint8_t printerSend(std::uint8_t byte) override;
  std::uint8_t printerEndJob() override;
  void printerCancelJob() override { ++printerJobsCancelled; }
  int printerTimeout() override { return printerTimeoutCount; }
  void setPrinterTimeout(int count) override;
  bool runShell(const std::string& banner, std::uint8_t attr) override;
  bool fileExists(const std::string& name) override { return fileExistsOnDisk(name); }
  bool driveWritable() override;

 private:
  enum class StepKind { Key, Pause, Move, Press, Release, Wheel };
  struct Step {
    StepKind kind;
    Key key;
    int row = 0, column = 0, button = 0;
    int notches = 0;
  };
  HeadlessConsole& add(Step step);

  std::deque<Step> script_;
  Screen shown_;
  MouseTracker mouse_;
  bool altDown_ = false;
};

}  // namespace tallyhawk
