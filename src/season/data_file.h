// A data file of the current directory, opened by the command that needs it and
// closed when the object goes (RAII). Records are read and written whole at
// computed byte offsets. Reading past the end gives zeros; a failing read or write
// is a DataFileError, which ends the system with a message naming the file.
//
// A data file is a regular file. Opening never waits (a FIFO or a device in its place
// is refused before any read), and a symbolic link is followed only when the user
// owns it, so nobody else who can write in the folder can aim the system's reads and
// writes at a file of their choice. A file the system creates gets mode 0666 less
// the umask.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace tallyhawk {

struct DataFileError : std::runtime_error {
  DataFileError(const std::string& file, const std::string& what)
      : std::runtime_error("File < " + file + " > " + what) {}
};

enum class FileAccess {
  ReadOnly,
  ReadWrite,        // the file must exist
  ReadWriteCreate,  // created empty when it does not exist
};

inline constexpr const char* NOT_A_REGULAR_FILE = "Is Not A Regular File";
inline constexpr const char* ANOTHER_USERS_LINK = "Is A Link Owned By Another User";

// Why a file that is there cannot be a data file (NOT_A_REGULAR_FILE or
// ANOTHER_USERS_LINK), judged from its name without opening it; nothing when it
// looks usable or is not there at all.
std::optional<std::string> dataFileProblem(const std::string& name);

class DataFile {
 public:
  DataFile(std::string name, FileAccess access);  // throws DataFileError
  DataFile(DataFile&& other) noexcept;
  DataFile& operator=(DataFile&& other) noexcept;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile();

  // Opens a file for reading when it can; nothing when it cannot.
  static std::optional<DataFile> openIfPresent(const std::string& name);

  const std::string& name() const { return name_; }
  long length() const;
  // Number of whole records of this length; a trailing partial record is ignored.
  long recordCount(int recordLength) const { return length() / recordLength; }

  // A read is zero-filled past the end; an empty span reads or writes nothing.
  void read(long offset, std::span<std::uint8_t> out) const;
  // One write of the whole record at its offset; a short write is a DataFileError.
  void write(long offset, std::span<const std::uint8_t> data);

 private:
  [[noreturn]] void fail(const std::string& what) const;

  std::string name_;
  int fd_ = -1;
};

}  // namespace tallyhawk
