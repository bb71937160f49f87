/*
 * Copies terminfo capabilities into one record for drawing. Strings pass through capability, which
 * folds both failure answers of tigetstr into null, and withoutPadding. wholeSequences gathers the
 * colours and attributes, and asParameters shortens them if it can. Capabilities that need
 * arguments at drawing time become functions holding their own copy of the format. A terminfo
 * entry must be loaded before terminalCodes or capabilityText is called.
 */
#include "ui/console/terminal_codes.h"

#include <curses.h>
#include <term.h>

#include <optional>
#include <string_view>

namespace tallyhawk {
namespace {

constexpr int SIXTEEN = 16;
constexpr int EIGHT = 8;

const char* capability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// Copies the text before each mark and steps past its ">": "ab$<5>cd" gives "abcd". Null counts as
// empty, which is how capabilityText answers for a missing capability.
std::string withoutPadding(const char* text) {
  std::string plain;
  for (std::string_view rest = text != nullptr ? text : ""; !rest.empty();) {
    std::size_t mark = rest.find("$<");
    std::size_t end = mark == std::string_view::npos ? mark : rest.find('>', mark);
    // No complete mark is left, so the rest is kept as it stands, even an unclosed "$<".
    if (end == std::string_view::npos) {
      plain += rest;
      break;
    }
    plain += rest.substr(0, mark);
    rest.remove_prefix(end + 1);
  }
  return plain;
}

std::string formatted(const char* name, int p1) {
  const char* format = capability(name);
  return format != nullptr ? withoutPadding(tiparm(format, p1)) : std::string();
}

// The parameters of a plain "Esc [ params m"; nothing for any other sequence.
std::optional<std::string> parameters(const std::string& sequence) {
  constexpr std::string_view INTRODUCER = "\033[";
  // The length test keeps the subtraction below from going under zero: "Esc [ m" leaves an empty
  // inner part, refused next, and "Esc [ 31 m" gives "31".
  if (sequence.size() <= INTRODUCER.size() || sequence.rfind(INTRODUCER, 0) != 0 ||
      sequence.back() != 'm') {
    return std::nullopt;
  }
  std::string inner = sequence.substr(INTRODUCER.size(), sequence.size() - INTRODUCER.size() - 1);
  // A second sequence behind the first fails here as well, since its Esc is neither digit nor
  // semicolon.
  if (inner.empty() || inner.find_first_not_of("0123456789;") != std::string::npos) {
    return std::nullopt;
  }
  return inner;
}

RenditionCodes wholeSequences() {
  RenditionCodes r;
  r.reset = capabilityText("sgr0");
  r.bold = capabilityText("bold");
  r.dim = capabilityText("dim");
  r.reverse = capabilityText("rev");
  r.blink = capabilityText("blink");
  // Negative when the entry gives no number, which then takes the eight-colour branch.
  int colours = tigetnum("colors");
  for (int c = 0; c < SIXTEEN; ++c) {
    // Eight-colour terminals show bright as bold: their colours 8-15 are 0-7.
    int shown = colours >= SIXTEEN ? c : c % EIGHT;
    r.foreground[static_cast<std::size_t>(c)] = formatted("setaf", shown);
    if (c < EIGHT) r.background[static_cast<std::size_t>(c)] = formatted("setab", c);
  }
  return r;
}

// Every sequence of `r` as its parameters, when each one has that plain form.
std::optional<RenditionCodes> asParameters(const RenditionCodes& r) {
  RenditionCodes p;
  p.combined = true;
  // Set outright: the form of sgr0 is not checked, so it cannot rule out the combined form.
  p.reset = "0";
  bool plain = true;
  auto take = [&plain](const std::string& sequence, std::string& into) {
    // An attribute the terminal lacks stays empty and does not count against the plain form.
    if (sequence.empty()) return;
    std::optional<std::string> found = parameters(sequence);
    plain = plain && found.has_value();
    if (found) into = *found;
  };
  take(r.bold, p.bold);
  take(r.dim, p.dim);
  take(r.reverse, p.reverse);
  take(r.blink, p.blink);
  for (std::size_t c = 0; c < r.foreground.size(); ++c) take(r.foreground[c], p.foreground[c]);
  for (std::size_t c = 0; c < r.background.size(); ++c) take(r.background[c], p.background[c]);
  // One sequence of another form turns down the whole record, because the single combined flag has
  // to hold for all its fields.
  if (!plain) return std::nullopt;
  return p;
}

}  // namespace

std::string capabilityText(const char* name) {
  return withoutPadding(capability(name));
}

TerminalCodes terminalCodes() {
  TerminalCodes codes;
  if (const char* cup = capability("cup")) {
    std::string format = cup;
    codes.moveTo = [format](int row, int column) {
      // cup takes positions from 0, so the top-left cell (1, 1) is passed as 0, 0.
      return withoutPadding(tiparm(format.c_str(), row - 1, column - 1));
    };
  }
  codes.clearScreen = capabilityText("clear");
  // tigetflag answers 0 for an absent flag and -1 for a name that is no flag; both must read as
  // false.
  codes.autoMargins = tigetflag("am") > 0;
  codes.wrapDelayed = tigetflag("xenl") > 0;
  codes.clearKeepsBackground = tigetflag("bce") > 0;
  RenditionCodes whole = wholeSequences();
  codes.rendition = asParameters(whole).value_or(whole);
  codes.hideCursor = capabilityText("civis");
  codes.showCursor = capabilityText("cnorm");
  codes.strongCursor = capabilityText("cvvis");
  // Without this capability cursorStyle stays an empty function, and calling one throws, so
  // callers must test it first. The same holds for moveTo and repeat.
  if (const char* ss = capability("Ss")) {
    std::string format = ss;
    codes.cursorStyle = [format](int style) {
      return withoutPadding(tiparm(format.c_str(), style));
    };
  }
  if (const char* rep = capability("rep")) {
    std::string format = rep;
    codes.repeat = [format](char character, int count) {
      return withoutPadding(tiparm(format.c_str(), character, count));
    };
  }
  return codes;
}

}  // namespace tallyhawk
