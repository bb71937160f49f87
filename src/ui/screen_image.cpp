/*
 * Fills the screen's cells in order from a file of character and attribute pairs, and leaves the
 * cells beyond the file's data as they were.
 */
#include "ui/screen_image.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "season/data_file.h"
#include "season/file_layout.h"

namespace tallyhawk {

bool loadScreenImage(Screen& screen, const std::string& fileName) {
  std::optional<DataFile> file = DataFile::openIfPresent(fileName);
  if (!file) return false;
  long available = file->length() - OPENING_IMAGE_HEADER;
  // The division drops an odd last byte: 5 bytes after the header give 2 cells.
  long cells = std::min<long>(available / 2, SCREEN_ROWS * SCREEN_COLS);
  if (cells <= 0) return true;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(cells * 2));
  file->read(OPENING_IMAGE_HEADER, bytes);
  for (long i = 0; i < cells; ++i) {
    screen.cells[static_cast<std::size_t>(i)] = {bytes[static_cast<std::size_t>(2 * i)],
                                                 bytes[static_cast<std::size_t>(2 * i + 1)]};
  }
  return true;
}

}  // namespace tallyhawk
