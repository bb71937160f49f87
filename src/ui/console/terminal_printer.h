// Printer 1 of a terminal: a file named by TALLYHAWK_PRINTER, to which every byte
// sent is appended. The file is opened on the first byte; without it the printer
// answers "not ready" and the system reports that as it would an unplugged one.
#pragma once

#include <cstdint>
#include <string>

namespace tallyhawk {

inline constexpr int DEFAULT_PRINTER_TIMEOUT = 20;

class PrinterFile {
 public:
  explicit PrinterFile(const char* path);  // null or empty: no printer
  ~PrinterFile();
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  std::uint8_t send(std::uint8_t byte);  // the status byte after the byte went out
  int timeout = DEFAULT_PRINTER_TIMEOUT;

 private:
  bool open();

  std::string path_;
  int fd_ = -1;
};

}  // namespace tallyhawk
