/*
 * Builds a text-mode screen image from a drawn picture and a matching layer of colour letters.
 * readLayers first collects the colour table and the 25 rows of both layers; buildOpeningImage
 * then writes the header and fills the cells row by row, putPictureRow setting the first byte of
 * each pair and putColourRow the second. Since letters are looked up only after the whole source
 * is read, colours may be defined before or after the layers. A fault ends the build with an error
 * instead of a partial image.
 */
#include "opening_screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "cp437.h"
#include "season/file_layout.h"
#include "source_text.h"

namespace tallyhawk::sample {
namespace {

constexpr int ROWS = 25;
constexpr int COLUMNS = 80;
constexpr std::size_t CELLS = ROWS * COLUMNS;
constexpr int HEX = 16;

// The header of a saved text screen: marker, video segment, offset and length.
constexpr std::array<std::uint8_t, OPENING_IMAGE_HEADER> IMAGE_HEADER = {0xFD, 0x00, 0xB8, 0x00,
                                                                         0x00, 0xA0, 0x0F};

// The rows are kept as source lines, not bare text, so that a fault found while drawing can still
// name its place.
struct Layers {
  std::map<char, std::uint8_t> colours;
  std::vector<SourceLine> picture;
  std::vector<SourceLine> colourRows;
};

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

void addColour(Layers& layers, const SourceLine& line) {
  std::vector<std::string> words = splitFields(line.text, ' ');
  // Several blanks in a row leave empty words, which would shift the letter and the digits out of
  // their places.
  std::erase(words, "");
  if (words.size() < 3 || words[1].size() != 1 || words[2].size() != 2) {
    failAt(line, "expected @colour, a letter and two hex digits");
  }
  const std::string& hex = words[2];
  int attribute = 0;
  auto [stop, error] = std::from_chars(hex.data(), hex.data() + hex.size(), attribute, HEX);
  // Parsing stops at the first character that is no hex digit, so "1G" yields 1 without an error;
  // comparing the stop with the end refuses it. "1F" is read whole and gives 31.
  if (error != std::errc() || stop != hex.data() + hex.size()) failAt(line, "bad attribute");
  // A letter defined twice keeps its last attribute.
  layers.colours[words[1].front()] = static_cast<std::uint8_t>(attribute);
}

Layers readLayers(const std::filesystem::path& source) {
  Layers layers;
  // Null until a layer directive is met; from then on it points at the layer being filled.
  std::vector<SourceLine>* layer = nullptr;
  for (const SourceLine& line : readAllLines(source)) {
    if (line.text == "@picture") {
      layer = &layers.picture;
    } else if (line.text == "@colours") {
      layer = &layers.colourRows;
    } else if (layer != nullptr && static_cast<int>(layer->size()) < ROWS) {
      // Rows are taken as they are, so a blank line or one starting with "#" is part of the
      // picture here. After 25 rows the lines fall through to the remarks and colour definitions
      // below.
      layer->push_back(line);
    } else if (startsWith(line.text, "@colour ")) {
      addColour(layers, line);
    } else if (!trimmed(line.text).empty() && line.text.front() != '#') {
      failAt(line, "outside the layers only @colour lines and remarks are allowed");
    }
  }
  if (layers.picture.size() != ROWS || layers.colourRows.size() != ROWS) {
    throw SourceError(source.string() + ": both layers need 25 rows");
  }
  return layers;
}

void putPictureRow(std::vector<std::uint8_t>& image, int row, const SourceLine& line) {
  std::optional<std::vector<char32_t>> glyphs = decodeUtf8(line.text);
  if (!glyphs) failAt(line, "not UTF-8");
  // The width is counted in glyphs, after decoding: a glyph may take several bytes in UTF-8, so
  // the length of the line would say too much.
  if (glyphs->size() > COLUMNS) failAt(line, "wider than 80 cells");
  for (std::size_t column = 0; column < COLUMNS; ++column) {
    char32_t glyph = column < glyphs->size() ? (*glyphs)[column] : U' ';
    std::optional<std::uint8_t> byte = cp437Byte(glyph);
    if (!byte) failAt(line, "a glyph that code page 437 lacks");
    // Two bytes a cell after the header: row 1, column 2 is cell 82, so its glyph goes to byte 7 +
    // 164 = 171 and its attribute to 172.
    image[OPENING_IMAGE_HEADER + 2 * (static_cast<std::size_t>(row) * COLUMNS + column)] = *byte;
  }
}

void putColourRow(std::vector<std::uint8_t>& image, int row, const SourceLine& line,
                  const std::map<char, std::uint8_t>& colours) {
  // An empty row has no last letter to repeat, and size() - 1 below would wrap round.
  if (line.text.empty() || line.text.size() > COLUMNS) failAt(line, "1 to 80 colour letters");
  for (std::size_t column = 0; column < COLUMNS; ++column) {
    // "aab" colours two cells with a and the other 78 with b.
    char letter = line.text[std::min(column, line.text.size() - 1)];
    auto colour = colours.find(letter);
    if (colour == colours.end()) failAt(line, std::string("no @colour for ") + letter);
    image[OPENING_IMAGE_HEADER + 2 * (static_cast<std::size_t>(row) * COLUMNS + column) + 1] =
        colour->second;
  }
}

}  // namespace

std::vector<std::uint8_t> buildOpeningImage(const std::filesystem::path& source) {
  Layers layers = readLayers(source);
  std::vector<std::uint8_t> image(OPENING_IMAGE_HEADER + 2 * CELLS, 0);
  std::copy(IMAGE_HEADER.begin(), IMAGE_HEADER.end(), image.begin());
  for (int row = 0; row < ROWS; ++row) {
    putPictureRow(image, row, layers.picture[static_cast<std::size_t>(row)]);
    putColourRow(image, row, layers.colourRows[static_cast<std::size_t>(row)], layers.colours);
  }
  return image;
}

}  // namespace tallyhawk::sample
