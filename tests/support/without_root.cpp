/*
 * Runs a check without root's rights and hands back its text. For root, a forked child changes
 * user and reports through a pipe.
 */
#include "support/without_root.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tallyhawk::testing {
namespace {

constexpr uid_t NOBODY = 65534;

std::string readAll(int fd) {
  std::string text;
  char buffer[256];
  ssize_t n;
  // Ends when the last write end closes, so the parent must close its own copy first.
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

}  // namespace

std::string runWithoutRoot(const std::filesystem::path& folder,
                           const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  int report[2];
  if (::pipe(report) != 0) return "no pipe for the child's report";
  pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(report[0]);
    // The group goes first: once the user is given up, setgid is no longer permitted.
    std::string text = ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 ? check() : "still root";
    ssize_t ignored = ::write(report[1], text.data(), text.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(report[1]);
  // Read before waiting, or a report larger than the pipe would block both processes.
  std::string text = readAll(report[0]);
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status))
    return "the check's process ended by signal " + std::to_string(WTERMSIG(status));
  return text;
}

}  // namespace tallyhawk::testing
