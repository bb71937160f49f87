/*
 * Writes one of two tables about the season in the current folder to standard output as CSV.
 * runRecordExport reads the season, tableText picks the table and gathers its other inputs, and
 * the two CSV builders turn rows into text fields that csvRecord quotes and joins. The whole table
 * is built in memory before the first byte goes out, so a failure while reading leaves standard
 * output empty. Problems go to standard error and set the exit status.
 */
#include "app/record_export.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/launch.h"
#include "reports/folder_season.h"
#include "season/data_file.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "season/settings.h"
#include "text/cp437.h"
#include "text/printable_text.h"

namespace tallyhawk {
namespace {

using Fields = std::vector<std::string>;

// The names match the values in recordFields by position alone, so a column must be added, moved
// or removed in both places.
const Fields RECORD_HEADER = {"week",
                              "post_game",
                              "away",
                              "home",
                              "away_points",
                              "home_points",
                              "home_line",
                              "total",
                              "away_pts_yd",
                              "home_pts_yd",
                              "away_sum_avg",
                              "home_sum_avg",
                              "predicted_total",
                              "pts_yd_play",
                              "pts_yd_result",
                              "sum_avg_play",
                              "sum_avg_result",
                              "agreed_play",
                              "agreed_result",
                              "edge",
                              "totals_play",
                              "totals_result",
                              "home_result",
                              "favourite",
                              "favourite_result"};
// The same holds here for the list of fields in lineValueCsv.
const Fields CLV_HEADER = {"bet",  "week",         "kind",          "team",  "other_team",
                           "line", "closing_line", "points_gained", "result"};

// Quotes a field only when it needs it: for a comma, a quote, a line break, or a space at either
// end that a reader might trim. Quotes inside are doubled, so a"b becomes "a""b".
std::string csvField(const std::string& text) {
  bool quoted = text.find_first_of(",\"\r\n") != std::string::npos ||
                (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return text;
  std::string field = "\"";
  for (char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + "\"";
}

std::string csvRecord(const Fields& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i)
    record += (i > 0 ? "," : "") + csvField(fields[i]);
  return record + "\n";
}

// -35 -> "-3.5", 70 -> "7".
std::string tenthsText(int tenths) {
  // The sign is taken off first because division drops it for small values: -5 / 10 is 0, yet the
  // text must be "-0.5".
  int magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
  return tenths < 0 ? "-" + text : text;
}

// Rounds to the nearest tenth, halves away from zero: 3.25 becomes 33 tenths and so "3.3".
std::string pointsText(float points) {
  return tenthsText(static_cast<int>(std::lround(points * 10.0f)));
}

// Team numbers start at 1, so team 1 is teams[0]. A number outside the list gives an empty field.
// Names are stored in code page 437 and written as UTF-8, one character at a time; the cast keeps
// bytes above 127 from turning negative.
std::string name(const SeasonShape& shape, int team) {
  if (team < 1 || static_cast<std::size_t>(team) > shape.teams.size()) return "";
  std::string utf8;
  for (char c : shape.teams[static_cast<std::size_t>(team - 1)].name)
    utf8 += encodeUtf8(cp437Glyph(static_cast<std::uint8_t>(c)));
  return utf8;
}

// No outcome gives an empty field, which keeps it apart from a push.
std::string resultText(const std::optional<Outcome>& outcome) {
  if (!outcome) return "";
  return *outcome == Outcome::Win ? "won" : *outcome == Outcome::Loss ? "lost" : "push";
}

std::string totalsText(TotalsPlay play) {
  return play == TotalsPlay::Under ? "under" : play == TotalsPlay::Over ? "over" : "";
}

// Any value other than the three settled results is written as "open".
std::string betResultText(std::int16_t result) {
  switch (result) {
    case BET_WON:
      return "won";
    case BET_LOST:
      return "lost";
    case BET_PUSH:
      return "push";
    default:
      return "open";
  }
}

// One game as fields in the order of RECORD_HEADER. A 0 for the post-season game or the total line
// means there is none and leaves the field empty, but a home line of 0 is a real line and is
// written as "0". The edge is given only where there is an agreed play.
Fields recordFields(const SeasonShape& shape, const WalkedGame& w) {
  const GameRecord& g = w.scheduled.game;
  const MatchupRating& r = w.rating;
  auto side = [&](SidePlay play) { return name(shape, sideTeam(g, play)); };
  auto n = [](int v) { return std::to_string(v); };
  return {n(w.scheduled.week),
          w.scheduled.postGame != 0 ? n(w.scheduled.postGame) : "",
          name(shape, g.awayTeam),
          name(shape, g.homeTeam),
          n(g.awayPoints),
          n(g.homePoints),
          tenthsText(g.homeLine),
          g.totalLine != 0 ? tenthsText(g.totalLine) : "",
          n(r.awayPtsYd),
          n(r.homePtsYd),
          n(r.awaySumAvg),
          n(r.homeSumAvg),
          n(r.predictedTotal),
          side(w.ptsYd),
          resultText(w.outcome(RecordRow::PtsYd)),
          side(w.sumAvg),
          resultText(w.outcome(RecordRow::SumAvg)),
          side(w.agreed),
          resultText(w.outcome(RecordRow::Agreed)),
          w.agreed != SidePlay::None ? pointsText(w.edge) : "",
          totalsText(w.totals),
          resultText(w.outcome(RecordRow::Totals)),
          resultText(w.outcome(RecordRow::Home)),
          side(w.favourite),
          resultText(w.outcome(RecordRow::Favourite))};
}

// Prints the message and returns the status in one step. The text is made printable here, so
// callers can pass file names and error texts as they are.
int problem(const std::string& message) {
  std::fprintf(stderr, "tallyhawk: %s\n", printableText(message).c_str());
  return STATUS_PROBLEM;
}

// The bets when the file is there; an export makes no file.
std::vector<BetRecord> betsIfAny() {
  std::optional<DataFile> file = DataFile::openIfPresent(BETS_FILE);
  return file ? readBets(*file) : std::vector<BetRecord>{};
}

// Only "clv" is compared; any other name gives the method record, so an unknown table has to be
// refused before this call.
std::string tableText(const std::string& table, const FolderSeason& season) {
  if (table == "clv") {
    std::vector<BetRecord> bets = betsIfAny();
    return lineValueCsv(season.shape,
                        closingLineValues(bets, scheduledGames(season.shape, season.games)));
  }
  // The previous-games setting as the last run left it in CONFIG.DAT.
  std::optional<DataFile> config = DataFile::openIfPresent(CONFIG_FILE);
  // Without CONFIG.DAT the default Settings supply the number of games.
  int gamesUsed = (config ? readSettings(*config) : Settings{}).previousGamesUsed;
  return methodRecordCsv(season.shape, walkSeason(season.shape, season.games, gamesUsed));
}

}  // namespace

// A season without games still gives the header line, so a reader finds the columns in either
// case.
std::string methodRecordCsv(const SeasonShape& shape, const std::vector<WalkedGame>& walk) {
  std::string csv = csvRecord(RECORD_HEADER);
  for (const WalkedGame& w : walk) csv += csvRecord(recordFields(shape, w));
  return csv;
}

std::string lineValueCsv(const SeasonShape& shape, const std::vector<BetLineValue>& values) {
  std::string csv = csvRecord(CLV_HEADER);
  for (const BetLineValue& v : values) {
    const BetRecord& b = v.bet;
    // A kind that is neither a side nor an under is written as "over".
    const char* kind = b.betKind == BET_SIDE ? "side" : b.betKind == BET_UNDER ? "under" : "over";
    csv +=
        csvRecord({std::to_string(v.record), std::to_string(v.week), kind, name(shape, b.betTeam),
                   name(shape, b.otherTeam), tenthsText(b.lineTenths), tenthsText(v.closingTenths),
                   tenthsText(v.gainedTenths), betResultText(b.result)});
  }
  return csv;
}

int runRecordExport(const std::string& table) {
  try {
    FolderSeason season = readFolderSeason();
    if (season.problem) return problem(*season.problem);
    std::string csv = tableText(table, season);
    // Output to stdout is buffered, so a full disk may show only at the flush. Checking both calls
    // keeps a cut-off table from ending with status 0.
    if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0)
      return problem(std::string("cannot write the table: ") + std::strerror(errno));
    return 0;
  } catch (const DataFileError& error) {
    // Opening or reading a data file can throw from deep inside the table building; caught here,
    // it ends with the same message form and status as the other problems.
    return problem(error.what());
  }
}

}  // namespace tallyhawk
