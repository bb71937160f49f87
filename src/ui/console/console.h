// The one boundary to the machine. Everything the system needs of the terminal,
// keyboard, mouse, clock, speaker, printer, shell and file system goes through a
// Console; nothing above it knows whether it is a real terminal or a test script.
//
// Waiting is the console's job: readKey() sleeps until input arrives or the limit
// its caller names has passed, so the system's polling loops neither spin a core nor
// wake while nothing happens.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "text/dates.h"
#include "ui/console/key.h"
#include "ui/console/mouse.h"
#include "ui/console/screen.h"

namespace tallyhawk {

inline constexpr double TICKS_PER_SECOND = 18.2;  // the PC timer: about 55 ms a tick

// How long readKey may wait for input before it answers keys::None: until input
// comes (a console may still answer after a few seconds), until the time of day
// moves on to its next second, or until the tick count next changes.
enum class WaitLimit { Input, NextSecond, NextTick };

// Display kinds as the video BIOS reports them; colour kinds are 3, 5-9 and 11.
inline constexpr int DISPLAY_MONOCHROME = 1;
inline constexpr int DISPLAY_EGA_COLOUR = 5;

// Printer status bits (the PC printer service's status byte).
inline constexpr std::uint8_t PRINTER_TIMEOUT = 0x01;
inline constexpr std::uint8_t PRINTER_IO_ERROR = 0x08;
inline constexpr std::uint8_t PRINTER_SELECTED = 0x10;
inline constexpr std::uint8_t PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr std::uint8_t PRINTER_ACKNOWLEDGE = 0x40;
inline constexpr std::uint8_t PRINTER_NOT_BUSY = 0x80;

// A byte was taken when, acknowledge and not-busy aside, the printer is selected and
// reports nothing else.
constexpr bool printerTookByte(std::uint8_t status) {
  return (status & ~(PRINTER_ACKNOWLEDGE | PRINTER_NOT_BUSY)) == PRINTER_SELECTED;
}

// Thrown out of a console call when SIGINT, SIGTERM or SIGHUP arrived: the system
// unwinds, the terminal is restored, and the program ends without saving settings.
struct ConsoleSignal : std::runtime_error {
  explicit ConsoleSignal(int sig) : std::runtime_error("ended by a signal"), signal(sig) {}
  int signal;
};

class Console {
 public:
  virtual ~Console() = default;

  // Screen: shows the cells and cursor; only what changed since the last call is sent.
  virtual void present(const Screen& screen) = 0;
  virtual int displayKind() = 0;

  // Keyboard. readKey answers keys::None when a mouse report, a change of window size or
  // the limit ended the wait instead of a key.
  virtual Key readKey(WaitLimit limit) = 0;
  virtual bool keyPending() = 0;  // a key is already waiting (does not wait, reads nothing)
  virtual bool altKeyDown() = 0;  // true while the key just read was an Alt combination

  // Mouse, answered from the driver's state; all zeros without a mouse.
  virtual bool mousePresent() = 0;
  virtual MouseTracker& mouse() = 0;

  // Time: ticks since midnight (18.2 a second), today's date and the time of day.
  virtual std::uint32_t tickCount() = 0;
  virtual void waitForTick() = 0;  // sleeps until the tick count next changes
  virtual CalendarDate today() = 0;
  virtual int secondsSinceMidnight() = 0;

  // Speaker: frequency 0 silences it. `ring` asks for the one audible signal a
  // terminal can give (its bell), once per tone or sound effect.
  virtual void speaker(int frequency, bool ring) = 0;

  // Printer 1, one job per report: the job starts, every byte is sent and answered
  // with the status byte, and the job ends. The end's status tells whether the job's
  // last byte, and with it the whole job, was taken; when it was not, that byte is
  // sent and the job ended again. A job given up is cancelled.
  virtual void printerStartJob() = 0;
  virtual std::uint8_t printerSend(std::uint8_t byte) = 0;
  virtual std::uint8_t printerEndJob() = 0;
  virtual void printerCancelJob() = 0;
  // The busy time-out count of the printer service, shortened while the system prints.
  virtual int printerTimeout() = 0;
  virtual void setPrinterTimeout(int count) = 0;

  // Runs the user's command interpreter in the current directory, with the terminal
  // in its normal mode, cleared, and `banner` in `attr` on its last row; false when it
  // could not be started. The next present draws the whole screen again.
  virtual bool runShell(const std::string& banner, std::uint8_t attr) = 0;

  // File probes in the current directory.
  virtual bool fileExists(const std::string& name) = 0;
  virtual bool driveWritable() = 0;
};

// The probes as the real file system answers them, shared by both consoles.
bool fileExistsOnDisk(const std::string& name);
bool currentDirectoryWritable();

}  // namespace tallyhawk
