/*
 * Formats shared columns as plain text, choosing alignment, wording and capitals from a line or
 * from a game record and the team whose side is shown.
 */
#include "entry/game_columns.h"

#include "season/games.h"
#include "text/number_text.h"
#include "text/text_case.h"

namespace tallyhawk {

std::string rightAligned(const std::string& text, int width) {
  // Compared before subtracting, as unsigned sizes would wrap for a text wider than its field.
  auto shortBy = static_cast<std::size_t>(width) > text.size()
                     ? static_cast<std::size_t>(width) - text.size()
                     : 0;
  return std::string(shortBy, ' ') + text;
}

std::string lineColumn(float line, int width) {
  if (isNoLine(line)) return rightAligned("NL", width);
  // A line of 0 is a real line, an even game, and must stay apart from no line.
  if (line == 0.0f) return rightAligned("Pick", width);
  return rightAligned(plainSingle(line), width);
}

std::string opponentColumn(const TeamNames& names, const GameRecord& game, int team) {
  const std::string& name = teamName(names, opponentOf(game, team));
  return team == game.homeTeam ? name : upperCased(name);
}

}  // namespace tallyhawk
