// Printer 1 of a terminal, where TALLYHAWK_PRINTER (read at start-up) sends it:
//   unset or empty  appended to tallyhawk-print.txt in the current directory, which
//                   is created when missing and never reached through a link;
//   "|COMMAND"      the whole job piped to `/bin/sh -c COMMAND` once it is complete
//                   (see printer_command.h);
//   anything else   a path: a printer device such as /dev/usb/lp0, or an existing
//                   file, appended to and never created.
// A report is one job. A file or device is opened for the job, again on every byte
// while that fails (so a printer switched on meanwhile is found), written one
// character at a time, and closed at the job's end. TALLYHAWK_PRINTER_CHARSET says
// which bytes a character becomes (printer_charset.h).
//
// Every byte is answered with the PC printer service's status: selected and not busy
// when it was taken, I/O error when the printer could not be opened, written or run,
// time-out when a device did not take it within half a second.
#pragma once

#include <cstdint>
#include <string>

#include "ui/console/printer_charset.h"

namespace tallyhawk {

inline constexpr int DEFAULT_PRINTER_TIMEOUT = 20;
inline constexpr const char* DEFAULT_PRINT_FILE = "tallyhawk-print.txt";

struct PrinterDestination {
  enum class Kind { DefaultFile, Command, Path };
  Kind kind = Kind::DefaultFile;
  std::string target;  // the file, the device or the command
};

// From TALLYHAWK_PRINTER; null or empty is the default file.
PrinterDestination printerDestination(const char* setting);

class TerminalPrinter {
 public:
  TerminalPrinter(PrinterDestination destination, PrinterCharset charset);
  ~TerminalPrinter();
  TerminalPrinter(const TerminalPrinter&) = delete;
  TerminalPrinter& operator=(const TerminalPrinter&) = delete;

  void startJob();
  std::uint8_t send(std::uint8_t byte);
  // The job is printed: a command runs now. When it fails, the job's last character
  // counts as not taken; sending it again and ending again runs the whole job again.
  std::uint8_t endJob();
  void cancelJob();  // a command never runs; a file keeps what it had taken

  int timeout = DEFAULT_PRINTER_TIMEOUT;  // the busy time-out count, kept for the system

 private:
  bool open();
  void close();
  std::uint8_t write(std::string bytes);

  PrinterDestination destination_;
  PrinterCharset charset_;
  int fd_ = -1;
  std::string unsent_;          // the rest of a character a device took only in part
  std::string job_;             // a command's job so far
  std::size_t lastLength_ = 0;  // the bytes of the job's last character
};

}  // namespace tallyhawk
