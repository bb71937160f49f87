#include "reports/print_lines.h"

#include <optional>

#include "ui/cells.h"
#include "ui/input.h"
#include "ui/sound.h"

namespace tallyhawk {
namespace {

constexpr int ATTEMPTS_PER_CHARACTER = 2;
constexpr int PRINTING_TIMEOUT = 1;  // the busy time-out while printing: warn almost at once
constexpr const char* LINE_END = "\r\n";
constexpr char FORM_FEED = '\f';
constexpr int EXTRA_EMPTY_LINE_BEFORE = 3;

constexpr const char* NOT_READY = "Printer Is Not Ready...        ";
constexpr const char* PRINTED = "Report Printed ...  Press Any Key To Continue";

struct WarningTone {
  int frequency;
  int ticks;
};
constexpr WarningTone WARNING_TONES[] = {{750, 2}, {480, 2}};

// One print job with the busy time-out shortened, both undone on every way out: a
// job not finished is cancelled.
class PrintJob {
 public:
  explicit PrintJob(Console& console) : console_(console), savedTimeout_(console.printerTimeout()) {
    console_.setPrinterTimeout(PRINTING_TIMEOUT);
    console_.printerStartJob();
  }
  ~PrintJob() {
    if (open_) {
      console_.printerCancelJob();
      console_.setPrinterTimeout(savedTimeout_);
    }
  }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void finish() {
    open_ = false;
    console_.setPrinterTimeout(savedTimeout_);
  }

 private:
  Console& console_;
  int savedTimeout_;
  bool open_ = true;
};

void warnNotReady(Context& ctx) {
  for (WarningTone t : WARNING_TONES) tone(ctx, t.frequency, t.ticks);
  putText(ctx.screen, NOT_READY, static_cast<std::uint8_t>(ctx.colours.item | ATTR_BLINK));
  ctx.helpTopic = PRINTER_HELP_TOPIC;
}

// Any key but Esc tries again; Esc or the right mouse button alone gives up.
bool userRetries(Context& ctx) {
  std::optional<Key> key = waitForKeyOrRightButton(ctx);
  return key && *key != keys::Esc;
}

// Sends the text until all of it is taken (true) or the user gives up (false). The
// text that ends the job is taken only when the job's end is: otherwise its last
// character goes again.
bool sendUntilTaken(Context& ctx, std::string_view text, bool endsJob) {
  for (;;) {
    std::size_t taken = sendText(ctx.console, text);
    if (taken == text.size() && endsJob && !printerTookByte(ctx.console.printerEndJob())) {
      taken = text.size() - 1;
    }
    if (taken == text.size()) return true;
    text.remove_prefix(taken);
    warnNotReady(ctx);
    if (!userRetries(ctx)) return false;
  }
}

}  // namespace

std::size_t sendText(Console& console, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<std::uint8_t>(text[i]);
    bool taken = false;
    for (int attempt = 0; attempt < ATTEMPTS_PER_CHARACTER && !taken; ++attempt) {
      taken = printerTookByte(console.printerSend(byte));
    }
    if (!taken) return i;
  }
  return text.size();
}

void printLines(Context& ctx, const std::vector<std::string>& lines, int count,
                int reportsPerPage) {
  // The caller's printing window shows while the printer works, however slow it is.
  ctx.console.present(ctx.screen);
  PrintJob job(ctx.console);
  bool pageEnds = false;
  for (int m = 1; m <= count; ++m) {
    std::string text =
        static_cast<std::size_t>(m) < lines.size() ? lines[static_cast<std::size_t>(m)] : "";
    text += LINE_END;
    if (m == EXTRA_EMPTY_LINE_BEFORE) text = LINE_END + text;
    if (m == count && ctx.reportsSinceFormFeed == reportsPerPage - 1) {
      text += FORM_FEED;
      pageEnds = true;
    }
    if (!sendUntilTaken(ctx, text, m == count)) return;
  }
  job.finish();
  ctx.reportsSinceFormFeed = (pageEnds ? -1 : ctx.reportsSinceFormFeed) + 1;
  putText(ctx.screen, PRINTED, ctx.colours.item);
  waitForKeyOrClick(ctx);
}

}  // namespace tallyhawk
