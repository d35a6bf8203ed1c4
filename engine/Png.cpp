#include "engine/Png.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/Files.h"

namespace engine {
namespace {

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

// Deflate writes bits least significant first; Huffman codes go most significant first.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Bits(uint32_t value, int count) {
    acc_ |= static_cast<uint64_t>(value) << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  void Code(uint32_t code, int length) {
    uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Bits(reversed, length);
  }
  void Flush() {
    if (used_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
    acc_ = 0;
    used_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                    33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Literal(BitWriter& bw, int sym) {
  if (sym < 144) bw.Code(0x30 + sym, 8);
  else if (sym < 256) bw.Code(0x190 + (sym - 144), 9);
  else if (sym < 280) bw.Code(sym - 256, 7);
  else bw.Code(0xC0 + (sym - 280), 8);
}

void Match(BitWriter& bw, int length, int distance) {
  int li = 28;
  while (kLengthBase[li] > length) --li;
  Literal(bw, 257 + li);
  if (kLengthExtra[li]) bw.Bits(length - kLengthBase[li], kLengthExtra[li]);
  int di = 29;
  while (kDistBase[di] > distance) --di;
  bw.Code(di, 5);
  if (kDistExtra[di]) bw.Bits(distance - kDistBase[di], kDistExtra[di]);
}

void Deflate(const uint8_t* data, size_t n, std::vector<uint8_t>& out) {
  constexpr int kWindow = 32768, kHashBits = 15, kMaxChain = 48, kMinMatch = 3, kMaxMatch = 258;
  BitWriter bw(out);
  bw.Bits(1, 1);  // final block
  bw.Bits(1, 2);  // fixed Huffman codes
  std::vector<int32_t> head(size_t{1} << kHashBits, -1);
  std::vector<int32_t> prev(kWindow, -1);
  auto hash = [&](size_t i) {
    uint32_t v = data[i] | (data[i + 1] << 8) | (data[i + 2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
  };
  auto insert = [&](size_t i) {
    if (i + kMinMatch > n) return;
    uint32_t h = hash(i);
    prev[i % kWindow] = head[h];
    head[h] = static_cast<int32_t>(i);
  };
  size_t i = 0;
  while (i < n) {
    int bestLen = 0, bestDist = 0;
    if (i + kMinMatch <= n) {
      int32_t cand = head[hash(i)];
      int limit = static_cast<int>(std::min<size_t>(kMaxMatch, n - i));
      for (int chain = 0; cand >= 0 && chain < kMaxChain; ++chain) {
        size_t dist = i - static_cast<size_t>(cand);
        if (dist > kWindow - 1) break;
        const uint8_t* a = data + cand;
        const uint8_t* b = data + i;
        if (a[bestLen] == b[bestLen]) {
          int len = 0;
          while (len < limit && a[len] == b[len]) ++len;
          if (len > bestLen) {
            bestLen = len;
            bestDist = static_cast<int>(dist);
            if (len == limit) break;
          }
        }
        int32_t next = prev[static_cast<size_t>(cand) % kWindow];
        if (next >= cand) break;  // the slot was reused by a newer position
        cand = next;
      }
    }
    if (bestLen >= kMinMatch) {
      Match(bw, bestLen, bestDist);
      for (int k = 0; k < bestLen; ++k) insert(i + k);
      i += bestLen;
    } else {
      Literal(bw, data[i]);
      insert(i);
      ++i;
    }
  }
  Literal(bw, 256);
  bw.Flush();
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
  Put32(out, static_cast<uint32_t>(body.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, Crc32(out.data() + start, out.size() - start));
}

uint8_t Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc) {
  const auto& t = CrcTable();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = t[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(const uint8_t* data, size_t n, uint32_t adler) {
  constexpr uint32_t kMod = 65521;
  uint32_t a = adler & 0xFFFF, b = adler >> 16;
  while (n > 0) {
    size_t run = std::min<size_t>(n, 5552);  // largest run before the sums can overflow
    n -= run;
    for (size_t i = 0; i < run; ++i) {
      a += *data++;
      b += a;
    }
    a %= kMod;
    b %= kMod;
  }
  return (b << 16) | a;
}

std::vector<uint8_t> ZlibCompress(const uint8_t* data, size_t n) {
  std::vector<uint8_t> out;
  out.reserve(n / 4 + 64);
  out.push_back(0x78);  // deflate, 32 KiB window
  out.push_back(0x01);  // no dictionary; header checksum
  Deflate(data, n, out);
  Put32(out, Adler32(data, n));
  return out;
}

std::vector<uint8_t> EncodePng(int w, int h, const uint8_t* rgba, std::string* error) {
  constexpr int kMaxSide = 16384;
  if (!rgba || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    if (error) *error = "no image to encode (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    return {};
  }
  // Each row gets the filter with the smallest sum of absolute residuals.
  const size_t stride = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(h));
  std::vector<uint8_t> trial[5];
  for (auto& t : trial) t.resize(stride);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = rgba + stride * static_cast<size_t>(y);
    const uint8_t* up = y > 0 ? row - stride : nullptr;
    int best = 0;
    uint64_t bestScore = UINT64_MAX;
    for (int f = 0; f < 5; ++f) {
      uint64_t score = 0;
      for (size_t x = 0; x < stride; ++x) {
        int a = x >= 4 ? row[x - 4] : 0;
        int b = up ? up[x] : 0;
        int c = (up && x >= 4) ? up[x - 4] : 0;
        int pred = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : Paeth(a, b, c);
        uint8_t r = static_cast<uint8_t>(row[x] - pred);
        trial[f][x] = r;
        score += r < 128 ? r : 256 - r;
      }
      if (score < bestScore) {
        bestScore = score;
        best = f;
      }
    }
    uint8_t* dst = raw.data() + (stride + 1) * static_cast<size_t>(y);
    dst[0] = static_cast<uint8_t>(best);
    std::memcpy(dst + 1, trial[best].data(), stride);
  }

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, static_cast<uint32_t>(w));
  Put32(ihdr, static_cast<uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", ZlibCompress(raw.data(), raw.size()));
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, int w, int h, const uint8_t* rgba, std::string* error) {
  std::vector<uint8_t> png = EncodePng(w, h, rgba, error);
  if (png.empty()) return false;
  return Files::WriteAtomic(path, std::string(png.begin(), png.end()), error);
}

}  // namespace engine
