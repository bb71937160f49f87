#include "season/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tallyhawk {
namespace {

int openFlags(FileAccess access) {
  switch (access) {
    case FileAccess::ReadOnly:
      return O_RDONLY;
    case FileAccess::ReadWrite:
      return O_RDWR;
    case FileAccess::ReadWriteCreate:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

}  // namespace

DataFile::DataFile(std::string name, FileAccess access) : name_(std::move(name)) {
  fd_ = ::open(name_.c_str(), openFlags(access) | O_CLOEXEC, 0644);
  if (fd_ < 0) fail("Cannot Be Opened");
}

DataFile::DataFile(DataFile&& other) noexcept
    : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    name_ = std::move(other.name_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<DataFile> DataFile::openIfPresent(const std::string& name) {
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return DataFile(name, fd);
}

void DataFile::fail(const std::string& what) const {
  throw DataFileError(name_, what + ": " + std::strerror(errno));
}

long DataFile::length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail("Cannot Be Read");
  return static_cast<long>(st.st_size);
}

void DataFile::read(long offset, std::span<std::uint8_t> out) const {
  if (out.empty()) return;  // an empty span may have no storage at all
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::pread(fd_, out.data() + done, out.size() - done,
                        static_cast<off_t>(offset + static_cast<long>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("Cannot Be Read");
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  std::memset(out.data() + done, 0, out.size() - done);
}

void DataFile::write(long offset, std::span<const std::uint8_t> data) {
  if (data.empty()) return;
  // One call for the whole record, so that a program stopped at any moment leaves
  // each record as it was or as it became, never half of each. An interrupted call
  // wrote nothing and is made again.
  ssize_t n;
  do {
    n = ::pwrite(fd_, data.data(), data.size(), static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  if (n < 0) fail("Cannot Be Written");
  if (static_cast<std::size_t>(n) != data.size())
    throw DataFileError(name_, "Cannot Be Written: the record was cut short");
}

}  // namespace tallyhawk
