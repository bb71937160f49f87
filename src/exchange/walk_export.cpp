/*
 * Builds two CSV tables from a season's files: the walked games with their ratings, plays and
 * results, and the bets with their closing-line value. walkExportFromFolder reads the season,
 * works out the rows of the whole table and only then narrows them to a week with ofWeek, before
 * methodRecordCsv or lineValueCsv turns them into text. A play, result or edge that does not apply
 * becomes an empty field, so the later columns stay under their headings.
 */
#include "exchange/walk_export.h"

#include <cmath>

#include "exchange/csv_out.h"
#include "exchange/season_export.h"
#include "exchange/season_games.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "season/settings.h"
#include "text/csv_fields.h"

namespace tallyhawk {
namespace {

using Fields = std::vector<std::string>;

// Columns match by position alone: entry n here heads entry n of recordFields, so a column is
// added, moved or dropped in both lists together.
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
// In the order of the fields that lineValueCsv writes.
const Fields LINE_VALUE_HEADER = {"bet",  "week",         "kind",          "team",  "other_team",
                                  "line", "closing_line", "points_gained", "result"};

std::string number(int n) {
  return std::to_string(n);
}

std::string name(const SeasonShape& shape, int team) {
  // Team numbers start at 1; one outside the league gives an empty field instead of an index out
  // of bounds.
  if (team < 1 || static_cast<std::size_t>(team) > shape.teams.size()) return "";
  return utf8Text(shape.teams[static_cast<std::size_t>(team - 1)].name);
}

std::string outcomeField(const std::optional<Outcome>& outcome) {
  return outcome ? outcomeText(*outcome) : "";
}

std::string totalsText(TotalsPlay play) {
  return play == TotalsPlay::Under ? "under" : play == TotalsPlay::Over ? "over" : "";
}

std::string pointsText(float points) {
  // lround takes the nearest tenth, halves away from zero, where a plain cast would cut the rest
  // off: 3.25 becomes 33 tenths, not 32.
  return tenthsText(static_cast<int>(std::lround(points * 10.0f)));
}

// A post-season number or totals line of 0 means there is none, and the edge is given only with an
// agreed play. Each is otherwise left empty, so that no 0 reads as a real figure.
Fields recordFields(const SeasonShape& shape, const WalkedGame& w) {
  const GameRecord& g = w.scheduled.game;
  const MatchupRating& r = w.rating;
  auto side = [&](SidePlay play) { return name(shape, sideTeam(g, play)); };
  return {number(w.scheduled.week),
          w.scheduled.postGame != 0 ? number(w.scheduled.postGame) : "",
          name(shape, g.awayTeam),
          name(shape, g.homeTeam),
          number(g.awayPoints),
          number(g.homePoints),
          tenthsText(g.homeLine),
          g.totalLine != 0 ? tenthsText(g.totalLine) : "",
          number(r.awayPtsYd),
          number(r.homePtsYd),
          number(r.awaySumAvg),
          number(r.homeSumAvg),
          number(r.predictedTotal),
          side(w.ptsYd),
          outcomeField(w.outcome(RecordRow::PtsYd)),
          side(w.sumAvg),
          outcomeField(w.outcome(RecordRow::SumAvg)),
          side(w.agreed),
          outcomeField(w.outcome(RecordRow::Agreed)),
          w.agreed != SidePlay::None ? pointsText(w.edge) : "",
          totalsText(w.totals),
          outcomeField(w.outcome(RecordRow::Totals)),
          outcomeField(w.outcome(RecordRow::Home)),
          side(w.favourite),
          outcomeField(w.outcome(RecordRow::Favourite))};
}

// The previous-games setting as the last run left it.
int gamesUsedIn(const std::filesystem::path& folder) {
  std::optional<DataFile> config = openIfThere(folder, CONFIG_FILE, FileAccess::ReadOnly);
  // Without the file, the defaults of Settings supply the number.
  return (config ? readSettings(*config) : Settings{}).previousGamesUsed;
}

// Filters its own copy of the rows in place and keeps their order; without a week all stay.
// Callers spell out T, because deduction fails on a lambda passed for a function pointer.
template <typename T>
std::vector<T> ofWeek(std::vector<T> all, std::optional<int> week, int (*weekOf)(const T&)) {
  if (!week) return all;
  std::erase_if(all, [&](const T& item) { return weekOf(item) != *week; });
  return all;
}

}  // namespace

std::optional<WalkTable> walkTableNamed(std::string_view name) {
  if (name == "record") return WalkTable::Record;
  if (name == "clv") return WalkTable::LineValue;
  return std::nullopt;
}

std::string methodRecordCsv(const SeasonShape& shape, const std::vector<WalkedGame>& walk) {
  std::string csv = csvRecord(RECORD_HEADER);
  for (const WalkedGame& w : walk) csv += csvRecord(recordFields(shape, w));
  return csv;
}

std::string lineValueCsv(const SeasonShape& shape, const std::vector<BetLineValue>& values) {
  std::string csv = csvRecord(LINE_VALUE_HEADER);
  for (const BetLineValue& v : values) {
    const BetRecord& b = v.bet;
    // Whatever is neither side nor under reads as "over", which holds because closingLineValues
    // lets only the three kinds through.
    const char* kind = b.betKind == BET_SIDE ? "side" : b.betKind == BET_UNDER ? "under" : "over";
    csv +=
        csvRecord({number(v.record), number(v.week), kind, name(shape, b.betTeam),
                   name(shape, b.otherTeam), tenthsText(b.lineTenths), tenthsText(v.closingTenths),
                   tenthsText(v.gainedTenths), betResultText(b.result)});
  }
  return csv;
}

std::string walkExportFromFolder(const std::filesystem::path& folder, const SeasonShape& shape,
                                 SeasonFormat format, WalkTable table, std::optional<int> week) {
  WholeSeason season = readWholeSeason(folder, shape, format);
  if (table == WalkTable::Record) {
    // The whole season is walked before the week is picked, so a week's rows are the same as in
    // the full table.
    std::vector<WalkedGame> walk = walkSeason(shape, season, gamesUsedIn(folder));
    return methodRecordCsv(
        shape, ofWeek<WalkedGame>(std::move(walk), week,
                                  [](const WalkedGame& w) { return w.scheduled.week; }));
  }
  std::vector<BetRecord> bets;
  SeasonLayout layout = layoutFor(shape, format);
  // Without a bets file the list stays empty and the table is its header alone.
  if (auto file = openIfThere(folder, layout.betsFile, FileAccess::ReadOnly))
    bets = readBets(*file);
  // All bets go in, because a record number is a bet's position in this list: the third bet stays
  // number 3 even when it is the only one of its week.
  std::vector<BetLineValue> values = closingLineValues(bets, scheduledGames(shape, season));
  return lineValueCsv(shape, ofWeek<BetLineValue>(std::move(values), week,
                                                  [](const BetLineValue& v) { return v.week; }));
}

}  // namespace tallyhawk
