/*
 * Writes lines into a fixed block of screen rows and waits until a key or a mouse button ends the
 * view. Lines that fit are drawn once and left to waitForKeyOrClick. Longer lists go through a
 * polling loop, in which scrolledBy turns a key into a new first line and drawRows repaints the
 * whole block and its arrows.
 */
#include "ui/scrolled_rows.h"

#include <algorithm>
#include <optional>

#include "ui/cells.h"
#include "ui/input.h"

namespace tallyhawk {
namespace {

constexpr char MORE_ABOVE = '\x18';  // ↑
constexpr char MORE_BELOW = '\x19';  // ↓
constexpr char FRAME_SIDE = '\xBA';  // the double frame's side, put back

void drawRows(Display& display, const std::vector<std::string>& lines, const RowsPlace& place,
              int first) {
  for (int r = 0; r < place.rows; ++r) {
    auto line = static_cast<std::size_t>(first + r);
    std::string text = line < lines.size() ? lines[line] : "";
    // Pads short text so that nothing of the lines shown before stays behind it, and cuts text
    // wider than the place.
    text.resize(static_cast<std::size_t>(place.width), ' ');
    putTextAt(display.screen, text, place.top + r, place.column, place.text);
  }
  int bottom = place.top + place.rows - 1;
  bool above = first > 0;
  bool below = first + place.rows < static_cast<int>(lines.size());
  putTextAt(display.screen, std::string(1, above ? MORE_ABOVE : FRAME_SIDE), place.top,
            place.markColumn, place.frame);
  putTextAt(display.screen, std::string(1, below ? MORE_BELOW : FRAME_SIDE), bottom,
            place.markColumn, place.frame);
}

// The first row shown after the key, `page` rows a page; nothing for a key that
// ends the wait.
std::optional<int> scrolledBy(const Key& key, int first, int last, int page) {
  if (key == keys::Up) return std::max(0, first - 1);
  if (key == keys::Down) return std::min(last, first + 1);
  if (key == keys::PgUp) return std::max(0, first - page);
  if (key == keys::PgDn) return std::min(last, first + page);
  if (key == keys::Home) return 0;
  if (key == keys::End) return last;
  return std::nullopt;
}

}  // namespace

void showRowsUntilKey(Display& display, const std::vector<std::string>& lines,
                      const RowsPlace& place) {
  int count = static_cast<int>(lines.size());
  if (count <= place.rows) {
    for (int r = 0; r < count; ++r) {
      putTextAt(display.screen, lines[static_cast<std::size_t>(r)], place.top + r, place.column,
                place.text);
    }
    waitForKeyOrClick(display);
    return;
  }
  int last = count - place.rows;
  int first = 0;
  drawRows(display, lines, place, first);
  for (;;) {
    Key key = pollKey(display);
    if (mouseState(display).buttons != 0) return;
    if (key.empty()) continue;
    std::optional<int> next = scrolledBy(key, first, last, place.rows);
    if (!next) return;
    // A scroll key at either end gives the same first line; the wait goes on without a redraw.
    if (*next != first) drawRows(display, lines, place, first = *next);
  }
}

}  // namespace tallyhawk
