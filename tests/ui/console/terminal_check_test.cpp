#include "ui/console/terminal_check.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

TEST(TerminalCheck, EachReasonToRefuseTheTerminalHasItsSentence) {
  struct Case {
    TerminalFacts facts;
    std::optional<std::string> problem;
  };
  const std::string needs = "Tallyhawk needs a terminal (standard input and output)";
  for (const Case& c : {
           Case{{true, true, "xterm", TermEntry::Usable}, std::nullopt},
           {{false, true, "xterm", TermEntry::Usable}, needs},
           {{true, false, "xterm", TermEntry::Usable}, needs},
           {{false, false, std::nullopt, TermEntry::Unknown}, needs},
           {{true, true, std::nullopt, TermEntry::Usable},
            "Tallyhawk cannot use the terminal: TERM is not set"},
           {{true, true, "dumb", TermEntry::NoCursorAddressing},
            "Tallyhawk cannot use the terminal \"dumb\" (TERM): it cannot move the cursor"},
           {{true, true, "nonesuch", TermEntry::Unknown},
            "Tallyhawk cannot use the terminal \"nonesuch\" (TERM): it is not in the terminal "
            "database"},
           {{true, true, "xterm", TermEntry::NoDatabase},
            "Tallyhawk cannot use the terminal \"xterm\" (TERM): no terminal database was found"},
           {{true, true, "a\033[2Jb\x9b\x7f", TermEntry::Unknown},
            "Tallyhawk cannot use the terminal \"a\\x1B[2Jb\\x9B\\x7F\" (TERM): it is not in the "
            "terminal database"},
       }) {
    EXPECT_EQ(terminalProblemText(c.facts), c.problem)
        << c.facts.inputIsTerminal << c.facts.outputIsTerminal << " "
        << c.facts.term.value_or("(unset)");
  }
}

}  // namespace
}  // namespace tallyhawk
