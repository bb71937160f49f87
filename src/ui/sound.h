// The speaker: tones of a frequency and a duration in timer ticks, and the ten
// short sound effects. A terminal can only ring its bell, so it rings once per
// tone and once per sound effect; the durations are kept either way.
#pragma once

#include "ui/display.h"

namespace tallyhawk {

// Below 37 Hz nothing sounds and nothing waits.
void tone(Display& display, int frequency, int ticks);
// Effects 1-10; any other number does nothing.
void soundEffect(Display& display, int n);

}  // namespace tallyhawk
