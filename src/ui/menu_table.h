// A pull-down menu's texts and availability flags: row 0 holds the titles, rows 1
// on the items of each column's menu, ending at the first empty text; "-" is a
// separator line.
#pragma once

#include <string>
#include <vector>

namespace tallyhawk {

inline constexpr const char* MENU_SEPARATOR = "-";

struct MenuTable {
  std::vector<std::vector<std::string>> text;  // [row][column]
  std::vector<std::vector<bool>> unavailable;  // same shape; true: shown dimmed, never chosen

  MenuTable() = default;
  MenuTable(int rows, int columns)
      : text(static_cast<std::size_t>(rows),
             std::vector<std::string>(static_cast<std::size_t>(columns))),
        unavailable(static_cast<std::size_t>(rows),
                    std::vector<bool>(static_cast<std::size_t>(columns))) {}

  int rows() const { return static_cast<int>(text.size()); }
  int columns() const { return text.empty() ? 0 : static_cast<int>(text[0].size()); }
  const std::string& at(int row, int column) const {
    return text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  std::string& at(int row, int column) {
    return text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  bool isUnavailable(int row, int column) const {
    return unavailable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  void setUnavailable(int row, int column, bool flag) {
    unavailable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = flag;
  }
};

}  // namespace tallyhawk
