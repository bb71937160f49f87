// The opening screen image: data/opening-screen.txt, a picture of 25 rows of 80
// cells drawn with CP437 glyphs written in UTF-8, and a second layer of one
// letter per cell naming each cell's colour, becomes a 7-byte header and the
// 80x25 (character, attribute) pairs row by row.
//
// The source: "@colour L AA words" gives the letter L the attribute AA (two hex
// digits; the words say what it looks like). "@picture" is followed by the 25
// picture rows, "@colours" by the 25 colour rows. A picture row shorter than 80
// is filled with blanks, a colour row with its last letter. Lines starting with
// "#" outside the two layers are remarks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tallyhawk::sample {

std::vector<std::uint8_t> buildOpeningImage(const std::filesystem::path& source);

}  // namespace tallyhawk::sample
