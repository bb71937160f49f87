/*
 * Fills a headless console's script with random input, and its printer queues with random answers,
 * before the program runs. Each pass of addMonkeyStream rolls a weighted choice from the EVENTS
 * table and calls the chosen function, which appends its keys, clicks or pauses to the console.
 * The choice and the event draw from the same Dice, so an extra draw in one event shifts
 * everything after it. Printer answers come from a Dice of their own and go into separate queues,
 * so they can be added without disturbing the input.
 */
#include "support/monkey_stream.h"

#include <array>
#include <random>
#include <string_view>

namespace tallyhawk::testing {
namespace {

// The generator's own arithmetic on mt19937's output, which the standard fixes, so a
// seed gives the same stream with every library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  // Takes the remainder by n, so the result is 0 to n - 1 and n must be above 0. A standard
  // distribution would not do here, as its results may differ between libraries.
  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  // Both ends are included: between(2, 9) is 2 + below(8), which gives 2 to 9.
  int between(int first, int last) { return first + below(last - first + 1); }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

 private:
  // Held by value and advanced by each draw, so events must take the Dice by reference; a copy
  // would repeat the same numbers.
  std::mt19937 engine_;
};

using Event = void (*)(HeadlessConsole&, Dice&);

constexpr std::array ARROWS = {keys::Up, keys::Down, keys::Left, keys::Right};
constexpr std::array MOVES = {keys::Home, keys::End, keys::PgUp,     keys::PgDn,
                              keys::Ins,  keys::Del, keys::Backspace};
constexpr std::string_view MENU_LETTERS = "DPRSMF";  // the titles' letters, and one more
constexpr std::string_view NUMBER_CHARS = "0123456789";
constexpr std::string_view SIGNS = "-.+*/=";
constexpr int FIRST_ITEM_ROW = 3;
constexpr int LAST_MENU_ROW = 12;
constexpr int MAX_PAUSE = 20;
constexpr int MAX_NUMBER_DIGITS = 3;
constexpr int PRINTER_TROUBLE_ODDS = 200;  // one answer in this many is a printer fault

char letter(Dice& dice) {
  return static_cast<char>('a' + dice.below(26));
}

void arrow(HeadlessConsole& c, Dice& d) {
  c.key(d.pick(ARROWS));
}
void enter(HeadlessConsole& c, Dice&) {
  c.key(keys::Enter);
}
void escape(HeadlessConsole& c, Dice&) {
  c.key(keys::Esc);
}
void digit(HeadlessConsole& c, Dice& d) {
  c.keys(std::string(1, NUMBER_CHARS[static_cast<std::size_t>(d.below(10))]));
}
// Signs, the point, and the calculator's operators.
void sign(HeadlessConsole& c, Dice& d) {
  c.keys(std::string(1, SIGNS[static_cast<std::size_t>(d.below(static_cast<int>(SIGNS.size())))]));
}
// A whole number typed into a field: an optional sign, digits, a half point, Enter.
void typedNumber(HeadlessConsole& c, Dice& d) {
  // One number in four gets a minus and, by a separate roll, one in four the half point, so
  // "-12.5" and Enter is a possible result. Enter is sent each time, to close the field.
  if (d.below(4) == 0) c.keys("-");
  for (int i = d.between(1, MAX_NUMBER_DIGITS); i > 0; --i) digit(c, d);
  if (d.below(4) == 0) c.keys(".5");
  c.key(keys::Enter);
}
void yes(HeadlessConsole& c, Dice& d) {
  c.keys(d.below(4) == 0 ? "Y" : "y");
}
void no(HeadlessConsole& c, Dice& d) {
  c.keys(d.below(4) == 0 ? "N" : "n");
}
void anyLetter(HeadlessConsole& c, Dice& d) {
  c.keys(std::string(1, letter(d)));
}
void space(HeadlessConsole& c, Dice&) {
  c.keys(" ");
}
void moveKey(HeadlessConsole& c, Dice& d) {
  c.key(d.pick(MOVES));
}
void anyByte(HeadlessConsole& c, Dice& d) {
  // Starts at 1, so the zero byte is not sent.
  c.key(Key::character(static_cast<std::uint8_t>(d.between(1, 255))));
}
void help(HeadlessConsole& c, Dice&) {
  c.key(keys::F1);
}
void quitAnsweredNo(HeadlessConsole& c, Dice&) {
  // The "n" belongs to the same event as F10, so no other event can come between the question and
  // its answer.
  c.key(keys::F10).keys("n");
}
void otherFunctionKey(HeadlessConsole& c, Dice& d) {
  // F1 and F10 are left out because they have events of their own, and a bare F10 could end the
  // run.
  c.key(functionKey(d.between(2, 9)));
}
void altMenuLetter(HeadlessConsole& c, Dice& d) {
  c.alt(MENU_LETTERS[static_cast<std::size_t>(d.below(static_cast<int>(MENU_LETTERS.size())))]);
}
void altAnyLetter(HeadlessConsole& c, Dice& d) {
  c.alt(letter(d));
}
void clickAnywhere(HeadlessConsole& c, Dice& d) {
  c.click(d.between(1, SCREEN_ROWS), d.between(1, SCREEN_COLS));
}
void clickMenuBar(HeadlessConsole& c, Dice& d) {
  c.click(1, d.between(1, SCREEN_COLS));
}
void clickMenuItem(HeadlessConsole& c, Dice& d) {
  c.click(d.between(FIRST_ITEM_ROW, LAST_MENU_ROW), d.between(1, SCREEN_COLS));
}
void rightClick(HeadlessConsole& c, Dice& d) {
  c.click(d.between(1, SCREEN_ROWS), d.between(1, SCREEN_COLS), MOUSE_RIGHT);
}
// A press, a few moves with the button held, and the release somewhere else.
void drag(HeadlessConsole& c, Dice& d) {
  c.mousePress(d.between(1, SCREEN_ROWS), d.between(1, SCREEN_COLS));
  // One to four moves come between press and release, so a drag has at least one step with the
  // button down.
  for (int i = d.between(1, 4); i > 0; --i) {
    c.mouseMove(d.between(1, SCREEN_ROWS), d.between(1, SCREEN_COLS));
  }
  c.mouseRelease(d.between(1, SCREEN_ROWS), d.between(1, SCREEN_COLS));
}
void pauseAWhile(HeadlessConsole& c, Dice& d) {
  c.pause(d.between(1, MAX_PAUSE));
}

// An event's share of the stream is its weight over the sum of the weights. The sum is now 100, so
// a weight reads as a percentage: arrows are 18 in 100.
struct WeightedEvent {
  int weight;
  Event event;
};

// The order matters as well as the weights: moving a row changes which event a roll stands for,
// and so the stream a known seed gives.
constexpr auto EVENTS = std::to_array<WeightedEvent>({
    {18, arrow},
    {12, enter},
    {6, escape},
    {10, digit},
    {3, sign},
    {7, typedNumber},
    {6, yes},
    {3, no},
    {5, anyLetter},
    {1, space},
    {4, moveKey},
    {1, anyByte},
    {1, help},
    {1, quitAnsweredNo},
    {1, otherFunctionKey},
    {5, altMenuLetter},
    {1, altAnyLetter},
    {5, clickAnywhere},
    {3, clickMenuBar},
    {3, clickMenuItem},
    {1, rightClick},
    {1, drag},
    {2, pauseAWhile},
});

// Summed from the table itself, so a row can be added or reweighted without a total to keep in
// step.
constexpr int totalWeight() {
  int total = 0;
  for (const WeightedEvent& e : EVENTS) total += e.weight;
  return total;
}

Event chooseEvent(Dice& dice) {
  int roll = dice.below(totalWeight());
  // Walks the table, taking off the weight of each row passed. A roll of 33 loses 18 for the
  // arrows and 12 for Enter, and the 3 left is below 6, so it is Esc.
  for (const WeightedEvent& e : EVENTS) {
    if (roll < e.weight) return e.event;
    roll -= e.weight;
  }
  // Not reached while rolls stay below the total weight; it gives the function a value on every
  // path.
  return EVENTS.back().event;
}

}  // namespace

void addMonkeyStream(HeadlessConsole& console, std::uint32_t seed, int events) {
  Dice dice(seed);
  for (int i = 0; i < events; ++i) chooseEvent(dice)(console, dice);
}

void addFlakyPrinter(HeadlessConsole& console, std::uint32_t seed, int answers) {
  constexpr std::uint8_t READY = PRINTER_SELECTED | PRINTER_NOT_BUSY;
  // None of the troubles includes PRINTER_NOT_BUSY, which a ready printer shows together with
  // PRINTER_SELECTED.
  constexpr std::array<std::uint8_t, 3> TROUBLES = {PRINTER_SELECTED | PRINTER_TIMEOUT,
                                                    PRINTER_OUT_OF_PAPER,
                                                    PRINTER_SELECTED | PRINTER_IO_ERROR};
  Dice dice(seed);
  for (int i = 0; i < answers; ++i) {
    // One roll decides for both queues, so the byte answer and the job end at the same position
    // are both good or both bad. In trouble each picks its own fault, and the two may differ.
    bool trouble = dice.below(PRINTER_TROUBLE_ODDS) == 0;
    console.printerStatuses.push_back(trouble ? dice.pick(TROUBLES) : READY);
    console.printerJobEnds.push_back(trouble ? dice.pick(TROUBLES) : READY);
  }
}

}  // namespace tallyhawk::testing
