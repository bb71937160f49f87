/*
 * Asks for both teams of a post-season game in one window, checks them, and writes them to the
 * record and to the board's own entry. enterMatchup keeps the window open and repeats askTeams
 * while the answer is Again; each attempt repaints both rows, which wipes the refused pair or the
 * error message. Storing comes last, after Y, so Esc in either list leaves the file and the entry
 * as they were.
 */
#include "board/post_matchup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "board/game_texts.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "ui/ask_key.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/pick_list.h"
#include "ui/sound.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr Rect MATCHUP_WINDOW{6, 12, 10, 68};
constexpr int TEXT_COLUMN = 15;
constexpr int TITLE_ROW = 7;
constexpr int TEAMS_ROW = 9;
constexpr int HOME_TEAM_COLUMN = 35;
// Exactly the length of ENTRY_ERROR, and one more than the full row needs: the home team starts 20
// characters in, and its 13-character name and the 18 of the question end at 51. Blanks or the
// error therefore cover everything printed there.
constexpr std::size_t TEAMS_ROW_LENGTH = 52;
constexpr std::string_view TITLE_LEAD = "Please Enter The Teams For The ";
constexpr std::string_view TITLE_END = "...";
// A title may be longer than the window has room for; the file keeps it whole.
constexpr std::size_t TITLE_ROOM = static_cast<std::size_t>(MATCHUP_WINDOW.c2 - TEXT_COLUMN) -
                                   TITLE_LEAD.size() - TITLE_END.size();

constexpr ListPlace TEAM_LIST{.row = 12, .column = 31, .itemWidth = 14, .bottomRow = 22};

constexpr int ENTRY_HELP = 225;
constexpr int ERROR_HELP = 227;
constexpr const char* ENTRY_ERROR = "Team Entry Error!   < Press Any Key To Try Again >  ";
constexpr int ERROR_HIGH_TONE = 750;
constexpr int ERROR_LOW_TONE = 480;
constexpr int ERROR_TONE_TICKS = 2;

void putItem(Context& ctx, const std::string& text, int row, int column) {
  putTextAt(ctx.screen, text, row, column, ctx.colours.item);
}

// A team from the list of all the league's, which opens on team 1; nothing after Esc.
std::optional<int> chooseTeam(Context& ctx) {
  PickList list{.items = {ctx.teamNames.begin(), ctx.teamNames.end()}, .choice = 1};
  placePickList(ctx, list, TEAM_LIST);
  pollUntilChosen(ctx, list);
  // Closed before the key is looked at, so Esc leaves no list on the screen either. Choices count
  // from 1, as team numbers do, and need no shift.
  closePickList(ctx, list);
  if (list.key == keys::Esc) return std::nullopt;
  return list.choice;
}

// The entry being filled is in the list too, but its teams are still 0 while a chosen team is at
// least 1, so it cannot clash with itself.
bool playsThisWeek(const std::vector<GameEntry>& weekEntries, int team) {
  return std::any_of(weekEntries.begin(), weekEntries.end(), [team](const GameEntry& e) {
    return e.awayTeam == team || e.homeTeam == team;
  });
}

void refuseTeams(Context& ctx) {
  putItem(ctx, ENTRY_ERROR, TEAMS_ROW, TEXT_COLUMN);
  tone(ctx, ERROR_HIGH_TONE, ERROR_TONE_TICKS);
  tone(ctx, ERROR_LOW_TONE, ERROR_TONE_TICKS);
  ctx.helpTopic = ERROR_HELP;
  Key key;
  // An empty key means nothing was pressed yet; the message stays up until a key arrives, and the
  // next attempt sets the help topic back.
  do key = pollKey(ctx);
  while (key.empty());
}

void storeTeams(Context& ctx, DataFile& post, GameEntry& game, int away, int home) {
  // The record is read first so that its other fields survive the write; only the teams and the
  // line change.
  GameRecord record = readPostGame(ctx.layout, post, game.postGame);
  record.awayTeam = static_cast<std::int16_t>(away);
  record.homeTeam = static_cast<std::int16_t>(home);
  record.homeLine = NO_LINE;
  writePostGame(ctx.layout, post, game.postGame, record);
  game.awayTeam = away;
  game.homeTeam = home;
  game.homeLine = NO_LINE;
  game.teamsEntered = true;
  // Holds no line text yet. playGame adds it once a spread is confirmed, and withLineText then
  // pads these 31 characters to 32.
  game.text = matchupText(ctx.teamNames, away, home);
}

enum class Answer { Stored, Again, Abandoned };

Answer askTeams(Context& ctx, DataFile& post, GameEntry& game,
                const std::vector<GameEntry>& weekEntries) {
  ctx.helpTopic = ENTRY_HELP;
  // The window leaves 53 columns; the lead takes 31 and the dots 3, so 19 remain for the title.
  // substr takes a shorter title whole.
  std::string title = std::string(TITLE_LEAD) + game.title.substr(0, TITLE_ROOM);
  putItem(ctx, title + std::string(TITLE_END), TITLE_ROW, TEXT_COLUMN);
  putItem(ctx, std::string(TEAMS_ROW_LENGTH, ' '), TEAMS_ROW, TEXT_COLUMN);
  std::optional<int> away = chooseTeam(ctx);
  if (!away) return Answer::Abandoned;
  putItem(ctx, teamName(ctx.teamNames, *away) + "  vs.", TEAMS_ROW, TEXT_COLUMN);
  std::optional<int> home = chooseTeam(ctx);
  if (!home) return Answer::Abandoned;
  putItem(ctx, teamName(ctx.teamNames, *home) + "    Correct? (Y/N)", TEAMS_ROW, HOME_TEAM_COLUMN);
  // The question is already on the row, but an impossible pair is refused before its key is read,
  // so Y cannot store it.
  if (*away == *home || playsThisWeek(weekEntries, *away) || playsThisWeek(weekEntries, *home)) {
    refuseTeams(ctx);
    return Answer::Again;
  }
  if (askKey(ctx, "", YES_NO) != YES) return Answer::Again;
  storeTeams(ctx, post, game, *away, *home);
  return Answer::Stored;
}

}  // namespace

bool enterMatchup(Context& ctx, DataFile& post, GameEntry& game,
                  const std::vector<GameEntry>& weekEntries) {
  openWindow(ctx, MATCHUP_WINDOW);
  Answer answer = Answer::Again;
  while (answer == Answer::Again) answer = askTeams(ctx, post, game, weekEntries);
  closeWindow(ctx, MATCHUP_WINDOW);
  return answer == Answer::Stored;
}

}  // namespace tallyhawk
