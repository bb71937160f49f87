// The season file is open from the week list to the end of the entry; the bets
// and picks files only while the game is settled. A post-season game has one
// record for both teams (in POST94.DAT, or after the slots of a shaped season's
// GAMES.DAT); its points and statistics fields, which nothing else reads, take the
// figures.
#include <optional>
#include <string>
#include <vector>

#include "entry/data_entry.h"
#include "entry/settle_game.h"
#include "entry/statistics_form.h"
#include "entry/team_games.h"
#include "entry/week_list.h"
#include "season/file_layout.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "text/number_text.h"
#include "ui/cells.h"
#include "ui/clock.h"
#include "ui/input.h"
#include "ui/pick_list.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr ListPlace WEEK_LIST{.row = 3, .column = 56, .itemWidth = 5, .bottomRow = 21};
constexpr int WEEK_LIST_HELP = 37;

constexpr Rect ENTRY_WINDOW{7, 8, 19, 69};
constexpr int HEADER_ROW = 8;
constexpr int HEADER_COLUMN = 10;
constexpr int CLOCK_ROW = 24;
constexpr int CLOCK_COLUMN = 70;
constexpr int CLOCK_WIDTH = 11;
constexpr int FIELDS_HELP = 160;
constexpr int QUESTION_ROW = 18;
constexpr int QUESTION_COLUMN = 31;
constexpr int PROMPT_COLUMN = 10;

// Runs the week list until Enter on a week with a game; nothing on Esc.
std::optional<WeekEntry> chooseWeek(Context& ctx, const std::vector<WeekEntry>& weeks) {
  PickList list{.items = weekEntryTexts(weeks), .choice = preselectedWeek(weeks)};
  placePickList(ctx, list, WEEK_LIST);
  ctx.helpTopic = WEEK_LIST_HELP;
  std::optional<WeekEntry> chosen;
  for (;;) {
    pollUntilChosen(ctx, list);
    if (list.key == keys::Esc) break;
    auto k = static_cast<std::size_t>(list.choice - 1);
    if (k < weeks.size() && hasGame(weeks[k])) {
      chosen = weeks[k];
      break;
    }
    list.action = PollAction::Poll;  // the bye cannot be chosen
  }
  closePickList(ctx, list);
  return chosen;
}

void writeHeader(Context& ctx, const WeekEntry& week, int team) {
  std::string header = "Week #" + plainNumber(week.week) +
                       "  Data For:  " + teamName(ctx.teamNames, team) + "  vs.  " +
                       teamName(ctx.teamNames, week.opponent);
  putTextAt(ctx.screen, header, HEADER_ROW, HEADER_COLUMN, ctx.colours.item);
}

// The opponent's copy of a regular-season game; nothing in the post-season, where
// one record serves both teams, or when the opponent's block lacks the game.
std::optional<GameRecord> otherCopy(const Context& ctx, const SeasonFile& season,
                                    const WeekEntry& week, int team) {
  if (week.postGame != 0) return std::nullopt;
  std::vector<GameRecord> games = readTeamGames(season, week.opponent);
  std::optional<int> slot = gameSlot(ctx.shape, games, week.opponent, week.week, Season::This);
  if (!slot) return std::nullopt;
  const GameRecord& game = games[static_cast<std::size_t>(*slot)];
  if (opponentOf(game, week.opponent) != team) return std::nullopt;
  return game;
}

void store(const Context& ctx, SeasonFile& season, const WeekEntry& week, int team,
           const GameRecord& game, const std::optional<GameRecord>& other) {
  if (week.postGame != 0) {
    DataFile post = openPostSeason(ctx.layout);
    writePostGame(ctx.layout, post, week.postGame, game);
  } else {
    writeSlot(season, team, week.slot, game);
  }
  DataFile bets = openBets(ctx.layout);
  DataFile picks = openPicks(ctx.layout);
  settleGame(bets, picks, week.week, team, other ? settlingCopy(game, *other) : game,
             ctx.layout.teams);
}

// The points the other copy holds, from this team's side, until a key or a click.
void warnOfOtherPoints(Context& ctx, const GameRecord& other, int team) {
  TeamView theirs = ownView(other, team);
  std::string points = std::to_string(theirs.points) + "-" + std::to_string(theirs.opponentPoints);
  putTextAt(ctx.screen, "Points Differ From The Other Copy (" + points + ")  Press Any Key",
            QUESTION_ROW, PROMPT_COLUMN, ctx.colours.item);
  waitForKeyOrClick(ctx);
}

// The window with its clock, the form, and, once confirmed, the writing.
void enterWeek(Context& ctx, SeasonFile& season, const WeekEntry& week, int team) {
  openWindow(ctx, ENTRY_WINDOW);
  writeHeader(ctx, week, team);
  std::uint8_t clockColour = titleHighlight(ctx.colours);
  clockStart(ctx, CLOCK_ROW, CLOCK_COLUMN, clockColour);
  ctx.helpTopic = FIELDS_HELP;
  GameRecord view = teamsView(week.game, team);
  if (editStatistics(ctx, view) == FormOutcome::Confirmed) {
    putTextAt(ctx.screen, "Updating DataBase..", QUESTION_ROW, QUESTION_COLUMN, ctx.colours.item);
    GameRecord game = teamsView(view, team);
    std::optional<GameRecord> other = otherCopy(ctx, season, week, team);
    store(ctx, season, week, team, game, other);
    if (other && copiesDisagree(game, *other)) warnOfOtherPoints(ctx, *other, team);
  }
  clockStop(ctx);
  putTextAt(ctx.screen, std::string(CLOCK_WIDTH, ' '), CLOCK_ROW, CLOCK_COLUMN, clockColour);
  closeWindow(ctx, ENTRY_WINDOW);
}

}  // namespace

void enterGameData(Context& ctx, int team, const SavedArea& chooser) {
  SeasonFile season = openSeason(ctx.layout, Season::This);
  std::vector<WeekEntry> weeks;
  {
    std::optional<DataFile> post = DataFile::openIfPresent(ctx.layout.postGames.file);
    weeks = weekEntries(ctx.shape, ctx.layout, readTeamGames(season, team), post ? &*post : nullptr,
                        team);
  }
  std::optional<WeekEntry> week = chooseWeek(ctx, weeks);
  restoreRect(ctx.screen, chooser.rect, chooser.cells);
  if (week) enterWeek(ctx, season, *week, team);
}

}  // namespace tallyhawk
