/*
 * Gathers the facts about standard input, standard output and TERM, and separately words the
 * refusal they lead to. terminalFacts returns early when a terminal or TERM is missing, leaving
 * the later fields at their defaults; terminalProblemText tests in the same order, so it does not
 * take a default for a finding.
 */
#include "ui/console/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "text/printable_text.h"

namespace tallyhawk {
namespace {

// setupterm's answers in its error argument.
constexpr int ENTRY_FOUND = 1;
constexpr int ENTRY_NOT_FOUND = 0;

// Loads the entry without touching the terminal (setupterm only reads the database
// and the window size), looks for cursor addressing, and lets the entry go again.
TermEntry entryOf(const std::string& term) {
  int found = ENTRY_NOT_FOUND;
  // With a non-null error argument setupterm reports failure to its caller instead of printing a
  // message and ending the process.
  if (setupterm(term.c_str(), STDOUT_FILENO, &found) != OK || found != ENTRY_FOUND) {
    return found == ENTRY_NOT_FOUND ? TermEntry::Unknown : TermEntry::NoDatabase;
  }
  char* cup = tigetstr("cup");
  // tigetstr answers null for a capability the entry lacks and -1 for a name that is no string
  // capability; both are ruled out before cup is read.
  bool addressing = cup != nullptr && cup != reinterpret_cast<char*>(-1) && *cup != '\0';
  // cup points into the entry freed here, so it must not be read after this.
  del_curterm(cur_term);
  return addressing ? TermEntry::Usable : TermEntry::NoCursorAddressing;
}

}  // namespace

std::optional<std::string> terminalProblemText(const TerminalFacts& facts) {
  if (!facts.inputIsTerminal || !facts.outputIsTerminal) {
    return "Tallyhawk needs a terminal (standard input and output)";
  }
  if (!facts.term) return "Tallyhawk cannot use the terminal: TERM is not set";
  std::string named =
      "Tallyhawk cannot use the terminal \"" + printableText(*facts.term) + "\" (TERM): ";
  switch (facts.entry) {
    case TermEntry::Usable:
      return std::nullopt;
    case TermEntry::Unknown:
      return named + "it is not in the terminal database";
    case TermEntry::NoDatabase:
      return named + "no terminal database was found";
    case TermEntry::NoCursorAddressing:
      return named + "it cannot move the cursor";
  }
  return std::nullopt;
}

TerminalFacts terminalFacts() {
  TerminalFacts facts;
  facts.inputIsTerminal = isatty(STDIN_FILENO) == 1;
  facts.outputIsTerminal = isatty(STDOUT_FILENO) == 1;
  if (!facts.inputIsTerminal || !facts.outputIsTerminal) return facts;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return facts;
  facts.term = term;
  facts.entry = entryOf(term);
  return facts;
}

std::optional<std::string> terminalProblem() {
  return terminalProblemText(terminalFacts());
}

}  // namespace tallyhawk
