#include "ui/console/printer_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "ui/console/console.h"
#include "ui/console/terminal_signals.h"

namespace tallyhawk {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* SHELL = "/bin/sh";
constexpr int EXEC_FAILED = 127;
constexpr int FIRST_PRIVATE_FD = 3;  // past standard input, output and error
// Without a process descriptor the end of the command is looked for this often.
constexpr std::chrono::milliseconds EXIT_CHECK_INTERVAL{20};

constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// A descriptor that becomes readable when the process ends; -1 where the kernel has none.
int processDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Closes every descriptor from `first` on; async-signal-safe.
void closeFrom(int first, int openMax) {
#ifdef SYS_close_range
  if (syscall(SYS_close_range, first, ~0U, 0) == 0) return;
#endif
  for (int fd = first; fd < openMax; ++fd) close(fd);
}

// In the child, between fork and exec: async-signal-safe calls only. The job pipe
// becomes standard input, /dev/null the output and error, and every other
// descriptor closes, whether or not it was marked close-on-exec.
[[noreturn]] void execCommand(char* const* argv, int jobFd, int openMax) {
  setpgid(0, 0);
  int devNull = open("/dev/null", O_WRONLY);
  if (devNull < 0 || dup2(jobFd, STDIN_FILENO) < 0 || dup2(devNull, STDOUT_FILENO) < 0 ||
      dup2(devNull, STDERR_FILENO) < 0) {
    _exit(EXEC_FAILED);
  }
  closeFrom(FIRST_PRIVATE_FD, openMax);
  defaultSignalsForChild();
  execv(SHELL, argv);
  _exit(EXEC_FAILED);
}

int millisUntil(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 1'000'000));
}

// The running command: ended with its whole process group and collected on every
// way out that has not collected it already.
class Command {
 public:
  explicit Command(pid_t pid) : pid_(pid), exitFd_(processDescriptor(pid)) {}
  ~Command() {
    if (status_) return;
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    collect(0);
  }
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Sleeps until the command has ended, `fd` has `events` (when fd >= 0) or the
  // deadline passed; answers the events of fd that came.
  short await(int fd, short events, Clock::time_point deadline) {
    for (;;) {
      if (ended()) return 0;
      int wait = millisUntil(deadline);
      if (exitFd_.get() < 0) wait = std::min(wait, static_cast<int>(EXIT_CHECK_INTERVAL.count()));
      pollfd watched[2] = {{fd, events, 0}, {exitFd_.get(), POLLIN, 0}};
      int ready = poll(watched, 2, wait);
      if (ready < 0 && errno != EINTR) return 0;
      if (ready > 0 && watched[0].revents != 0) return watched[0].revents;
      if (Clock::now() >= deadline) return 0;
    }
  }
  bool ended() { return status_ || collect(WNOHANG); }
  std::optional<int> status() const { return status_; }

 private:
  bool collect(int options) {
    int status = 0;
    pid_t got;
    do {
      got = waitpid(pid_, &status, options);
    } while (got < 0 && errno == EINTR);
    if (got == pid_) status_ = status;
    return status_.has_value();
  }

  pid_t pid_;
  Descriptor exitFd_;
  std::optional<int> status_;
};

enum class Delivery { Whole, CommandEnded, TimedOut };

Delivery deliver(int fd, std::string_view job, Command& command, Clock::time_point deadline) {
  while (!job.empty()) {
    short events = command.await(fd, POLLOUT, deadline);
    if (events & POLLOUT) {
      ssize_t written = write(fd, job.data(), job.size());
      if (written > 0) job.remove_prefix(static_cast<std::size_t>(written));
      if (written < 0 && errno != EINTR && errno != EAGAIN) return Delivery::CommandEnded;
    } else if (command.ended() || events != 0) {
      return Delivery::CommandEnded;
    } else if (Clock::now() >= deadline) {
      return Delivery::TimedOut;
    }
  }
  return Delivery::Whole;
}

}  // namespace

std::uint8_t runPrintCommand(const std::string& command, std::string_view job,
                             std::chrono::milliseconds limit) {
  Clock::time_point deadline = Clock::now() + limit;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return PRINTER_IO_ERROR;
  // This side keeps the reading end too: what is left in the pipe after the command
  // ended is what it did not read.
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);
  std::string name = "sh", option = "-c", text = command;
  char* argv[] = {name.data(), option.data(), text.data(), nullptr};
  int openMax = static_cast<int>(sysconf(_SC_OPEN_MAX));

  pid_t pid = fork();
  if (pid < 0) return PRINTER_IO_ERROR;
  if (pid == 0) execCommand(argv, readEnd.get(), openMax);
  setpgid(pid, pid);
  Command running(pid);
  fcntl(writeEnd.get(), F_SETFL, O_NONBLOCK);

  Delivery delivery = deliver(writeEnd.get(), job, running, deadline);
  writeEnd.close();  // the end of the job
  if (delivery == Delivery::TimedOut) return PRINTER_TIMEOUT;
  running.await(-1, 0, deadline);
  if (!running.ended()) return PRINTER_TIMEOUT;

  int unread = 0;
  ioctl(readEnd.get(), FIONREAD, &unread);
  int status = *running.status();
  bool printed =
      delivery == Delivery::Whole && unread == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return printed ? READY : PRINTER_IO_ERROR;
}

}  // namespace tallyhawk
