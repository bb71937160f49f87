/*
 * Gives terminalProblemText a set of facts and compares the sentence meant for the user, where no
 * value means that the terminal will do. The facts are plain values, so the test needs neither a
 * real terminal nor a terminal database.
 */
#include "ui/console/terminal_check.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

TEST(TerminalCheck, EachReasonToRefuseTheTerminalHasItsSentence) {
  constexpr const char* NEEDS = "Tallyhawk needs a terminal (standard input and output)";
  struct Case {
    bool input, output;
    const char* term;  // nullptr: unset
    TermEntry entry;
    const char* problem;  // nullptr: none
  };
  // The order of the checks shows where several things are wrong at once: missing input or output
  // is named before an unset TERM, and an unset TERM before the database entry. In the last case
  // TERM itself holds control bytes, which would act on the screen if the message printed them
  // raw.
  for (const Case& c : {
           Case{true, true, "xterm", TermEntry::Usable, nullptr},
           {false, true, "xterm", TermEntry::Usable, NEEDS},
           {true, false, "xterm", TermEntry::Usable, NEEDS},
           {false, false, nullptr, TermEntry::Unknown, NEEDS},
           {true, true, nullptr, TermEntry::Usable,
            "Tallyhawk cannot use the terminal: TERM is not set"},
           {true, true, "dumb", TermEntry::NoCursorAddressing,
            "Tallyhawk cannot use the terminal \"dumb\" (TERM): it cannot move the cursor"},
           {true, true, "nonesuch", TermEntry::Unknown,
            "Tallyhawk cannot use the terminal \"nonesuch\" (TERM): it is not in the terminal "
            "database"},
           {true, true, "xterm", TermEntry::NoDatabase,
            "Tallyhawk cannot use the terminal \"xterm\" (TERM): no terminal database was found"},
           {true, true, "a\033[2Jb\x9b\x7f", TermEntry::Unknown,
            "Tallyhawk cannot use the terminal \"a\\x1B[2Jb\\x9B\\x7F\" (TERM): it is not in the "
            "terminal database"},
       }) {
    TerminalFacts facts{c.input, c.output, std::nullopt, c.entry};
    // An unset TERM stays std::nullopt, as a null pointer must not be read as text.
    if (c.term != nullptr) facts.term = c.term;
    std::optional<std::string> expected;
    if (c.problem != nullptr) expected = c.problem;
    EXPECT_EQ(terminalProblemText(facts), expected)
        << c.input << c.output << " " << (c.term != nullptr ? c.term : "(unset)");
  }
}

}  // namespace
}  // namespace tallyhawk
