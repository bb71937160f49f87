/*
 * Checks the clock, the sounds and the waiting for input against a scripted console that records
 * tones, bells, ticks and the kind of each wait. The parts meet in the wait limit: a running clock
 * asks for a wake-up each second, held ticks ask for one each tick, and with neither a read waits
 * for input alone. Time passes only as the test sets the time of day or waits ticks.
 */
#include <gtest/gtest.h>

#include "support/test_run.h"
#include "ui/cells.h"
#include "ui/clock.h"
#include "ui/input.h"
#include "ui/sound.h"

namespace tallyhawk {
namespace {

TEST(Clock, TextIsTwelveHourWithAmPm) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Both ends of each half day: 0 and 43200 must show hour 12, not 0, and 43199 is 11 * 3600 + 59
  // * 60 + 59, the last second before noon.
  for (Case c : {Case{0, "12:00:00 am"}, Case{43199, "11:59:59 am"}, Case{43200, "12:00:00 pm"},
                 Case{13 * 3600 + 5 * 60 + 9, "01:05:09 pm"}, Case{86399, "11:59:59 pm"}}) {
    EXPECT_EQ(clockText(c.seconds), c.text);
  }
}

TEST(Clock, ShowsOneSecondAheadAndFollowsTheTimeOfDay) {
  testing::TestRun run;
  run.console.timeOfDay = 11 * 3600 + 59 * 60 + 59;
  clockStart(run.ctx, 24, 70, 0x0B);
  EXPECT_EQ(readScreenText(run.ctx.screen, 24, 70, 11), "12:00:00 pm");
  // One second ahead of 23:59:59 would be 86400, a full day, so the text has to wrap to midnight.
  run.console.timeOfDay = 23 * 3600 + 59 * 60 + 59;
  // The wait gives the running clock its chance to redraw; setting the time alone does not touch
  // the screen.
  waitTicks(run.ctx, 1);
  EXPECT_EQ(run.row(24, 70, 11), "12:00:00 am");
  clockStop(run.ctx);
  run.console.timeOfDay = 3600;
  waitTicks(run.ctx, 1);
  EXPECT_EQ(run.row(24, 70, 11), "12:00:00 am") << "a stopped clock keeps its last value";
  EXPECT_EQ(run.console.attrAt(24, 70), 0x0B);
}

TEST(Sound, EffectsAndTonesKeepTheirDurationsAndRingOnce) {
  testing::TestRun run;
  soundEffect(run.ctx, 0);
  soundEffect(run.ctx, 11);
  tone(run.ctx, 30, 5);
  EXPECT_EQ(run.console.ticks, 0u) << "no sound, no wait";
  EXPECT_TRUE(run.console.tones.empty());

  soundEffect(run.ctx, 6);
  ASSERT_EQ(run.console.tones.size(), 4u);
  EXPECT_EQ(run.console.tones[0], (ToneRecord{659, 1, true}));
  EXPECT_EQ(run.console.tones[3], (ToneRecord{523, 4, false}));
  EXPECT_EQ(run.console.bells, 1) << "one bell for the whole effect";
  EXPECT_EQ(run.console.ticks, 5u);

  // Effect 6 took five ticks, so two more make seven, and a tone on its own rings its own bell.
  tone(run.ctx, 750, 2);
  EXPECT_EQ(run.console.bells, 2);
  EXPECT_EQ(run.console.ticks, 7u);
}

TEST(Input, WaitForKeyOrClickEndsOnAKeyOrAButtonButNotOnAGlobalKey) {
  testing::TestRun run;
  // The handler swallows F1 by turning it into None, which the wait must not take for a key.
  run.ctx.globalKeys = [](Key& key) {
    if (key == keys::F1) key = keys::None;
  };
  run.console.key(keys::F1).pause(3).keys("x").keys("y");
  waitForKeyOrClick(run.ctx);
  // The one entry left is y: the wait stops at x and reads no further.
  EXPECT_EQ(run.console.scriptLeft(), 1u) << "F1 and the pauses kept it waiting; x ended it";

  testing::TestRun clicked;
  clicked.ctx.mousePresent = true;
  clicked.console.mousePress(5, 5);
  EXPECT_FALSE(clicked.runUntilWaiting([&] { waitForKeyOrClick(clicked.ctx); }));
}

TEST(Input, AReadWaitsForInputTheClocksNextSecondOrWhileTicksAreHeldTheNextTick) {
  struct Case {
    const char* what;
    bool clock;
    int holders;
    WaitLimit limit;
  };
  // Held ticks outrank the clock, since a tick is the shorter wait; the last case has both armed.
  for (Case c : {Case{"nothing armed", false, 0, WaitLimit::Input},
                 {"the clock running", true, 0, WaitLimit::NextSecond},
                 {"ticks held", false, 1, WaitLimit::NextTick},
                 {"ticks held twice over", false, 2, WaitLimit::NextTick},
                 {"both", true, 1, WaitLimit::NextTick}}) {
    testing::TestRun run;
    if (c.clock) clockStart(run.ctx, 24, 70, 0x0B);
    // Holders are told apart by address, so two elements count as two holders and their values
    // play no part.
    int holders[2];
    for (int h = 0; h < c.holders; ++h) holdTicks(run.ctx, &holders[h]);
    run.console.pause();
    readKey(run.ctx);
    // Stops here when nothing was recorded, so that waits[0] is not read from an empty list.
    ASSERT_EQ(run.console.waits.size(), 1u) << c.what;
    EXPECT_EQ(run.console.waits[0], c.limit) << c.what;
  }
}

TEST(Input, TicksAreHeldUntilTheirLastHolderLetsGo) {
  testing::TestRun run;
  int first = 0, second = 0;
  holdTicks(run.ctx, &first);
  // Holding again with the same address adds nothing, so the single release of it below is enough.
  holdTicks(run.ctx, &first);
  holdTicks(run.ctx, &second);
  releaseTicks(run.ctx, &first);
  EXPECT_EQ(waitLimit(run.ctx), WaitLimit::NextTick) << "the second still holds";
  releaseTicks(run.ctx, &second);
  EXPECT_EQ(waitLimit(run.ctx), WaitLimit::Input) << "one release undoes two holds";
  // Letting go a holder that has already let go changes nothing.
  releaseTicks(run.ctx, &second);
  EXPECT_EQ(waitLimit(run.ctx), WaitLimit::Input);

  clockStart(run.ctx, 24, 70, 0x0B);
  EXPECT_EQ(waitLimit(run.ctx), WaitLimit::NextSecond);
  clockStop(run.ctx);
  EXPECT_EQ(waitLimit(run.ctx), WaitLimit::Input) << "a stopped clock needs no wake-ups";
}

}  // namespace
}  // namespace tallyhawk
