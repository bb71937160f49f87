#include "ui/console/terminal_signals.h"

#include <signal.h>

#include <array>
#include <cstddef>

namespace tallyhawk {
namespace {

constexpr std::array<int, 5> CAUGHT = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCONT};

volatile sig_atomic_t endingSignalSeen = 0;
volatile sig_atomic_t continuedSeen = 0;
bool installed = false;
std::array<struct sigaction, CAUGHT.size()> previous{};

void noteSignal(int sig) {
  if (sig == SIGCONT) {
    continuedSeen = 1;
  } else {
    endingSignalSeen = sig;
  }
}

}  // namespace

void catchTerminalSignals() {
  if (installed) return;
  struct sigaction note {};
  note.sa_handler = noteSignal;
  sigemptyset(&note.sa_mask);
  note.sa_flags = 0;  // no SA_RESTART: a wait for input returns at once
  for (std::size_t i = 0; i < CAUGHT.size(); ++i) sigaction(CAUGHT[i], &note, &previous[i]);
  installed = true;
}

void releaseTerminalSignals() {
  if (!installed) return;
  for (std::size_t i = 0; i < CAUGHT.size(); ++i) sigaction(CAUGHT[i], &previous[i], nullptr);
  installed = false;
}

int endingSignal() {
  return endingSignalSeen;
}

bool takeContinued() {
  bool seen = continuedSeen != 0;
  continuedSeen = 0;
  return seen;
}

}  // namespace tallyhawk
