// What reaches a printer in CP437 carries no control code but the line and page
// breaks, and the default print file is never reached through a link.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ui/console/console.h"
#include "ui/console/terminal_printer.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

// The status expected when a byte or a job went through: both bits set and no error bit.
constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;

TEST(PrinterSafety, Cp437PrintsEveryControlCodeButCrLfAndFfAsAQuestionMark) {
  for (int code = 0; code < 256; ++code) {
    auto byte = static_cast<std::uint8_t>(code);
    // Codes from 0x80 up are kept as they are, because in CP437 they are printable characters.
    bool kept = code == '\r' || code == '\n' || code == '\f' || (code >= 0x20 && code != 0x7F);
    std::string expected = kept ? std::string(1, static_cast<char>(byte)) : "?";
    EXPECT_EQ(printerBytes(byte, PrinterCharset::Cp437), expected) << code;
  }
}

TEST(PrinterSafety, TheDefaultFileIsNeverALinkAndIsMadeWithTheUmask) {
  // mkdtemp writes the folder's name over the X's, so it needs a buffer that it may change.
  std::string pattern = (fs::temp_directory_path() / "tallyhawk-printer-XXXXXX").string();
  fs::path folder = ::mkdtemp(pattern.data());
  fs::path previous = fs::current_path();
  // The working directory and the umask belong to the whole process, so the old values are held
  // for putting back below.
  fs::current_path(folder);
  mode_t oldMask = ::umask(027);
  {
    std::ofstream("elsewhere") << "kept";
    fs::create_symlink("elsewhere", DEFAULT_PRINT_FILE);
    TerminalPrinter linked(printerDestination(nullptr), PrinterCharset::Cp437);
    linked.startJob();
    // The link leads to an existing file, and sending fails without opening it: its text is still
    // there afterwards.
    EXPECT_EQ(linked.send('A'), PRINTER_IO_ERROR);
    linked.cancelJob();
    std::ifstream in("elsewhere");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");

    fs::remove(DEFAULT_PRINT_FILE);
    // With the link gone, the same destination and charset print normally.
    TerminalPrinter plain(printerDestination(nullptr), PrinterCharset::Cp437);
    plain.startJob();
    EXPECT_EQ(plain.send('A'), READY);
    EXPECT_EQ(plain.endJob(), READY);
    struct stat st {};
    ASSERT_EQ(::stat(DEFAULT_PRINT_FILE, &st), 0);
    // The mask 027 takes write from the group and everything from others: 0666 becomes 0640.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
  }
  ::umask(oldMask);
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tallyhawk
