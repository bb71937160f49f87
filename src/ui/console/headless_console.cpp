/*
 * Plays a queued input script against the system and records what comes back. The builder methods
 * append steps, and each readKey takes one from the front and applies it to the mouse, the tick
 * count or its answer. The same tick count drives the time of day and stamps the tones. Printer
 * answers come from two separate queues, one for bytes and one for job ends. Steps must be queued
 * before the system asks for input, since an empty script throws.
 */
#include "ui/console/headless_console.h"

namespace tallyhawk {

HeadlessConsole::HeadlessConsole() {
  // A new MouseState is at 0, 0, outside the range that starts at 1.
  mouse_.moveTo(1, 1);
}

HeadlessConsole& HeadlessConsole::add(Step step) {
  script_.push_back(step);
  return *this;
}

HeadlessConsole& HeadlessConsole::key(Key k) {
  return add({StepKind::Key, k});
}

HeadlessConsole& HeadlessConsole::keys(std::string_view text) {
  for (char c : text) key(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

// A character without an Alt code gives scan code 0, which reads as keys::None.
HeadlessConsole& HeadlessConsole::alt(char letter) {
  return key(Key::scanCode(altScanCode(letter)));
}

HeadlessConsole& HeadlessConsole::pause(int count) {
  for (int i = 0; i < count; ++i) add({StepKind::Pause, keys::None});
  return *this;
}

HeadlessConsole& HeadlessConsole::mouseMove(int row, int column) {
  return add({StepKind::Move, keys::None, row, column});
}

HeadlessConsole& HeadlessConsole::mousePress(int row, int column, int button) {
  return add({StepKind::Press, keys::None, row, column, button});
}

HeadlessConsole& HeadlessConsole::mouseRelease(int row, int column, int button) {
  return add({StepKind::Release, keys::None, row, column, button});
}

// Takes two readKey calls, with the button held between them.
HeadlessConsole& HeadlessConsole::click(int row, int column, int button) {
  mousePress(row, column, button);
  return mouseRelease(row, column, button);
}

HeadlessConsole& HeadlessConsole::wheel(int notches) {
  return add({StepKind::Wheel, keys::None, 0, 0, 0, notches});
}

std::string HeadlessConsole::rowText(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= SCREEN_COLS; ++c) {
    text += static_cast<char>(shown_.at(row, c).ch);
  }
  return text;
}

Key HeadlessConsole::readKey(WaitLimit limit) {
  // Recorded before the script is checked, so the call that throws is listed too.
  waits.push_back(limit);
  altDown_ = false;
  if (script_.empty()) throw InputExhausted();
  Step step = script_.front();
  script_.pop_front();
  switch (step.kind) {
    case StepKind::Key:
      // Scan code 30 maps to 'A' and counts as Alt; F1, code 59, maps to nothing and does not.
      altDown_ = step.key.isScan() && altKeyLetter(step.key.scan) != 0;
      return step.key;
    case StepKind::Pause:
      ++ticks;
      break;
    case StepKind::Move:
      mouse_.moveTo(step.row, step.column);
      break;
    case StepKind::Press:
      mouse_.press(step.button, step.row, step.column);
      break;
    case StepKind::Release:
      mouse_.release(step.button, step.row, step.column);
      break;
    case StepKind::Wheel:
      mouse_.turnWheel(step.notches);
      break;
  }
  return keys::None;
}

// Looks only at the front step, so a key behind a pause or mouse event is not yet waiting.
bool HeadlessConsole::keyPending() {
  return !script_.empty() && script_.front().kind == StepKind::Key;
}

int HeadlessConsole::secondsSinceMidnight() {
  // The time of day moves on with the virtual clock.
  return (timeOfDay + static_cast<int>(ticks / TICKS_PER_SECOND)) % 86400;
}

void HeadlessConsole::speaker(int frequency, bool ring) {
  // Silencing leaves no record and rings no bell.
  if (frequency <= 0) return;
  tones.push_back({frequency, ticks, ring});
  if (ring) ++bells;
}

namespace {

constexpr std::uint8_t PRINTER_READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;

std::uint8_t nextStatus(std::deque<std::uint8_t>& script) {
  if (script.empty()) return PRINTER_READY;
  std::uint8_t status = script.front();
  script.pop_front();
  return status;
}

}  // namespace

std::uint8_t HeadlessConsole::printerSend(std::uint8_t byte) {
  std::uint8_t status = nextStatus(printerStatuses);
  // A refused byte is left out, so sending it again does not print it twice.
  if (printerTookByte(status)) printed += static_cast<char>(byte);
  return status;
}

std::uint8_t HeadlessConsole::printerEndJob() {
  std::uint8_t status = nextStatus(printerJobEnds);
  if (printerTookByte(status)) {
    ++printerJobsEnded;
  } else if (!printed.empty()) {
    // The caller sends the last byte again after a failed end: "AB" drops to "A" and the repeated
    // B restores it.
    printed.pop_back();
  }
  return status;
}

void HeadlessConsole::setPrinterTimeout(int count) {
  printerTimeoutCount = count;
  printerTimeoutsSet.push_back(count);
}

bool HeadlessConsole::runShell(const std::string& banner, std::uint8_t attr) {
  shellBanners.push_back(banner);
  shellBannerAttrs.push_back(attr);
  return shellStarts;
}

bool HeadlessConsole::driveWritable() {
  // Without an override this creates and removes a real probe file.
  return writableOverride ? *writableOverride : currentDirectoryWritable();
}

}  // namespace tallyhawk
