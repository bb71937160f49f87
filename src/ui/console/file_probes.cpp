// The drive and file probes, on the real file system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <string>

#include "ui/console/console.h"

namespace tallyhawk {
namespace {

constexpr const char* PROBE_NAME = "LIKE-WOW.MAN";
constexpr int PROBE_ATTEMPTS = 100;

}  // namespace

bool fileExistsOnDisk(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0;
}

bool currentDirectoryWritable() {
  // The probe file is created exclusively, so no file the user has is ever truncated
  // or deleted; when the name is taken another one is tried.
  for (int i = 0; i < PROBE_ATTEMPTS; ++i) {
    std::string name = i == 0 ? PROBE_NAME : std::string(PROBE_NAME) + "." + std::to_string(i);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      bool closed = ::close(fd) == 0;
      bool removed = ::unlink(name.c_str()) == 0;
      return closed && removed;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace tallyhawk
