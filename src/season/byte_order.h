// Little-endian integers as every data file stores them.
#pragma once

#include <cstdint>

namespace tallyhawk {

inline std::int16_t getInt16(const std::uint8_t* p) {
  // The bytes FE FF join to 0xFFFE, which the signed cast turns into -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

inline void putInt16(std::uint8_t* p, std::int16_t value) {
  auto v = static_cast<std::uint16_t>(value);
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::int32_t getInt32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before its shift; as an int, a top byte of 0x80 or more would
  // be shifted into the sign bit.
  std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                    (static_cast<std::uint32_t>(p[2]) << 16) |
                    (static_cast<std::uint32_t>(p[3]) << 24);
  return static_cast<std::int32_t>(v);
}

inline void putInt32(std::uint8_t* p, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  // Byte i takes the eight bits from bit 8 * i up, so -2 is stored as FE FF FF FF.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

}  // namespace tallyhawk
