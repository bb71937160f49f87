/*
 * Plays single tones and numbered effects on the console's speaker. Each note blocks its caller:
 * play starts the frequency, waits out the ticks and turns the speaker off before the next note
 * begins.
 */
#include "ui/sound.h"

#include <array>
#include <vector>

#include "ui/input.h"

namespace tallyhawk {
namespace {

constexpr int LOWEST_FREQUENCY = 37;

// Each effect: the ticks every note lasts, and its notes' frequencies in order.
struct Effect {
  int ticks;
  std::vector<int> frequencies;
};

// The position in this table is the effect's number less one, so a new order would renumber the
// effects.
const std::array<Effect, 10> EFFECTS = {{
    {5, {100}},
    {5, {200}},
    {5, {400}},
    {5, {800}},
    {5, {1600}},
    {1, {659, 523, 659, 523}},
    {1, {300, 350, 400, 450, 500, 550, 600, 650, 700, 750}},
    {1, {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}},
    {1, {200, 400, 800, 1600, 3200, 6400}},
    {1, {220, 330, 440, 660, 880, 1319, 1760}},
}};

void play(Display& display, int frequency, int ticks, bool ring) {
  if (frequency < LOWEST_FREQUENCY) return;
  display.console.speaker(frequency, ring);
  waitTicks(display, ticks);
  display.console.speaker(0, false);
}

}  // namespace

void tone(Display& display, int frequency, int ticks) {
  play(display, frequency, ticks, true);
}

void soundEffect(Display& display, int n) {
  if (n < 1 || n > static_cast<int>(EFFECTS.size())) return;
  const Effect& effect = EFFECTS[static_cast<std::size_t>(n - 1)];
  // One silent tick comes before the first note, so effect 1 takes 1 + 5 = 6 ticks.
  waitTicks(display, 1);
  bool first = true;  // one bell for the whole effect
  for (int frequency : effect.frequencies) {
    play(display, frequency, effect.ticks, first);
    first = false;
  }
}

}  // namespace tallyhawk
