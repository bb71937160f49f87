// The one description of the main menu: each position's text, help topic, command
// and what becomes of the menu after the command. The bar's texts, the help topic
// of a highlighted position and the dispatch are all read from this table, so a new
// item is one new row.
#pragma once

#include <span>

#include "session/context.h"

namespace tallyhawk {

using Command = void (*)(Context&);

// What the main loop does with the menu once the command has returned.
enum class AfterCommand {
  KeepMenu,    // the menu stays as it was
  RedrawMenu,  // close it and draw it afresh
};

struct MenuEntry {
  int menu;            // the column: 0 "F1=Help" to 6 "F10=Quit"
  int row;             // 0 the title, 1 on the items
  const char* text;    // "-" a separator; "" a position with a help topic only
  int helpTopic;       // 0: none
  Command run;         // nullptr: nothing to run
  AfterCommand after;  // for an item that runs something
  Command afterClose;  // runs between the close and the new drawing
};

std::span<const MenuEntry> menuEntries();
// The entry at exactly this position; nothing for an empty one.
const MenuEntry* menuEntryAt(int menu, int row);
// What choosing at this position runs: a title without items answers for every row
// of its column.
const MenuEntry* chosenMenuEntry(int menu, int row);

}  // namespace tallyhawk
