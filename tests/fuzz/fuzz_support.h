// What every fuzz target shares. The readers open their files by name in the current
// directory, so a run works in a private folder holding a small season (made at the
// first input, removed when the run ends), and each input is written over the one
// file its target reads. A reader's promise that does not hold stops the run with a
// message: libFuzzer keeps the input as a crash, and the replay test fails on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "season/file_layout.h"
#include "season/records.h"
#include "season/teams.h"
#include "support/season_fixture.h"

namespace tallyhawk::fuzz {

using Bytes = std::span<const std::uint8_t>;

// The private folder with the minimal season, the current directory from the first
// call on.
testing::SeasonFolder& folder();
// The input as the file `name` of the folder.
void writeInput(const std::string& name, Bytes input);
// The input's bytes from `offset`, zeros past its end: the record a reader should see.
std::vector<std::uint8_t> bytesAt(Bytes input, long offset, std::size_t length);
// A byte that no reader of the file looks at, used to choose what a target looks at;
// from the input's length when the input is shorter.
int choiceByte(Bytes input, long offset);

// Stops the run when a promise is broken.
void promise(bool kept, const char* what);

// "Team 1" ... "Team 28", 13 characters each, as in the minimal season.
const TeamNames& minimalTeamNames();

// The folder's classic shape as start-up reads it (never refused for its records),
// with `weeks` dates of the season, each a whole date of six digits.
void checkClassicDates(Season season, std::size_t weeks);

}  // namespace tallyhawk::fuzz
