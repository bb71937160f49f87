// The edges of the files a season folder may hold, each with the outcome the user
// sees: start-up goes on and the damage stays where it is.
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "app/exit_system.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "entry/data_entry.h"
#include "entry/database_view.h"
#include "entry/team_schedule_view.h"
#include "entry/turnover_standings.h"
#include "season/byte_order.h"
#include "season/file_layout.h"
#include "support/folder_season.h"
#include "support/season_fixture.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

using testing::SeasonFolder;
using testing::TestRun;

const std::string NO_HELP = " No Help Is Available For This Screen.";

// The closes of one file's descriptors as the kernel reports them: each of a
// descriptor opened for writing or of one opened for reading only, whoever the
// user (root included) and whatever the file's permissions.
class CloseWatch {
 public:
  struct Closes {
    int readOnly = 0;
    int writable = 0;
  };

  explicit CloseWatch(const std::filesystem::path& file) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ < 0 || inotify_add_watch(fd_, file.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0)
      throw std::runtime_error("cannot watch " + file.string());
  }
  ~CloseWatch() { ::close(fd_); }
  CloseWatch(const CloseWatch&) = delete;
  CloseWatch& operator=(const CloseWatch&) = delete;

  // The closes since the last call; the kernel merges repeats, so a count is at
  // least 1 where there were any.
  Closes take() {
    Closes closes;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_CLOSE_WRITE) != 0) ++closes.writable;
        if ((event->mask & IN_CLOSE_NOWRITE) != 0) ++closes.readOnly;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return closes;
  }

 private:
  int fd_;
};

std::vector<std::uint8_t> indexOf(std::int32_t offset, std::int16_t topic) {
  HelpIndexBytes entry = encodeHelpIndexEntry({offset, topic});
  return {entry.begin(), entry.end()};
}

TEST(Edges, DamagedHelpFilesStartAndF1SaysThereIsNoHelp) {
  struct Case {
    const char* name;
    std::function<void(SeasonFolder&)> damage;
  };
  const std::vector<Case> cases = {
      {"an empty ZEB.IDX", [](SeasonFolder& f) { f.writeFile(HELP_INDEX_FILE, {}); }},
      {"a ZEB.IDX shorter than an entry",
       [](SeasonFolder& f) {
         f.writeFile(HELP_INDEX_FILE, {0, 0, 0, 0, 10});
       }},
      {"an empty ZEB.TXT", [](SeasonFolder& f) { f.writeFile(HELP_TEXT_FILE, {}); }},
      {"a ZEB.TXT cut before the topic",
       [](SeasonFolder& f) { f.writeFile(HELP_INDEX_FILE, indexOf(5000, 10)); }},
      {"a negative offset", [](SeasonFolder& f) { f.writeFile(HELP_INDEX_FILE, indexOf(-6, 10)); }},
  };
  for (const Case& c : cases) {
    SeasonFolder folder;
    folder.writeMinimalSeason();
    c.damage(folder);
    TestRun run;
    run.console.key(keys::F1);  // at the opening box, help on topic 10
    ASSERT_TRUE(run.runUntilWaiting([&] { startUp(run.ctx, {}); })) << c.name;
    EXPECT_EQ(run.row(11, 11, 38), NO_HELP) << c.name;
    EXPECT_EQ(run.row(12, 11, 20), std::string(20, ' ')) << c.name << ": one line only";
  }
}

TEST(Edges, AHugeHelpIndexIsReadUpToItsBound) {
  SeasonFolder folder;
  folder.writeMinimalSeason();
  std::vector<std::uint8_t> index = indexOf(0, 10);
  index.resize(static_cast<std::size_t>(HELP_INDEX_MOST_ENTRIES + 1000) * HELP_INDEX_ENTRY_SIZE);
  folder.writeFile(HELP_INDEX_FILE, index);
  TestRun run;
  run.console.key(keys::F1);
  ASSERT_TRUE(run.runUntilWaiting([&] { startUp(run.ctx, {}); }));
  EXPECT_EQ(run.ctx.helpIndex.size(), static_cast<std::size_t>(HELP_INDEX_MOST_ENTRIES));
  EXPECT_EQ(run.row(10, 11, 10), "Line three") << "the topic in the first entry still shows";
}

// The stored rate, what the settings hold after start-up and what the exit writes.
TEST(Edges, TheStoredVigorishRateIsKeptFromZeroToAHundred) {
  struct Case {
    std::int16_t stored, kept;
  };
  for (Case c : {Case{45, 45}, Case{0, 0}, Case{100, 100}, Case{101, 100}, Case{-5, 100}}) {
    SeasonFolder folder;
    folder.writeMinimalSeason();
    std::vector<std::uint8_t> config = {3, 0, 0, 0, 0xFF, 0xFF, 11, 0, 0, 0};
    putInt16(config.data() + 2, c.stored);
    folder.writeFile(CONFIG_FILE, config);
    TestRun run;
    run.console.keys("x");
    startUp(run.ctx, {});
    EXPECT_EQ(run.ctx.settings.autoVigRate, c.kept) << c.stored;
    EXPECT_THROW(exitSystem(run.ctx), ProgramExit);
    EXPECT_EQ(getInt16(folder.readFile(CONFIG_FILE).data() + 2), c.kept) << c.stored;
  }
}

// The schedule made read-only; start-up and the views that read it open it for
// reading only, which the kernel tells apart for root as well.
TEST(Edges, AScheduleThatCannotBeWrittenStillStartsAndShowsItsViews) {
  SeasonFolder folder;
  folder.writeMinimalSeason(940904);
  std::filesystem::path schedule = folder.path() / SCHEDULE_FILE;
  std::filesystem::permissions(schedule, std::filesystem::perms::owner_read);
  struct View {
    const char* name;
    std::function<void(Context&)> command;
    int enters;  // to the screen that reads the schedule
  };
  for (const View& v :
       {View{"missing data", [](Context& ctx) { missingDataCommand(ctx); }, 0},
        View{"team schedules", teamSchedulesCommand, 2}, View{"turnovers", turnoversCommand, 1},
        View{"database", viewDatabaseCommand, 1}}) {
    CloseWatch watch(schedule);
    TestRun run;
    run.console.keys("x");
    startUp(run.ctx, {});
    EXPECT_EQ(testing::sixDigitWeekDate(run.ctx, 5), 941002);
    CloseWatch::Closes startUpCloses = watch.take();
    EXPECT_GE(startUpCloses.readOnly, 1) << "start-up reads the schedule";
    EXPECT_EQ(startUpCloses.writable, 0) << "start-up";
    for (int i = 0; i < v.enters; ++i) run.console.key(keys::Enter);
    EXPECT_NO_THROW(run.runUntilWaiting([&] { v.command(run.ctx); })) << v.name;
    CloseWatch::Closes viewCloses = watch.take();
    EXPECT_GE(viewCloses.readOnly, 1) << v.name << " reads the schedule";
    EXPECT_EQ(viewCloses.writable, 0) << v.name;
  }
}

}  // namespace
}  // namespace tallyhawk
