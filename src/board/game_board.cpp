#include "board/game_board.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "board/game_figures.h"
#include "board/game_list.h"
#include "board/game_screen.h"
#include "board/game_texts.h"
#include "board/post_matchup.h"
#include "board/show_prediction.h"
#include "board/take_bets.h"
#include "model/ratings.h"
#include "model/settlement.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "text/number_text.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr ListPlace GAME_LIST{.row = 3, .column = 31, .itemWidth = 38, .bottomRow = 20};
constexpr int LIST_HELP = 220;
constexpr int POST_LIST_HELP = 223;
constexpr int FIGURES_HELP = 170;
constexpr int PREDICTION_HELP = 190;

// The files the command keeps open, and last season once a rating has needed it.
struct BoardFiles {
  explicit BoardFiles(const SeasonLayout& layout) : schedule(openSeason(layout, Season::This)) {}
  SeasonFile schedule;
  std::optional<DataFile> post;
  std::optional<SeasonFile> lastSeason;
};

std::int16_t lineTenths(float spread) {
  return static_cast<std::int16_t>(roundHalfEven(static_cast<double>(spread) * 10.0));
}

// The team's game of the week, searched from the week's own slot (at most the last)
// down; a team without it is left as it is.
void storeTeamLine(SeasonFile& schedule, int team, int week, std::int16_t tenths) {
  int lastSlot = slotsPerTeam(schedule.layout, schedule.season) - 1;
  for (int slot = std::min(week, lastSlot); slot >= 0; --slot) {
    GameRecord game = readSlot(schedule, team, slot);
    if (game.week != week) continue;
    game.homeLine = tenths;
    writeSlot(schedule, team, slot, game);
    return;
  }
}

void storeLine(Context& ctx, BoardFiles& files, const GameEntry& entry, std::int16_t tenths) {
  if (entry.postGame != 0) {
    GameRecord game = readPostGame(ctx.layout, *files.post, entry.postGame);
    game.homeLine = tenths;
    writePostGame(ctx.layout, *files.post, entry.postGame, game);
    return;
  }
  storeTeamLine(files.schedule, entry.homeTeam, ctx.currentWeek, tenths);
  storeTeamLine(files.schedule, entry.awayTeam, ctx.currentWeek, tenths);
}

// The final a game already has: the post-season record, or in a regular week the
// home team's copy unless only the visitors' holds figures. Nothing before then.
std::optional<GameRecord> enteredFinal(const Context& ctx, const BoardFiles& files,
                                       const GameEntry& entry) {
  GameRecord played;
  if (entry.postGame != 0) {
    played = readPostGame(ctx.layout, *files.post, entry.postGame);
  } else {
    auto copy = [&](int team) {
      std::optional<int> slot = findSlot(files.schedule, team, ctx.currentWeek);
      return slot ? readSlot(files.schedule, team, *slot) : GameRecord{};
    };
    played = settlingCopy(copy(entry.homeTeam), copy(entry.awayTeam));
  }
  if (!hasStatistics(played)) return std::nullopt;
  return played;
}

// One game screen; false when Esc in a field ends the command.
bool playGame(Context& ctx, BoardFiles& files, GameEntry& entry) {
  DataFile bets = openBets(ctx.layout);
  GameScreen game = openGameScreen(ctx, entry, betsOfWeek(bets, ctx.currentWeek));
  ctx.helpTopic = FIGURES_HELP;
  if (!enterGameFigures(ctx, game)) {
    closeGameScreen(ctx);
    return false;
  }
  ctx.helpTopic = PREDICTION_HELP;
  game.visitorsText = visitorsText(ctx.teamNames, game.awayTeam, game.spread);
  std::int16_t tenths = lineTenths(game.spread);
  storeLine(ctx, files, entry, tenths);
  game.played = enteredFinal(ctx, files, entry);
  RatingOptions options{ctx.currentWeek, ctx.settings.previousGamesUsed, ctx.lastYearStats,
                        neutralWeek(ctx.shape)};
  MatchupRating rating =
      rateMatchup(files.schedule, files.lastSeason, options, game.homeTeam, game.awayTeam);
  showPrediction(ctx, rating, game);
  takeBets(ctx, bets, game);
  closeGameScreen(ctx);
  entry.homeLine = tenths;
  entry.text = withLineText(entry.text, spreadLineText(game.spread));
  return true;
}

std::vector<GameEntry> weekEntries(Context& ctx, BoardFiles& files) {
  if (roundOf(ctx.shape, ctx.currentWeek) == nullptr)
    return regularWeekEntries(files.schedule, ctx.teamNames, ctx.currentWeek);
  files.post = openPostSeason(ctx.layout);
  return postWeekEntries(ctx.shape, ctx.layout, *files.post, ctx.teamNames, ctx.currentWeek);
}

// The list until a game is chosen; nothing after Esc. An empty list takes Esc only.
std::optional<int> chooseGame(Context& ctx, const std::vector<GameEntry>& entries) {
  PickList list{.items = listTexts(entries), .choice = ctx.remembered.gameBoardEntry};
  placePickList(ctx, list, GAME_LIST);
  for (;;) {
    pollUntilChosen(ctx, list);
    if (list.key == keys::Esc || !entries.empty()) break;
    list.action = PollAction::Poll;
  }
  closePickList(ctx, list);
  if (list.key == keys::Esc) return std::nullopt;
  ctx.remembered.gameBoardEntry = list.choice;
  return list.choice - 1;
}

}  // namespace

void runGameBoard(Context& ctx) {
  BoardFiles files(ctx.layout);
  std::vector<GameEntry> entries = weekEntries(ctx, files);
  bool post = roundOf(ctx.shape, ctx.currentWeek) != nullptr;
  if (post) ctx.helpTopic = POST_LIST_HELP;
  for (;;) {
    if (!post) ctx.helpTopic = LIST_HELP;
    std::optional<int> chosen = chooseGame(ctx, entries);
    if (!chosen) return;
    GameEntry& entry = entries[static_cast<std::size_t>(*chosen)];
    if (!entry.teamsEntered && !enterMatchup(ctx, *files.post, entry, entries)) return;
    if (!playGame(ctx, files, entry)) return;
  }
}

}  // namespace tallyhawk
