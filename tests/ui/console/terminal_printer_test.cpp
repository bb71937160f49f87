/*
 * Checks the way of a print job from the setting's text to the bytes that arrive.
 * printerDestination sorts the setting into a default file, a path or a command, and
 * TerminalPrinter then takes a job as startJob, one send for each character, and endJob or
 * cancelJob. A file or device gets its bytes as they are sent, while a command gets the whole job
 * when it ends. The tests look at the status of these calls and at real files in a temporary
 * current directory, so a TempFolder has to exist before a job writes to a relative path.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ui/console/console.h"
#include "ui/console/printer_command.h"
#include "ui/console/terminal_printer.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using Kind = PrinterDestination::Kind;

// Statuses are compared for equality with this value, so a missing bit or an additional error bit
// both count as a refusal.
constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;

// A temporary folder that is the current directory while it lives.
struct TempFolder {
  fs::path path;
  // Member initialisers run before the constructor's body, so this holds the directory from before
  // the change.
  fs::path previous = fs::current_path();
  TempFolder() {
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer and
    // not a literal.
    std::string pattern = (fs::temp_directory_path() / "tallyhawk-printer-XXXXXX").string();
    path = mkdtemp(pattern.data());
    fs::current_path(path);
  }
  ~TempFolder() {
    // The process leaves the folder before it is deleted; otherwise later tests would run in a
    // directory that no longer exists.
    fs::current_path(previous);
    fs::remove_all(path);
  }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One job of these bytes; answers the status of the job's end, or the first refusal.
std::uint8_t printJob(TerminalPrinter& printer, std::string_view bytes) {
  printer.startJob();
  for (char c : bytes) {
    std::uint8_t status = printer.send(static_cast<std::uint8_t>(c));
    // A refusal returns without ending the job, so the printer is still in the middle of it and
    // the caller can send the refused character again.
    if (status != READY) return status;
  }
  return printer.endJob();
}

TerminalPrinter printerTo(const char* setting, PrinterCharset charset = PrinterCharset::Cp437) {
  return TerminalPrinter(printerDestination(setting), charset);
}

TEST(TerminalPrinter, TheSettingNamesTheDefaultFileACommandOrAPath) {
  struct Case {
    const char* setting;
    Kind kind;
    const char* target;
  };
  for (Case c : {Case{nullptr, Kind::DefaultFile, "tallyhawk-print.txt"},
                 {"", Kind::DefaultFile, "tallyhawk-print.txt"},
                 {"|lp -d desk", Kind::Command, "lp -d desk"},
                 {"/dev/usb/lp0", Kind::Path, "/dev/usb/lp0"},
                 {"reports.txt", Kind::Path, "reports.txt"}}) {
    PrinterDestination d = printerDestination(c.setting);
    EXPECT_EQ(d.kind, c.kind) << (c.setting ? c.setting : "(unset)");
    EXPECT_EQ(d.target, c.target);
  }
}

TEST(TerminalPrinter, WithoutASettingReportsAreAppendedToTheDefaultFileInOrder) {
  TempFolder folder;
  TerminalPrinter printer = printerTo(nullptr);
  EXPECT_EQ(printJob(printer, "first\r\n\f"), READY);
  // The length is given because the text holds a zero byte, at which a plain C string would stop:
  // 6 letters, the zero, 0xFF and the form feed make 9. The zero arrives as a question mark and
  // 0xFF unchanged.
  EXPECT_EQ(printJob(printer, std::string("second\0\xFF\f", 9)), READY);
  EXPECT_EQ(contents("tallyhawk-print.txt"), "first\r\n\fsecond?\xFF\f");
}

TEST(TerminalPrinter, APathIsAppendedToAndNeverCreated) {
  TempFolder folder;
  std::ofstream("printout.txt") << "earlier\n";
  TerminalPrinter existing = printerTo("printout.txt");
  EXPECT_EQ(printJob(existing, "A\r\n"), READY);
  EXPECT_EQ(contents("printout.txt"), "earlier\nA\r\n");

  TerminalPrinter missing = printerTo("lp0");
  missing.startJob();
  EXPECT_EQ(missing.send('A'), PRINTER_IO_ERROR) << "a device that is not there";
  EXPECT_FALSE(fs::exists("lp0"));
  // The temporary stream creates an empty file and closes it at the end of the statement. The same
  // job then goes on without a new startJob, and the character refused before is sent again, so
  // the file ends up with a single A.
  std::ofstream("lp0").flush();  // the printer is switched on
  EXPECT_EQ(missing.send('A'), READY);
  EXPECT_EQ(missing.endJob(), READY);
  EXPECT_EQ(contents("lp0"), "A");

  // The first path lies in a folder that does not exist and the second is itself a folder, so
  // neither can be opened for writing.
  for (const char* path : {"no-such-folder/lp0", "."}) {
    TerminalPrinter printer = printerTo(path);
    EXPECT_EQ(printJob(printer, "A"), PRINTER_IO_ERROR) << path;
  }
}

TEST(TerminalPrinter, ADeviceThatTakesNothingForHalfASecondTimesOut) {
  TempFolder folder;
  // A named pipe plays the device: without a reader, a non-blocking open for writing fails, and
  // with one it holds a limited amount before it takes no more.
  ASSERT_EQ(mkfifo("lp0", 0600), 0);
  TerminalPrinter printer = printerTo("lp0");
  printer.startJob();
  EXPECT_EQ(printer.send('A'), PRINTER_IO_ERROR) << "nobody reads the device yet";

  // Without O_NONBLOCK this open would wait for a writer, which cannot come while this thread is
  // stuck here.
  int reader = open("lp0", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Nothing reads during the loop below, so the pipe must fill up and a send must at last answer
  // something other than READY, which ends the loop.
  long taken = 0;
  while (printer.send('x') == READY) ++taken;  // until the pipe is full
  EXPECT_GT(taken, 0);
  char buffer[4096];
  // Reading frees room in the pipe, and the next send has to succeed although the one before it
  // was refused.
  EXPECT_GT(read(reader, buffer, sizeof buffer), 0);
  EXPECT_EQ(printer.send('y'), READY) << "there is room again";
  printer.cancelJob();
  close(reader);
}

TEST(TerminalPrinter, TheCharsetSettingChoosesCp437OrUtf8) {
  EXPECT_EQ(printerCharset(nullptr), PrinterCharset::Cp437);
  EXPECT_EQ(printerCharset("cp437"), PrinterCharset::Cp437);
  EXPECT_EQ(printerCharset("utf8"), PrinterCharset::Utf8);
  EXPECT_EQ(printerCharset("latin1"), PrinterCharset::Cp437) << "an unknown one changes nothing";
  for (const char* utf8 : {"utf8", "UTF-8", "utf-8", "UTF8", "Utf-8"}) {
    EXPECT_EQ(parsePrinterCharset(utf8), PrinterCharset::Utf8) << utf8;
    EXPECT_EQ(printerCharsetProblem(utf8), std::nullopt) << utf8;
  }
  // The cast gives nullptr the type of the other elements; without it the list's type could not be
  // deduced.
  for (const char* cp437 : {"cp437", "CP437", "ibm437", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(parsePrinterCharset(cp437), PrinterCharset::Cp437) << (cp437 ? cp437 : "unset");
  }
  // parsePrinterCharset answers nullopt for an unknown name, where printerCharset falls back to
  // Cp437. The whole text has to match, so a space in the middle or at the end already makes a
  // name unknown.
  for (const char* unknown : {"latin1", "utf 8", "utf8 ", "utf-16"}) {
    EXPECT_EQ(parsePrinterCharset(unknown), std::nullopt) << unknown;
  }
  // The escape byte must appear in the message as the four visible characters \x1B, since printed
  // raw it would clear the terminal that shows the message.
  EXPECT_EQ(printerCharsetProblem("\x1b[2J"),
            "ERROR:  TALLYHAWK_PRINTER_CHARSET must be one of cp437, ibm437, utf8, utf-8 (any "
            "case): \\x1B[2J");

  struct Case {
    std::uint8_t code;
    std::string cp437, utf8;
  };
  // Code 0x82 is é: one byte in the code page, two in UTF-8. Carriage return, line feed and form
  // feed stay controls in both charsets. Code 1 has a glyph in UTF-8, but its raw byte would be a
  // control to the printer, so Cp437 gives a question mark.
  for (Case c : {Case{'A', "A", "A"},
                 {0x82, "\x82", "\xC3\xA9"},
                 {0xC9, "\xC9", "\xE2\x95\x94"},
                 {13, "\r", "\r"},
                 {10, "\n", "\n"},
                 {12, "\f", "\f"},
                 {1, "?", "\xE2\x98\xBA"}}) {
    EXPECT_EQ(printerBytes(c.code, PrinterCharset::Cp437), c.cp437) << int(c.code);
    EXPECT_EQ(printerBytes(c.code, PrinterCharset::Utf8), c.utf8) << int(c.code);
  }

  TempFolder folder;
  TerminalPrinter utf8 = printerTo("", PrinterCharset::Utf8);
  EXPECT_EQ(printJob(utf8, "Caf\x82\r\n\f"), READY);
  EXPECT_EQ(contents("tallyhawk-print.txt"), "Caf\xC3\xA9\r\n\f");
}

TEST(TerminalPrinter, ACommandGetsTheWholeJobOnItsInputAtTheJobsEnd) {
  TempFolder folder;
  // The command appends, so a second run of the same job would show up in the file as doubled
  // text.
  TerminalPrinter printer = printerTo("|cat >> out", PrinterCharset::Utf8);
  printer.startJob();
  for (char c : std::string("Caf\x82\r\n"))
    EXPECT_EQ(printer.send(static_cast<std::uint8_t>(c)), READY);
  EXPECT_FALSE(fs::exists("out")) << "nothing runs before the job is complete";
  EXPECT_EQ(printer.send('\f'), READY);
  EXPECT_EQ(printer.endJob(), READY);
  EXPECT_EQ(contents("out"), "Caf\xC3\xA9\r\n\f");

  printer.startJob();
  printer.send('x');
  printer.cancelJob();
  EXPECT_EQ(printJob(printer, "y"), READY);
  EXPECT_EQ(contents("out"), "Caf\xC3\xA9\r\n\fy") << "a cancelled job never ran";
}

TEST(TerminalPrinter, AFailedCommandGivesBackTheLastCharacterAndRunsTheWholeJobAgain) {
  TempFolder folder;
  // The command fails until the file named ready exists, which lets the test decide when the
  // printer starts to work.
  TerminalPrinter printer = printerTo("|test -e ready && cat >> out");
  EXPECT_EQ(printJob(printer, "report\f"), PRINTER_IO_ERROR);
  EXPECT_FALSE(fs::exists("out"));
  std::ofstream("ready").flush();
  // After the failed end the job still holds all but its last character. Sending the form feed
  // completes it again, and the next endJob runs the command with the full text.
  EXPECT_EQ(printer.send('\f'), READY) << "the retry sends the last character again";
  EXPECT_EQ(printer.endJob(), READY);
  EXPECT_EQ(contents("out"), "report\f") << "printed once, whole";
}

TEST(TerminalPrinter, ACommandThatDoesNotReadEverythingOrFailsHasNotPrinted) {
  TempFolder folder;
  // A command may end with status 0 and still not have printed: true reads nothing and head takes
  // 2 bytes of the 11. The others end with a failure status or, for the last, by a signal.
  for (const char* command : {"true", "exit 1", "head -c 2 > /dev/null", "/no/such/program",
                              "kill -PIPE $$; cat > /dev/null"}) {
    EXPECT_EQ(runPrintCommand(command, "a report\r\n\f"), PRINTER_IO_ERROR) << command;
  }
  // Linux pipes hold 64 KiB by default, so the 200,000 bytes only fit if writing goes on while the
  // command reads.
  EXPECT_EQ(runPrintCommand("cat > /dev/null", std::string(200'000, 'x')), READY)
      << "a job longer than a pipe holds";
}

TEST(TerminalPrinter, ACommandSeesOnlyThePipeAndItsOutputGoesNowhere) {
  TempFolder folder;
  int leaked = open(".", O_RDONLY);  // open without close-on-exec, as a careless file might be
  ASSERT_GE(leaked, 3);
  int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
  int capture = open("captured", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Output and error go to a file for the time of the run, so whatever the command lets through to
  // them can be read back afterwards.
  dup2(capture, STDOUT_FILENO);
  dup2(capture, STDERR_FILENO);
  // The shell looks at its own descriptors (a builtin test, no redirection open).
  std::string look = "open=; for fd in";
  // The range reaches past the leaked descriptor because the two saved copies and the capture file
  // were opened after it: if it is 3, they are normally 4 to 6 and the loop looks up to 11.
  for (int fd = 3; fd <= leaked + 8; ++fd) look += " " + std::to_string(fd);
  look += "; do [ -e /proc/self/fd/$fd ] && open=\"$open $fd\"; done; ";
  std::uint8_t status = runPrintCommand("echo request id is desk-1; echo warning >&2; " + look +
                                            "echo \"[$open]\" > fds; cat > /dev/null",
                                        "x");
  // The descriptors are put back before the first check, so that a failure message reaches the
  // real output and not the capture file.
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  close(capture);
  close(leaked);
  EXPECT_EQ(status, READY);
  EXPECT_EQ(contents("captured"), "") << "nothing of the command reaches the terminal";
  EXPECT_EQ(contents("fds"), "[]\n") << "nothing open beyond input, output and error";
}

TEST(TerminalPrinter, ACommandStillRunningAtTheLimitIsEndedWithWhatItStarted) {
  TempFolder folder;
  auto start = std::chrono::steady_clock::now();
  // The shell starts a long sleep in the background, writes down its process id and waits for it,
  // so both are still running when the 300 ms are over.
  std::uint8_t status =
      runPrintCommand("sleep 30 & echo $! > child; wait", "x", std::chrono::milliseconds(300));
  EXPECT_EQ(status, PRINTER_TIMEOUT);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  pid_t child = std::stoi(contents("child"));
  // Killed with its process group; gone once init has collected it (bounded wait).
  auto gone = [&] {
    // The first three fields are the process id, the name and the state. A file that cannot be
    // read means the process is gone, and state Z means it is dead and only waits to be collected.
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string pid, name, state;
    return !(stat >> pid >> name >> state) || state == "Z";
  };
  // At most 100 rounds of 20 ms, so about 2 seconds.
  for (int i = 0; i < 100 && !gone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(gone());
}

}  // namespace
}  // namespace tallyhawk
