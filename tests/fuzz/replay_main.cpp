// Replays committed inputs through one fuzz target without libFuzzer, so the
// ordinary build and its sanitizers run every seed and every kept crash:
//   fuzz_replay_NAME SEEDS [REGRESSIONS ...]
// The seed folder must hold at least one input; a regression folder may be absent.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') {
      inputs.push_back(fs::absolute(entry.path()));  // the targets change directory
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

void replay(const fs::path& input) {
  std::ifstream in(input, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  std::printf("%s (%zu bytes)\n", input.string().c_str(), bytes.size());
  std::fflush(stdout);  // the name stands before whatever a failure prints
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEEDS [REGRESSIONS ...]\n", argv[0]);
    return 2;
  }
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<fs::path> inputs = inputsIn(argv[i]);
    if (i == 1 && inputs.empty()) {
      std::fprintf(stderr, "no seeds in %s\n", argv[1]);
      return 1;
    }
    for (const fs::path& input : inputs) replay(input);
    count += inputs.size();
  }
  std::printf("replayed %zu inputs\n", count);
  return 0;
}
