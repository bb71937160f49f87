// Whether this process can run full-screen at all, decided before curses starts so
// that a refusal leaves the terminal exactly as it was: standard input and output
// must both be a terminal, and TERM must name a terminal the database knows that can
// move its cursor to any cell.
#pragma once

#include <optional>
#include <string>

namespace tallyhawk {

enum class TermEntry { Usable, Unknown, NoDatabase, NoCursorAddressing };

// What the check looked at; `term` is empty when TERM is unset or empty.
struct TerminalFacts {
  bool inputIsTerminal = true;
  bool outputIsTerminal = true;
  std::optional<std::string> term;
  TermEntry entry = TermEntry::Usable;
};

// The reason the terminal cannot be used, as a sentence for the user; nothing when
// it can. Bytes of TERM that are not printable are shown as \xNN, never sent raw.
std::optional<std::string> terminalProblemText(const TerminalFacts& facts);

// The facts of this process (standard input and output, TERM and its entry).
TerminalFacts terminalFacts();

// terminalProblemText of terminalFacts.
std::optional<std::string> terminalProblem();

}  // namespace tallyhawk
