// What happens between the command line and the terminal: the actions that only
// print (help, version, a usage error), the check of the clock settings, the move
// into the season folder (the user's data folder, made at first use, when neither
// -C nor the current folder names one) and the copy of the sample season. None of
// them touches the terminal, so their output reaches a pipe or a file as plain lines.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "season/season_lock.h"

namespace tallyhawk {

inline constexpr int STATUS_PROBLEM = 1;
inline constexpr int STATUS_USAGE = 2;

// Carries out everything of the invocation that comes before the screen. Answers
// the exit status when the program ends there, nothing when the system should start
// (by then in the season folder).
std::optional<int> launchWithoutTerminal(const Invocation& invocation);

// Takes the season folder for the run, before the screen: the lock, held in `lock`
// until the program ends, and a warning line on standard error for a folder others
// can write in. Answers the exit status when the system must not start (another
// Tallyhawk has the season), touching nothing.
std::optional<int> claimSeasonFolder(SeasonLock& lock);

}  // namespace tallyhawk
