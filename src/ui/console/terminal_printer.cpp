#include "ui/console/terminal_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "ui/console/console.h"
#include "ui/console/printer_command.h"

namespace tallyhawk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;
constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask
constexpr char COMMAND_MARK = '|';
constexpr std::chrono::milliseconds BYTE_LIMIT{
    500};  // a device that takes no byte this long is busy

// The default file's name is the system's own: a link in its place (another user's,
// in a folder others can write) is not followed, so it cannot aim the reports
// elsewhere. A path the user names is opened as it is, device links and all.
int openFlags(PrinterDestination::Kind kind) {
  int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  return kind == PrinterDestination::Kind::DefaultFile ? flags | O_CREAT | O_NOFOLLOW : flags;
}

int millisUntil(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

PrinterDestination printerDestination(const char* setting) {
  if (setting == nullptr || *setting == '\0') {
    return {PrinterDestination::Kind::DefaultFile, DEFAULT_PRINT_FILE};
  }
  if (*setting == COMMAND_MARK) return {PrinterDestination::Kind::Command, setting + 1};
  return {PrinterDestination::Kind::Path, setting};
}

TerminalPrinter::TerminalPrinter(PrinterDestination destination, PrinterCharset charset)
    : destination_(std::move(destination)), charset_(charset) {
  // A print command or a pipe that stops reading answers a write with an error
  // instead of ending the system.
  signal(SIGPIPE, SIG_IGN);
}

TerminalPrinter::~TerminalPrinter() {
  close();
}

void TerminalPrinter::startJob() {
  cancelJob();
}

std::uint8_t TerminalPrinter::send(std::uint8_t byte) {
  std::string bytes = unsent_.empty() ? printerBytes(byte, charset_) : unsent_;
  if (destination_.kind == PrinterDestination::Kind::Command) {
    job_ += bytes;
    lastLength_ = bytes.size();
    return READY;
  }
  if (!open()) return PRINTER_IO_ERROR;
  return write(std::move(bytes));
}

std::uint8_t TerminalPrinter::endJob() {
  unsent_.clear();
  if (destination_.kind != PrinterDestination::Kind::Command) {
    close();
    return READY;
  }
  std::uint8_t status = runPrintCommand(destination_.target, job_);
  if (status == READY) {
    job_.clear();
  } else {
    job_.resize(job_.size() - std::min(lastLength_, job_.size()));
  }
  lastLength_ = 0;
  return status;
}

void TerminalPrinter::cancelJob() {
  close();
  unsent_.clear();
  job_.clear();
  lastLength_ = 0;
}

bool TerminalPrinter::open() {
  if (fd_ < 0)
    fd_ = ::open(destination_.target.c_str(), openFlags(destination_.kind), NEW_FILE_MODE);
  return fd_ >= 0;
}

void TerminalPrinter::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// One character, in one write when the printer takes it so. A device that takes only
// part of it keeps the rest for the retry, which sends just that rest.
std::uint8_t TerminalPrinter::write(std::string bytes) {
  Clock::time_point deadline = Clock::now() + BYTE_LIMIT;
  std::string_view rest = bytes;
  auto refused = [&](std::uint8_t status) {
    unsent_ = rest.size() < bytes.size() ? std::string(rest) : std::string();
    return status;
  };
  while (!rest.empty()) {
    ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written > 0) {
      rest.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) {
      close();  // opened again on the next byte: an unplugged printer may come back
      return refused(PRINTER_IO_ERROR);
    }
    pollfd device{fd_, POLLOUT, 0};  // busy: wait for room, up to the limit
    int wait = millisUntil(deadline);
    if (wait == 0 || poll(&device, 1, wait) == 0) return refused(PRINTER_TIMEOUT);
  }
  unsent_.clear();
  return READY;
}

}  // namespace tallyhawk
