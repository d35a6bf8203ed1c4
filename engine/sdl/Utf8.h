#pragma once
// UTF-8 decoding for text layout.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Decodes the sequence starting at text[i] (i < text.size()) and moves i past it.
// Malformed input gives U+FFFD and skips one byte (or the whole sequence when it was
// complete but encodes no valid character), so a bad byte never swallows good ones.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
