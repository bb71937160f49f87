/*
 * Lays out season data that has already been read as byte images with fields at fixed offsets.
 * Each builder makes a zeroed buffer that reaches to the end of its last record, then puts
 * numbers, padded text and encoded games at the offsets the layout functions give. Both seasons
 * share putDates and putTeamBlocks; the latter also checks that the games fill the team blocks
 * exactly and throws a SourceError if not, to which the caller adds the source's name.
 */
#include "season_images.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "source_text.h"

namespace tallyhawk::sample {
namespace {

// Ends with the last slot of the last team: teams count from 1, slots from 0.
long seasonFileSize(Season season) {
  return slotOffset(season, TEAM_COUNT, SLOTS_PER_TEAM - 1) + GAME_RECORD_SIZE;
}

// Pads with blanks and adds no closing null; text longer than the width is cut without a word, so
// the readers check lengths beforehand.
void putText(Bytes& bytes, long offset, const std::string& text, std::size_t width) {
  std::string padded = text;
  padded.resize(width, ' ');
  std::memcpy(bytes.data() + offset, padded.data(), width);
}

void putDates(Bytes& bytes, Season season, const std::vector<std::int32_t>& dates) {
  for (std::size_t w = 0; w < dates.size(); ++w) {
    // The first date is week 1's. It is stored as digits, and the reader's lower bound keeps it at
    // six of them.
    putText(bytes, weekDateOffset(season, static_cast<int>(w) + 1), std::to_string(dates[w]),
            DATE_TEXT_SIZE);
  }
}

// Each game goes into the blocks of both its teams, each block in week order.
void putTeamBlocks(Bytes& bytes, Season season, std::vector<GameRecord> games) {
  // Slots are handed out in the order the games come, so this sort is what puts each block in week
  // order. It works on a copy, and the caller's list keeps its order.
  std::stable_sort(games.begin(), games.end(),
                   [](const GameRecord& a, const GameRecord& b) { return a.week < b.week; });
  std::array<int, TEAM_COUNT> slotsUsed{};
  std::set<std::pair<int, int>> teamWeeks;
  for (const GameRecord& game : games) {
    // Tested first, since such a game would otherwise be reported as a team playing twice in the
    // week.
    if (game.awayTeam == game.homeTeam) {
      throw SourceError("week " + std::to_string(game.week) + ": a team cannot play itself");
    }
    GameBytes record = encodeGame(game);
    for (int team : {game.awayTeam, game.homeTeam}) {
      if (!teamWeeks.insert({team, game.week}).second) {
        throw SourceError("team " + std::to_string(team) + " plays twice in week " +
                          std::to_string(game.week));
      }
      // A reference, so the slot++ below also moves the team's count on for its next game.
      int& slot = slotsUsed[static_cast<std::size_t>(team - 1)];
      // Checked before the copy, which would otherwise write past the team's 16 slots.
      if (slot == SLOTS_PER_TEAM) {
        throw SourceError("team " + std::to_string(team) + " has more than 16 games");
      }
      std::memcpy(bytes.data() + slotOffset(season, team, slot++), record.data(), record.size());
    }
  }
  // Together with the check above this demands exactly 16 games a team, which for 28 teams means
  // 224 games in the list.
  for (int team = 1; team <= TEAM_COUNT; ++team) {
    if (slotsUsed[static_cast<std::size_t>(team - 1)] != SLOTS_PER_TEAM) {
      throw SourceError("team " + std::to_string(team) + " has fewer than 16 games");
    }
  }
}

}  // namespace

Bytes teamsImage(const League& league) {
  Bytes bytes(static_cast<std::size_t>(teamNameOffset(TEAM_COUNT) + TEAM_NAME_SIZE), 0);
  for (const TeamEntry& team : league) {
    putInt16(bytes.data() + divisionOffset(team.number), static_cast<std::int16_t>(team.division));
    putText(bytes, teamNameOffset(team.number), team.name, TEAM_NAME_SIZE);
  }
  return bytes;
}

Bytes thisSeasonImage(const League& league, const std::vector<Fixture>& fixtures,
                      const std::vector<std::int32_t>& weekDates) {
  Bytes bytes(static_cast<std::size_t>(seasonFileSize(Season::This)), 0);
  for (const TeamEntry& team : league) {
    putInt16(bytes.data() + homeFieldOffset(team.number),
             static_cast<std::int16_t>(team.homeField));
  }
  putDates(bytes, Season::This, weekDates);
  std::vector<GameRecord> games;
  for (const Fixture& fixture : fixtures) {
    GameRecord game;
    game.week = static_cast<std::int16_t>(fixture.week);
    game.awayTeam = static_cast<std::int16_t>(fixture.away);
    game.homeTeam = static_cast<std::int16_t>(fixture.home);
    // Marks a game that has no line yet; the fields not set here keep the defaults of GameRecord.
    game.homeLine = NO_LINE;
    games.push_back(game);
  }
  putTeamBlocks(bytes, Season::This, games);
  return bytes;
}

Bytes lastSeasonImage(const std::vector<GameRecord>& games,
                      const std::vector<std::int32_t>& weekDates) {
  Bytes bytes(static_cast<std::size_t>(seasonFileSize(Season::Last)), 0);
  putDates(bytes, Season::Last, weekDates);
  putTeamBlocks(bytes, Season::Last, games);
  return bytes;
}

Bytes postSeasonImage(const std::vector<std::string>& titles) {
  // Reaches past the titles to the end of the last post-season game, though the game records
  // themselves stay zero.
  Bytes bytes(static_cast<std::size_t>(postGameOffset(POST_GAME_COUNT) + GAME_RECORD_SIZE), 0);
  for (std::size_t g = 0; g < titles.size(); ++g) {
    putText(bytes, postTitleOffset(static_cast<int>(g) + 1), titles[g], POST_TITLE_SIZE);
  }
  return bytes;
}

}  // namespace tallyhawk::sample
