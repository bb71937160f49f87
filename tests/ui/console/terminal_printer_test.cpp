#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/console/console.h"
#include "ui/console/terminal_printer.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;
constexpr std::uint8_t NOT_READY = PRINTER_TIMEOUT | PRINTER_IO_ERROR;

struct TempFolder {
  fs::path path;
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tallyhawk-printer-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path); }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TerminalPrinter, AppendsEveryByteToTheNamedFile) {
  TempFolder folder;
  fs::path file = folder.path / "printout.txt";
  std::ofstream(file) << "earlier\n";
  {
    PrinterFile printer(file.c_str());
    for (std::uint8_t byte : {'A', '\r', '\n', '\0', '\xFF'}) EXPECT_EQ(printer.send(byte), READY);
  }
  PrinterFile again(file.c_str());
  EXPECT_EQ(again.send('B'), READY);
  EXPECT_EQ(contents(file), std::string("earlier\nA\r\n\0\xFF"
                                        "B",
                                        14));
}

TEST(TerminalPrinter, IsNotReadyWithoutAFileItCanWrite) {
  TempFolder folder;
  std::string missingFolder = (folder.path / "no-such-folder" / "printout.txt").string();
  std::string aFolder = folder.path.string();
  for (const char* path :
       {static_cast<const char*>(nullptr), "", missingFolder.c_str(), aFolder.c_str()}) {
    PrinterFile printer(path);
    EXPECT_EQ(printer.send('A'), NOT_READY) << (path ? path : "(unset)");
  }
}

}  // namespace
}  // namespace tallyhawk
