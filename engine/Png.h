#pragma once
// A small PNG writer for screenshots: 8-bit RGBA, per-row filters, and a deflate
// stream with fixed Huffman codes and a simple LZ77 matcher (no zlib dependency).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Encodes w x h pixels, 4 bytes each (R, G, B, A), rows top to bottom. Returns an
// empty vector (and sets error) for a null buffer or a size out of range.
std::vector<uint8_t> EncodePng(int w, int h, const uint8_t* rgba, std::string* error = nullptr);

// Encodes and writes the file atomically; false with a reason in error on failure.
bool WritePng(const std::string& path, int w, int h, const uint8_t* rgba, std::string* error = nullptr);

// Building blocks, exposed for the encoder's tests.
uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t n, uint32_t adler = 1);
// A complete zlib stream (header, one fixed-Huffman deflate block, Adler-32).
std::vector<uint8_t> ZlibCompress(const uint8_t* data, size_t n);

}  // namespace engine
