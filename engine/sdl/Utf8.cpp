/*
 * Decodes one UTF-8 sequence: the lead byte fixes its length and the smallest value that length
 * may encode, and the result is checked against both that and the Unicode range.
 */
#include "engine/sdl/Utf8.h"

namespace engine {

uint32_t NextCodepoint(std::string_view s, size_t& i) {
  constexpr uint32_t kBad = 0xFFFD;
  auto b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  size_t len;
  uint32_t cp, min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return kBad;
  }
  if (s.size() - i < len) {
    ++i;
    return kBad;
  }
  for (size_t k = 1; k < len; ++k) {
    auto b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;  // resynchronise on the next byte
      return kBad;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += len;
  // i is already past the sequence here. The bytes C0 80 decode to 0, below the two-byte minimum
  // of 0x80, so this overlong form is refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
  return cp;
}

}  // namespace engine
