// What the program prints about itself without starting: the usage lines, the full
// help (options, commands, environment, where the data lives, exit statuses) and
// the version line. The version is the build's (the project version in CMake).
#pragma once

#include <string>

#include "app/command_line.h"

namespace tallyhawk {

// The synopsis and a pointer to --help: printed after a usage error. For an error in
// a command's words, that command's usage line and a pointer to its --help.
std::string usageText(Command command = Command::None);

// A command's own help: what it does, its words and its columns.
std::string commandHelpText(Command command);

// The whole help. `sampleFolder` is where the sample season was found, or empty;
// `dataFolder` the season folder of a start without one, or empty when there is none.
std::string helpText(const std::string& sampleFolder, const std::string& dataFolder);

// "tallyhawk 1.0.0" and a line end.
std::string versionText();

}  // namespace tallyhawk
