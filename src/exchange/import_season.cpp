/*
 * Runs an import from end to end: the text becomes rows, the season's files are loaded into one
 * ImportRecords, planImport changes that copy in memory, and writeRecords puts back the records
 * the plan lists. Plan and records belong together, because the plan holds just places and indexes
 * into the changed vectors. The season's files are opened twice, read-only for the load and for
 * writing once the plan has no faults. readImportFile comes before this and turns the import
 * file's own read errors into text; importSummary comes after it and turns the counts into
 * sentences.
 */
#include "exchange/import_season.h"

#include "season/season_files.h"
#include "season/season_records.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

std::vector<TeamKey> teamKeys(const SeasonShape& shape) {
  std::vector<TeamKey> keys;
  for (const LeagueTeam& team : shape.teams) keys.push_back({team.number, team.code, team.name});
  return keys;
}

// The season's files an import reads and writes. Bets and picks files that are not
// there hold nothing to settle and are not made.
struct ImportFiles {
  GameFiles games;
  // Empty when the folder has no such file. writeRecords dereferences it untested, so it relies on
  // a plan made from an empty list naming no record of it.
  std::optional<DataFile> bets;
  std::optional<DataFile> picks;

  ImportFiles(const fs::path& folder, const SeasonLayout& layout, FileAccess access)
      : games(folder, layout, access),
        bets(openIfThere(folder, layout.betsFile, access)),
        picks(openIfThere(folder, layout.picksFile, access)) {}
};

ImportRecords readRecords(ImportFiles& files, const SeasonLayout& layout) {
  ImportRecords records;
  records.games = readSeasonGames(layout, files.games.season, files.games.postFile());
  if (files.bets) records.bets = readBets(*files.bets);
  if (files.picks) records.picks = readPicks(*files.picks);
  return records;
}

// `records` must be the object planImport changed. Teams and post-season games count from 1, slots
// from 0: the place of team 3, slot 0 is slots[2][0].
void writeRecords(ImportFiles& files, const SeasonLayout& layout, const ImportPlan& plan,
                  const ImportRecords& records) {
  for (const SlotPlace& place : plan.slots) {
    const GameRecord& game =
        records.games
            .slots[static_cast<std::size_t>(place.team - 1)][static_cast<std::size_t>(place.slot)];
    writeGame(layout, Season::This, files.games.season, place.team, place.slot, game);
  }
  for (int g : plan.postGames)
    writePostGame(layout, files.games.postFile(), g,
                  records.games.post[static_cast<std::size_t>(g - 1)]);
  for (std::size_t i : plan.bets) writeBet(*files.bets, recordOf(i), records.bets[i]);
  for (std::size_t i : plan.picks) writePick(*files.picks, recordOf(i), records.picks[i]);
}

std::string counted(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ImportText readImportFile(const std::string& path, const std::string& name) {
  try {
    DataFile file(path, FileAccess::ReadOnly);
    long length = file.length();
    // Tested before the text is allocated, so a huge file is turned away without being loaded; one
    // of exactly 33554432 bytes still passes.
    if (length > IMPORT_FILE_MOST_BYTES) {
      return {"", fileProblemText(
                      name, "Is Too Long For An Import: " + std::to_string(length) + " Bytes")};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    file.read(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    return {text, std::nullopt};
  } catch (const DataFileError& error) {
    std::string what = error.what();
    // An empty problem gives just the leading part that names the path. When the message starts
    // with it, that part is swapped for one with the user's name for the file; another message
    // passes unchanged.
    std::string named = fileProblemText(path, "");
    if (what.starts_with(named)) what = fileProblemText(name, what.substr(named.size()));
    return {"", what};
  }
}

ImportOutcome importIntoSeason(const fs::path& folder, const SeasonShape& shape,
                               SeasonFormat format, std::string_view text,
                               const std::string& file) {
  SeasonLayout layout = layoutFor(shape, format);
  std::vector<TeamKey> keys = teamKeys(shape);
  ImportRows rows = readImportRows(text, file, keys, shape.thisSeason.year);
  ImportRecords records;
  {
    // The block ends the read-only files' life before the same files are opened for writing; the
    // records outlive it.
    ImportFiles reading(folder, layout, FileAccess::ReadOnly);
    records = readRecords(reading, layout);
  }
  bool storesTotals = format == SeasonFormat::Shaped;
  ImportPlan plan = planImport(shape, storesTotals, rows, file, records);
  // The records may be half changed here and are dropped with the return, before a file is opened
  // for writing.
  if (!plan.errors.empty()) return {plan.errors, plan.counts};
  ImportFiles writing(folder, layout, FileAccess::ReadWrite);
  writeRecords(writing, layout, plan, records);
  return {{}, plan.counts};
}

std::vector<std::string> importSummary(const ImportCounts& c) {
  // These two sentences are given even for zeros: one game with figures and none with lines reads
  // "1 game got its figures, 0 games their lines."
  std::vector<std::string> lines = {
      counted(c.figures, "game got its figures, ", "games got their figures, ") +
          counted(c.lines, "game its lines.", "games their lines."),
      counted(c.betsSettled, "bet", "bets") + " and " + counted(c.picksSettled, "pick", "picks") +
          " settled."};
  if (c.matchups > 0)
    lines.push_back(counted(c.matchups, "post-season match-up", "post-season match-ups") +
                    " entered.");
  if (c.pointsOnly)
    lines.push_back("The file has points only: the ratings need the yards and turnovers too.");
  if (c.totalsNotStored > 0)
    lines.push_back("The season's files have no room for totals lines: " +
                    counted(c.totalsNotStored, "was", "were") + " not stored.");
  if (c.playedLinesKept > 0)
    lines.push_back(counted(c.playedLinesKept, "row", "rows") +
                    " of lines only for games already played: their lines are kept.");
  if (c.otherSeasonRows > 0)
    lines.push_back(counted(c.otherSeasonRows, "row", "rows") + " of other seasons skipped.");
  return lines;
}

}  // namespace tallyhawk
