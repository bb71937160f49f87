// The help pages: data/help.txt, a readable list of topics, becomes the help text
// (CP437 lines ended by CR LF, each topic closed by a line starting with "|") and
// its index (one entry per topic: the byte offset of the topic's first line and
// the topic number).
//
// The source: lines before the first topic describe the file and are skipped.
// "@topic N Title" starts topic N; the lines up to the next topic are its text.
// "@page" fills the rest of the viewer's page with blank lines. Trailing blank
// lines of a topic are dropped.
//
// The viewer never shows a topic's first two lines and pages through the rest
// twelve at a time, at most 58 characters a line and 85 lines a topic. So each
// topic starts with its title and an underline (hidden), then the title centred
// and a blank line (shown), then its text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tallyhawk::sample {

struct HelpFiles {
  std::vector<std::uint8_t> text;
  std::vector<std::uint8_t> index;
};

HelpFiles buildHelpFiles(const std::filesystem::path& source);

}  // namespace tallyhawk::sample
