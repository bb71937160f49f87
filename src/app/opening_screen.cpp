/*
 * Builds the opening picture in the context's screen: stored cells first, then the scheme's
 * colours over the work area and banner. The painting is separate so that the menu can repeat it
 * after a colour change without loading the image again.
 */
#include "app/opening_screen.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "season/data_file.h"
#include "season/file_layout.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr int WORK_AREA_TOP = 6;
constexpr int WORK_AREA_BOTTOM = 23;
constexpr int BANNER_ROW = 25;

}  // namespace

bool loadScreenImage(Screen& screen, const std::string& fileName) {
  std::optional<DataFile> file = DataFile::openIfPresent(fileName);
  if (!file) return false;
  long available = file->length() - OPENING_IMAGE_HEADER;
  // A full image has 4000 bytes after the header, giving 2000 cells. Longer files are cut there,
  // and an odd last byte is dropped: 3 bytes give 1 cell.
  long cells = std::min<long>(available / 2, SCREEN_ROWS * SCREEN_COLS);
  // A file with no complete cell still counts as opened, so the answer is true although the screen
  // is unchanged.
  if (cells <= 0) return true;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(cells * 2));
  file->read(OPENING_IMAGE_HEADER, bytes);
  for (long i = 0; i < cells; ++i) {
    screen.cells[static_cast<std::size_t>(i)] = {bytes[static_cast<std::size_t>(2 * i)],
                                                 bytes[static_cast<std::size_t>(2 * i + 1)]};
  }
  return true;
}

void drawOpeningScreen(Context& ctx) {
  // The result is not needed: without the image the two areas are still painted.
  loadScreenImage(ctx.screen, OPENING_IMAGE_FILE);
  paintWorkAreaAndBanner(ctx);
}

void paintWorkAreaAndBanner(Context& ctx) {
  paintRect(ctx.screen, {WORK_AREA_TOP, 1, WORK_AREA_BOTTOM, SCREEN_COLS}, ctx.colours.workArea);
  paintRect(ctx.screen, {BANNER_ROW, 1, BANNER_ROW, SCREEN_COLS}, ctx.colours.bar);
}

}  // namespace tallyhawk
