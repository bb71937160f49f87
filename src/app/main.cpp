// Tallyhawk's entry point: the command line first (help, version, a usage error and
// the sample copy end here without touching the terminal), then the check that there
// is a terminal it can use (a refusal leaves it untouched), the season's lock, the
// terminal console, the run, and the way out. Every way out restores the terminal
// before a message goes to standard error.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launch.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "season/data_file.h"
#include "session/context.h"
#include "ui/console/terminal_check.h"
#include "ui/console/terminal_console.h"
#include "ui/console/terminal_signals.h"

namespace {

std::vector<std::string> argumentWords(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// NO_COLOR counts when it is set and not empty.
bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

int endWith(std::unique_ptr<tallyhawk::Console>& console, int status, const std::string& message) {
  console.reset();  // restores the terminal
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  return status;
}

// An error that a signal to end brought about (an open() it interrupted) ends as that
// signal does.
int endWithError(std::unique_ptr<tallyhawk::Console>& console, const std::string& message) {
  if (int sig = tallyhawk::endingSignal(); sig != 0) return endWith(console, 128 + sig, "");
  return endWith(console, 1, message);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tallyhawk;
  fileSizeLimitAsError();
  Invocation invocation = parseInvocation(argumentWords(argc, argv), noColourWanted());
  if (std::optional<int> status = launchWithoutTerminal(invocation)) return *status;

  std::unique_ptr<Console> console;
  if (std::optional<std::string> problem = terminalProblem()) {
    return endWith(console, STATUS_PROBLEM, "ERROR:  " + *problem);
  }
  SeasonLock lock;  // held until the program ends
  if (std::optional<int> status = claimSeasonFolder(lock)) return *status;
  console = makeTerminalConsole(invocation.switches.monochromeDisplay);
  try {
    Context ctx(*console);
    runTallyhawk(ctx, invocation.switches);
  } catch (const ProgramExit& exit) {
    return endWith(console, exit.status, exit.message);
  } catch (const DataFileError& error) {
    return endWithError(console, std::string("ERROR:  ") + error.what());
  } catch (const ConsoleSignal& signal) {
    return endWith(console, 128 + signal.signal, "");
  } catch (const std::exception& error) {
    return endWithError(console, std::string("ERROR:  ") + error.what());
  }
  return endWith(console, 0, "");
}
