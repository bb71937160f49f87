// Bets and picks files that cannot be written: every report still shows them, and
// only a deletion, the one thing a report writes, is refused, with a message.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/report_fixture.h"
#include "reports/run_report.h"
#include "season/data_file.h"
#include "season/file_layout.h"
#include "support/test_run.h"
#include "support/without_root.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

struct ReadOnlyFilesTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::ReportSeason season{ctx};

  void SetUp() override {
    season.writeBets(testing::fixtureBets());
    season.writePicks(testing::fixturePicks());
    for (const char* file : {BETS_FILE, PICKS_FILE}) {
      fs::permissions(season.folder.path() / file,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
  }
  // Runs the report over the keys; its report is empty when it was left waiting.
  static std::string view(testing::TestRun& on, ReportKind kind, const std::vector<Key>& keys) {
    for (Key k : keys) on.console.key(k);
    try {
      if (!on.runUntilWaiting([&] { runReport(on.ctx, ReportMode::View, kind); }))
        return "the report returned";
    } catch (const DataFileError& error) {
      return std::string("the system ended: ") + error.what();
    }
    return "";
  }
  static std::string expect(const std::string& what, const std::string& got,
                            const std::string& wanted) {
    return got == wanted ? "" : what + ": '" + got + "', not '" + wanted + "'\n";
  }
};

TEST_F(ReadOnlyFilesTest, EveryReportIsShown) {
  struct Case {
    ReportKind kind;
    int row, column;
    std::string shown;
  };
  const Case cases[] = {
      {ReportKind::Bets, 13, 6, "Amount"},
      {ReportKind::Picks, 15, 17, "ALDER OWLS"},
      {ReportKind::YtdBets, 13, 14, "Team     1,110.00      250.00       25.00     +$835.00"},
  };
  for (const Case& c : cases) {
    std::string report = testing::runWithoutRoot(season.folder.path(), [&] {
      std::string problem = view(run, c.kind, {});
      if (!problem.empty()) return problem;
      return expect("the report", run.row(c.row, c.column, static_cast<int>(c.shown.size())),
                    c.shown);
    });
    EXPECT_EQ(report, "") << static_cast<int>(c.kind);
  }
}

TEST_F(ReadOnlyFilesTest, ADeletionIsRefusedWithAMessageAndTheBetStays) {
  std::vector<std::uint8_t> before = season.betBytes();
  const std::vector<Key> deletion = {keys::Down, keys::Down,  keys::Down,
                                     keys::Down, keys::Enter, Key::character('y')};
  const std::string refusal = "Bet Not Deleted:  File < BETS94P.DAT > Cannot Be Opened: ";
  std::string report = testing::runWithoutRoot(season.folder.path(), [&] {
    std::string problem = view(run, ReportKind::Bets, deletion);
    std::string box = run.row(17, 1, 80);
    std::size_t at = box.find("Bet Not");
    problem += expect("the message", at == std::string::npos ? box : box.substr(at, refusal.size()),
                      refusal);

    testing::TestRun answered, untouched;
    season.prepare(answered.ctx);
    season.prepare(untouched.ctx);
    std::vector<Key> keys = deletion;
    keys.push_back(Key::character('x'));
    problem += view(answered, ReportKind::Bets, keys);
    problem += view(untouched, ReportKind::Bets, {keys::Down, keys::Down, keys::Down, keys::Down});
    if (!(answered.console.shown().cells == untouched.console.shown().cells))
      problem += "after a key, the view is not as before the question\n";
    return problem;
  });
  EXPECT_EQ(report, "");
  EXPECT_EQ(season.betBytes(), before);
}

}  // namespace
}  // namespace tallyhawk
