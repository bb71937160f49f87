/*
 * Turns a season's records into the CSV text of one table: a header, then a row for each record or
 * sum that passes the table's tests. exportFromFolder loads the files and hands the records to
 * exportCsv, which sets up an Exporter and calls the one method for the table. The records are
 * only read. The optional week narrows every table through the same test, and a value not yet
 * known is left as an empty field, so rows keep the header's number of fields.
 */
#include "exchange/season_export.h"

#include <algorithm>
#include <array>
#include <utility>

#include "exchange/csv_out.h"
#include "model/bet_money.h"
#include "model/results.h"
#include "model/settlement.h"
#include "season/games.h"
#include "season/season_files.h"
#include "text/csv_fields.h"

namespace tallyhawk {
namespace {

using Fields = std::vector<std::string>;

constexpr std::array<std::pair<std::string_view, ExportTable>, 4> TABLE_NAMES = {{
    {"bets", ExportTable::Bets},
    {"picks", ExportTable::Picks},
    {"games", ExportTable::Games},
    {"ytd", ExportTable::YearToDate},
}};

// The names of each header stand in the order in which the table's method fills its fields.
// Nothing checks one against the other, so a column added here needs its value at the same place
// there.
const Fields BETS_HEADER = {"bet",         "week",         "date",   "kind",     "team",
                            "other_team",  "line",         "amount", "vigorish", "result",
                            "team_points", "other_points", "money"};
const Fields PICKS_HEADER = {"pick",       "week",        "date",         "team",
                             "other_team", "side",        "line",         "last_year_stats",
                             "games_used", "team_points", "other_points", "result"};
const Fields GAMES_HEADER = {"week",        "date",      "away",      "home",
                             "away_points", "away_rush", "away_pass", "away_turnovers",
                             "home_points", "home_rush", "home_pass", "home_turnovers",
                             "home_line",   "total"};
const Fields YTD_HEADER = {"kind", "won", "lost", "vigorish", "net"};
// Used with the same index as the sums from sumSettledBets, so the order here must match theirs.
constexpr std::array<const char*, SHOWN_KINDS> YTD_KIND_NAMES = {"side", "under", "over"};

constexpr int NO_LINE_TENTHS = NO_LINE;

std::string number(int n) {
  return std::to_string(n);
}

struct Exporter {
  // Held by reference: the season must outlive the exporter.
  const ExportSeason& season;
  std::optional<int> week;

  bool wanted(int recordWeek) const { return !week || *week == recordWeek; }
  bool isTeam(int team) const { return isLeagueTeam(season.shape, team); }
  // The number is used as an index without a test, so it must be a league team's; bets() and
  // picks() check that with isTeam first.
  std::string name(int team) const {
    return utf8Text(season.shape.teams[static_cast<std::size_t>(team - 1)].name);
  }

  // The day of the week's game of `team`: its own date or its week's.
  std::string date(int recordWeek, int team) const {
    std::optional<int> slot = teamGameSlot(season.shape, season.games, team, recordWeek);
    if (!slot) return isoDate(weekDate(season.shape, recordWeek));
    const GameRecord& game =
        season.games.slots[static_cast<std::size_t>(team - 1)][static_cast<std::size_t>(*slot)];
    return isoDate(gameDate(season.shape, game));
  }

  std::string bets() const {
    std::string csv = csvRecord(BETS_HEADER);
    for (std::size_t i = 0; i < season.bets.size(); ++i) {
      const BetRecord& bet = season.bets[i];
      // A skipped record still counts in the numbering, since the first column is the record's
      // place in the file: with record 2 left out, the rows are numbered 1 and 3.
      if (!wanted(bet.week) || !isBet(bet)) continue;
      std::optional<std::int64_t> money = betMoneyCents(bet);
      bool open = bet.result == BET_OPEN;
      // The amount is widened to 64 bits before it is turned into cents: 110 becomes 11000 and is
      // written as 110.00. An open bet leaves both points fields empty, and the money is empty
      // when betMoneyCents gives none.
      csv += csvRecord({number(recordOf(i)), number(bet.week), date(bet.week, bet.betTeam),
                        betKindText(bet.betKind), name(bet.betTeam), name(bet.otherTeam),
                        tenthsText(bet.lineTenths), centsText(std::int64_t{bet.amount} * 100),
                        tenthsText(bet.vigTenths), betResultText(bet.result),
                        open ? "" : number(bet.betTeamPoints), open ? "" : number(bet.otherPoints),
                        money ? centsText(*money) : ""});
    }
    return csv;
  }

  // Keeps out a record that cannot be written as a bet. Because of these tests bets() may look up
  // both team names, and betKindText may take whatever is neither side nor under for an over.
  bool isBet(const BetRecord& bet) const {
    bool kind = bet.betKind == BET_SIDE || bet.betKind == BET_UNDER || bet.betKind == BET_OVER;
    bool result = bet.result >= BET_WON && bet.result <= BET_PUSH;
    return kind && result && countableBet(bet) && isTeam(bet.betTeam) && isTeam(bet.otherTeam);
  }

  std::string picks() const {
    std::string csv = csvRecord(PICKS_HEADER);
    for (std::size_t i = 0; i < season.picks.size(); ++i) {
      const PickRecord& pick = season.picks[i];
      // Any other kind is left out, which lets the row below call every pick that is not PICK_HOME
      // one on the visitors.
      bool kind = pick.pickKind == PICK_HOME || pick.pickKind == PICK_VISITORS;
      if (!wanted(pick.week) || !kind || !isTeam(pick.pickTeam) || !isTeam(pick.otherTeam))
        continue;
      bool entered = pick.pickPoints + pick.otherPoints != 0;  // as the picks report tells
      // Tenths become points for againstLine: -35 is -3.5. The outcome is worked out for a pick
      // without a result too, but the row then says "open" and does not use it.
      float line = static_cast<float>(pick.lineTenths) / 10.0f;
      Outcome outcome = againstLine(pick.pickPoints, pick.otherPoints, line);
      csv += csvRecord({number(recordOf(i)), number(pick.week), date(pick.week, pick.pickTeam),
                        name(pick.pickTeam), name(pick.otherTeam),
                        pick.pickKind == PICK_HOME ? "home" : "visitors",
                        tenthsText(pick.lineTenths), pick.lastYearFlag != 0 ? "yes" : "no",
                        number(pick.gamesUsed), entered ? number(pick.pickPoints) : "",
                        entered ? number(pick.otherPoints) : "",
                        entered ? outcomeText(outcome) : "open"});
    }
    return csv;
  }

  static Fields figureFields(const GameRecord& g) {
    // Eight empty fields hold the places of the figures, so that the line and the total stay under
    // their own headings.
    if (!hasStatistics(g)) return Fields(8);
    return {number(g.awayPoints),    number(g.awayRushYards), number(g.awayPassYards),
            number(g.awayTurnovers), number(g.homePoints),    number(g.homeRushYards),
            number(g.homePassYards), number(g.homeTurnovers)};
  }

  std::string gameRecord(int recordWeek, const GameRecord& game) const {
    Fields fields = {number(recordWeek), isoDate(gameDate(season.shape, game)), name(game.awayTeam),
                     name(game.homeTeam)};
    Fields figures = figureFields(game);
    fields.insert(fields.end(), figures.begin(), figures.end());
    // A value at NO_LINE or beyond it, on either side of zero, means that no line is set. A line
    // of 0 is a real one and is written, while a total of 0 below means none.
    bool noLine = game.homeLine >= NO_LINE_TENTHS || game.homeLine <= -NO_LINE_TENTHS;
    fields.push_back(noLine ? "" : tenthsText(game.homeLine));
    fields.push_back(game.totalLine != 0 ? tenthsText(game.totalLine) : "");
    return csvRecord(fields);
  }

  // A regular week's games each once, by the visitors' number, as the game board lists them.
  std::string regularWeek(int w) const {
    // Going through the teams meets a game twice, once in each team's slots. If team 2 visits team
    // 5, it is listed at t = 2 and dropped at t = 5, because the pair of visitors and home team is
    // there already.
    std::vector<GameRecord> listed;
    for (int t = 1; t <= static_cast<int>(season.games.slots.size()); ++t) {
      std::optional<int> slot = teamGameSlot(season.shape, season.games, t, w);
      if (!slot) continue;
      const GameRecord& game =
          season.games.slots[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(*slot)];
      bool twice = std::any_of(listed.begin(), listed.end(), [&](const GameRecord& g) {
        return g.awayTeam == game.awayTeam && g.homeTeam == game.homeTeam;
      });
      if (!twice) listed.push_back(game);
    }
    // The teams were visited by their own number, not the visitors': if team 6 plays at team 1,
    // the game is met at t = 1 but belongs after the one in which team 2 visits.
    std::stable_sort(listed.begin(), listed.end(), [](const GameRecord& a, const GameRecord& b) {
      return a.awayTeam < b.awayTeam;
    });
    std::string csv;
    // The copy met first need not be the one to report, so finalCopy may supply another; when it
    // gives none, the listed copy is written.
    for (const GameRecord& game : listed)
      csv += gameRecord(w, finalCopy(season.shape, season.games, game).value_or(game));
    return csv;
  }

  std::string postWeek(const PostSeasonRound& round) const {
    std::string csv;
    // Post-season games are numbered on through the rounds, and a round has as many as it has
    // titles: from game 5 with four titles they are games 5 to 8, at indexes 4 to 7.
    int first = firstPostGame(season.shape, round.week);
    for (int g = first; g < first + static_cast<int>(round.gameTitles.size()); ++g) {
      // The records may end before the round's last title does.
      if (static_cast<std::size_t>(g) > season.games.post.size()) break;
      GameRecord game = season.games.post[static_cast<std::size_t>(g - 1)];
      // A match-up whose teams are not entered yet has no names to write and gets no row.
      if (!namesTeamInLeague(season.shape, game, game.awayTeam)) continue;
      // gameDate is given just the shape and the record, so the round's week is put into this
      // local copy first; the season's record stays as it was.
      game.week = static_cast<std::int16_t>(round.week);
      csv += gameRecord(round.week, game);
    }
    return csv;
  }

  // A game without figures still gets its row, so the table also serves as the schedule. A week
  // that is neither a regular one nor a round's leaves the header alone.
  std::string games() const {
    std::string csv = csvRecord(GAMES_HEADER);
    for (int w = 1; w <= season.shape.thisSeason.regularWeeks; ++w) {
      if (wanted(w)) csv += regularWeek(w);
    }
    for (const PostSeasonRound& round : season.shape.rounds) {
      if (wanted(round.week)) csv += postWeek(round);
    }
    return csv;
  }

  // The week is applied before the sums are made, so with a week given the total covers that
  // week's bets instead of the year's. Which of the chosen bets count is left to sumSettledBets,
  // not to isBet.
  std::string yearToDate() const {
    std::vector<BetRecord> chosen;
    std::copy_if(season.bets.begin(), season.bets.end(), std::back_inserter(chosen),
                 [&](const BetRecord& bet) { return wanted(bet.week); });
    YearToDateSums sums = sumSettledBets(chosen);
    std::string csv = csvRecord(YTD_HEADER);
    auto row = [&](const std::string& kind, const KindSums& s) {
      csv += csvRecord(
          {kind, centsText(s.won), centsText(s.lost), centsText(s.vig), centsText(netCents(s))});
    };
    // Each kind gets its row whether or not it has bets, so the table has the same rows for every
    // season and week.
    for (std::size_t k = 0; k < SHOWN_KINDS; ++k) row(YTD_KIND_NAMES[k], sums[k]);
    row("total", shownTotal(sums));
    return csv;
  }
};

}  // namespace

std::string betKindText(std::int16_t kind) {
  return kind == BET_SIDE ? "side" : kind == BET_UNDER ? "under" : "over";
}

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

std::string outcomeText(Outcome outcome) {
  return outcome == Outcome::Win ? "won" : outcome == Outcome::Loss ? "lost" : "push";
}

// The name must match exactly, small letters included: "games" is found, "Games" is not.
std::optional<ExportTable> exportTableNamed(std::string_view name) {
  for (const auto& [text, table] : TABLE_NAMES) {
    if (text == name) return table;
  }
  return std::nullopt;
}

std::string exportCsv(ExportTable table, const ExportSeason& season, std::optional<int> week) {
  Exporter exporter{season, week};
  switch (table) {
    case ExportTable::Bets:
      return exporter.bets();
    case ExportTable::Picks:
      return exporter.picks();
    case ExportTable::Games:
      return exporter.games();
    case ExportTable::YearToDate:
      return exporter.yearToDate();
  }
  // Reached just for a value outside the four tables.
  return "";
}

// All the records are loaded whatever the table, because bets and picks take their dates from the
// games.
std::string exportFromFolder(const std::filesystem::path& folder, const SeasonShape& shape,
                             SeasonFormat format, ExportTable table, std::optional<int> week) {
  SeasonLayout layout = layoutFor(shape, format);
  SeasonGames games;
  {
    GameFiles files(folder, layout, FileAccess::ReadOnly);
    games = readSeasonGames(layout, files.season, files.postFile());
  }
  std::vector<BetRecord> bets;
  std::vector<PickRecord> picks;
  // Without the file the list stays empty, and its table is then the header alone.
  if (auto file = openIfThere(folder, layout.betsFile, FileAccess::ReadOnly))
    bets = readBets(*file);
  if (auto file = openIfThere(folder, layout.picksFile, FileAccess::ReadOnly))
    picks = readPicks(*file);
  return exportCsv(table, {shape, games, bets, picks}, week);
}

}  // namespace tallyhawk
