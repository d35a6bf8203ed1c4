#pragma once
// PNG files of 8-bit RGBA pixels (screenshots, icons), written with libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Encodes w x h pixels, 4 bytes each (R, G, B, A, not premultiplied), rows top to
// bottom. Returns an empty vector (and sets error) for a null buffer or a size out
// of range.
std::vector<uint8_t> EncodePng(int w, int h, const uint8_t* rgba, std::string* error = nullptr);

// Encodes and writes the file atomically; false with a reason in error on failure.
bool WritePng(const std::string& path, int w, int h, const uint8_t* rgba, std::string* error = nullptr);

}  // namespace engine
