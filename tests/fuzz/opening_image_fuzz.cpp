// ZEB-OPN.DAT as any bytes, through loadScreenImage: after the 7-byte header each
// pair of bytes is one cell, at most the 80x25 of the screen, and the cells the file
// does not reach keep what the screen held.
#include "app/opening_screen.h"
#include "fuzz/fuzz_support.h"
#include "season/file_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(OPENING_IMAGE_FILE, input);
  const Cell untouched{0xAB, 0xCD};
  Screen screen;
  screen.cells.fill(untouched);
  promise(loadScreenImage(screen, OPENING_IMAGE_FILE), "a file that opens is shown");
  long pairs = (static_cast<long>(size) - OPENING_IMAGE_HEADER) / 2;
  std::size_t shown =
      static_cast<std::size_t>(std::clamp<long>(pairs, 0, SCREEN_ROWS * SCREEN_COLS));
  for (std::size_t i = 0; i < screen.cells.size(); ++i) {
    Cell expected = untouched;
    if (i < shown)
      expected = {data[OPENING_IMAGE_HEADER + 2 * i], data[OPENING_IMAGE_HEADER + 2 * i + 1]};
    promise(screen.cells[i] == expected, "a cell is its two bytes after the header");
  }
  promise(screen.offScreen == Cell{}, "nothing is written off the screen");
  return 0;
}
