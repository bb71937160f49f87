#include "ui/sound.h"

#include <array>
#include <vector>

#include "ui/input.h"

namespace tallyhawk {
namespace {

constexpr int LOWEST_FREQUENCY = 37;

struct Note {
  int frequency;
  int ticks;
};

std::vector<Note> notesAll(std::initializer_list<int> frequencies, int ticks) {
  std::vector<Note> notes;
  for (int f : frequencies) notes.push_back({f, ticks});
  return notes;
}

std::vector<Note> effectNotes(int n) {
  switch (n) {
    case 1: return {{100, 5}};
    case 2: return {{200, 5}};
    case 3: return {{400, 5}};
    case 4: return {{800, 5}};
    case 5: return {{1600, 5}};
    case 6: return notesAll({659, 523, 659, 523}, 1);
    case 7: return notesAll({300, 350, 400, 450, 500, 550, 600, 650, 700, 750}, 1);
    case 8: return notesAll({1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}, 1);
    case 9: return notesAll({200, 400, 800, 1600, 3200, 6400}, 1);
    case 10: return notesAll({220, 330, 440, 660, 880, 1319, 1760}, 1);
    default: return {};
  }
}

void play(Context& ctx, int frequency, int ticks, bool ring) {
  if (frequency < LOWEST_FREQUENCY) return;
  ctx.console.speaker(frequency, ring);
  waitTicks(ctx, ticks);
  ctx.console.speaker(0, false);
}

}  // namespace

void tone(Context& ctx, int frequency, int ticks) { play(ctx, frequency, ticks, true); }

void soundEffect(Context& ctx, int n) {
  std::vector<Note> notes = effectNotes(n);
  if (notes.empty()) return;
  waitTicks(ctx, 1);
  bool first = true;
  for (Note note : notes) {
    play(ctx, note.frequency, note.ticks, first);
    first = false;
  }
}

}  // namespace tallyhawk
