// Tallyhawk's entry point: the terminal console, the run, and the way out. Every way
// out restores the terminal before a message goes to standard error.
#include <cstdio>
#include <memory>
#include <string>

#include "app/program_exit.h"
#include "app/startup.h"
#include "season/data_file.h"
#include "session/context.h"
#include "ui/console/terminal_console.h"

namespace {

std::string commandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) text += std::string(argv[i]) + " ";
  return text;
}

int endWith(std::unique_ptr<tallyhawk::Console>& console, int status, const std::string& message) {
  console.reset();  // restores the terminal
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tallyhawk;
  std::unique_ptr<Console> console = makeTerminalConsole();
  try {
    Context ctx(*console);
    runTallyhawk(ctx, parseCommandLine(commandLineText(argc, argv)));
  } catch (const ProgramExit& exit) {
    return endWith(console, exit.status, exit.message);
  } catch (const DataFileError& error) {
    return endWith(console, 1, std::string("ERROR:  ") + error.what());
  } catch (const ConsoleSignal& signal) {
    return endWith(console, 128 + signal.signal, "");
  } catch (const std::exception& error) {
    return endWith(console, 1, std::string("ERROR:  ") + error.what());
  }
  return endWith(console, 0, "");
}
