#include "ui/console/terminal_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "ui/console/console.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;
constexpr std::uint8_t NOT_READY = PRINTER_TIMEOUT | PRINTER_IO_ERROR;
constexpr mode_t NEW_FILE_MODE = 0644;

}  // namespace

PrinterFile::PrinterFile(const char* path) : path_(path != nullptr ? path : "") {}

PrinterFile::~PrinterFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool PrinterFile::open() {
  // Tried again on every byte while it fails, so a printer file fixed meanwhile works.
  if (fd_ < 0 && !path_.empty()) {
    fd_ =
        ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, NEW_FILE_MODE);
  }
  return fd_ >= 0;
}

std::uint8_t PrinterFile::send(std::uint8_t byte) {
  if (!open()) return NOT_READY;
  for (;;) {
    ssize_t written = ::write(fd_, &byte, 1);
    if (written == 1) return READY;
    if (written < 0 && errno == EINTR) continue;
    return NOT_READY;
  }
}

}  // namespace tallyhawk
