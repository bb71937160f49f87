// Running another program on the terminal, as the shell escape does. The program is
// started directly (fork and exec, no command string is ever interpreted), with the
// default handling of every signal and nothing blocked. While it runs, the keyboard's
// signals (Ctrl-C, Ctrl-\, Ctrl-Z) are its own: this process ignores them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tallyhawk {

// $SHELL, or /bin/sh when it is unset or empty.
std::string userShell();

// Runs argv[0] (looked up on PATH when it holds no slash) and waits for it to end.
// Answers its wait status, or nothing when it could not be started.
std::optional<int> runInForeground(const std::vector<std::string>& argv);

}  // namespace tallyhawk
