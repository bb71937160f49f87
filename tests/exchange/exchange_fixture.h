// The season the import and export tests work on: a copy of the 1994 sample in a
// temporary folder (the current directory), its shape read as start-up reads it, and
// helpers to write bets and picks, to import a text and to take the folder's bytes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "exchange/import_season.h"
#include "season/records.h"
#include "season/shape_file.h"
#include "support/season_fixture.h"

namespace tallyhawk::testing {

using FolderBytes = std::map<std::string, std::vector<std::uint8_t>>;

struct SampleSeason {
  SeasonFolder folder;
  FolderShape shape;

  SampleSeason();
  ImportOutcome import(const std::string& text);
  void writeBets(const std::vector<BetRecord>& bets);
  void writePicks(const std::vector<PickRecord>& picks);
  std::vector<BetRecord> bets() const;
  std::vector<PickRecord> picks() const;
  GameRecord slot(int team, int slot) const;
  GameRecord postGame(int game) const;
  // Every file of the folder, by name.
  FolderBytes bytes() const;
  void restore(const FolderBytes& files);
};

std::vector<std::string> errorTexts(const CsvErrors& errors);

// A bet as (week, kind, betTeam, otherTeam, sideFlag, lineTenths, amount, vigTenths), open.
BetRecord openBet(int week, int kind, int team, int other, int sideFlag, int lineTenths,
                  int amount = 100, int vigTenths = 100);
// A pick as (week, pickKind, pickTeam, otherTeam, lineTenths), not yet settled.
PickRecord openPick(int week, int kind, int team, int other, int lineTenths);

}  // namespace tallyhawk::testing
