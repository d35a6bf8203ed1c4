// The screenshot encoder, checked against an independent reader: chunk CRCs are
// recomputed bit by bit and the deflate stream is inflated by a small decoder here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Png.h"

namespace {

uint32_t SlowCrc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Inflates stored and fixed-Huffman blocks (what a simple encoder may emit).
class Inflater {
 public:
  Inflater(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool Run(std::vector<uint8_t>& out) {
    for (;;) {
      int final = Bit(), type = Bits(2);
      if (bad_) return false;
      if (type == 0) {
        bit_ = (bit_ + 7) & ~size_t{7};
        size_t at = bit_ / 8;
        if (at + 4 > n_) return false;
        unsigned len = p_[at] | (p_[at + 1] << 8), nlen = p_[at + 2] | (p_[at + 3] << 8);
        if ((len ^ 0xFFFF) != nlen || at + 4 + len > n_) return false;
        out.insert(out.end(), p_ + at + 4, p_ + at + 4 + len);
        bit_ = (at + 4 + len) * 8;
      } else if (type == 1) {
        for (;;) {
          int sym = Literal();
          if (bad_ || sym < 0) return false;
          if (sym < 256) {
            out.push_back(static_cast<uint8_t>(sym));
            continue;
          }
          if (sym == 256) break;
          static const int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
          static const int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
          static const int kDBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                       33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
          static const int kDExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
          int li = sym - 257;
          if (li > 28) return false;
          int len = kBase[li] + Bits(kExtra[li]);
          int dcode = 0;
          for (int k = 0; k < 5; ++k) dcode = (dcode << 1) | Bit();
          if (dcode > 29) return false;
          size_t dist = static_cast<size_t>(kDBase[dcode] + Bits(kDExtra[dcode]));
          if (bad_ || dist > out.size()) return false;
          for (int k = 0; k < len; ++k) out.push_back(out[out.size() - dist]);
        }
      } else {
        return false;
      }
      if (final) return !bad_;
    }
  }
  size_t bytesUsed() const { return (bit_ + 7) / 8; }

 private:
  int Bit() {
    if (bit_ / 8 >= n_) {
      bad_ = true;
      return 0;
    }
    int b = (p_[bit_ / 8] >> (bit_ % 8)) & 1;
    ++bit_;
    return b;
  }
  int Bits(int count) {
    int v = 0;
    for (int k = 0; k < count; ++k) v |= Bit() << k;
    return v;
  }
  int Literal() {
    int code = 0;
    for (int k = 0; k < 7; ++k) code = (code << 1) | Bit();
    if (code <= 0x17) return 256 + code;
    code = (code << 1) | Bit();
    if (code >= 0x30 && code <= 0xBF) return code - 0x30;
    if (code >= 0xC0 && code <= 0xC7) return 280 + code - 0xC0;
    code = (code << 1) | Bit();
    if (code >= 0x190 && code <= 0x1FF) return 144 + code - 0x190;
    return -1;
  }
  const uint8_t* p_;
  size_t n_;
  size_t bit_ = 0;
  bool bad_ = false;
};

struct Decoded {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

// Walks the chunks (checking each CRC), inflates and unfilters; fails the test on any fault.
Decoded Decode(const std::vector<uint8_t>& png) {
  Decoded d;
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_GE(png.size(), 8u);
  EXPECT_EQ(0, std::memcmp(png.data(), kSig, 8));
  std::vector<uint8_t> idat;
  std::vector<std::string> order;
  size_t at = 8;
  while (at + 12 <= png.size()) {
    uint32_t len = Be32(&png[at]);
    EXPECT_LE(at + 12 + len, png.size());
    if (at + 12 + len > png.size()) return d;
    std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    order.push_back(type);
    EXPECT_EQ(SlowCrc(&png[at + 4], len + 4), Be32(&png[at + 8 + len])) << type;
    const uint8_t* body = &png[at + 8];
    if (type == "IHDR") {
      EXPECT_EQ(13u, len);
      d.w = static_cast<int>(Be32(body));
      d.h = static_cast<int>(Be32(body + 4));
      EXPECT_EQ(8, body[8]);   // bit depth
      EXPECT_EQ(6, body[9]);   // RGBA
      EXPECT_EQ(0, body[12]);  // not interlaced
    }
    if (type == "IDAT") idat.insert(idat.end(), body, body + len);
    at += 12 + len;
  }
  EXPECT_EQ(at, png.size());
  EXPECT_GE(order.size(), 3u);
  EXPECT_EQ("IHDR", order.front());
  EXPECT_EQ("IEND", order.back());

  EXPECT_GE(idat.size(), 6u);
  if (idat.size() < 6) return d;
  EXPECT_EQ(0, (idat[0] * 256 + idat[1]) % 31);  // zlib header check
  EXPECT_EQ(8, idat[0] & 0x0F);                  // deflate
  std::vector<uint8_t> raw;
  Inflater inf(idat.data() + 2, idat.size() - 2);
  EXPECT_TRUE(inf.Run(raw));
  EXPECT_EQ(inf.bytesUsed() + 2 + 4, idat.size());
  EXPECT_EQ(engine::Adler32(raw.data(), raw.size()), Be32(&idat[idat.size() - 4]));

  size_t stride = static_cast<size_t>(d.w) * 4;
  EXPECT_EQ((stride + 1) * static_cast<size_t>(d.h), raw.size());
  if ((stride + 1) * static_cast<size_t>(d.h) != raw.size()) return d;
  d.rgba.resize(stride * static_cast<size_t>(d.h));
  for (int y = 0; y < d.h; ++y) {
    const uint8_t* src = &raw[(stride + 1) * static_cast<size_t>(y)];
    uint8_t* row = &d.rgba[stride * static_cast<size_t>(y)];
    const uint8_t* up = y ? row - stride : nullptr;
    for (size_t x = 0; x < stride; ++x) {
      int a = x >= 4 ? row[x - 4] : 0, b = up ? up[x] : 0, c = up && x >= 4 ? up[x - 4] : 0;
      int pred = 0;
      switch (src[0]) {
        case 0: pred = 0; break;
        case 1: pred = a; break;
        case 2: pred = b; break;
        case 3: pred = (a + b) / 2; break;
        case 4: {
          int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: ADD_FAILURE() << "filter " << int(src[0]); return d;
      }
      row[x] = static_cast<uint8_t>(src[1 + x] + pred);
    }
  }
  return d;
}

std::vector<uint8_t> Image(int w, int h, int kind) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  std::mt19937 rng(7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      switch (kind) {
        case 0:  // flat colour: long matches at distance 4
          p[0] = 20, p[1] = 24, p[2] = 30, p[3] = 255;
          break;
        case 1:  // gradients with varying alpha
          p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 5);
          p[2] = static_cast<uint8_t>(x ^ y), p[3] = static_cast<uint8_t>(255 - x);
          break;
        case 2:  // noise: almost all literals
          for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(rng());
          break;
        default:  // tiles repeating far apart: distances beyond a row
          p[0] = static_cast<uint8_t>((x / 8 + y / 8) % 2 ? 200 : (x * 31 + y * 17) % 256);
          p[1] = static_cast<uint8_t>(x % 13 * 19), p[2] = static_cast<uint8_t>(y % 11 * 23), p[3] = 255;
      }
    }
  return px;
}

TEST(Png, EncodesImagesAReaderDecodesExactly) {
  struct Case {
    int w, h, kind;
  } cases[] = {{1, 1, 1}, {7, 5, 1}, {640, 360, 0}, {97, 61, 2}, {300, 200, 3}, {1920, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " kind " + std::to_string(c.kind));
    std::vector<uint8_t> px = Image(c.w, c.h, c.kind);
    std::string error;
    std::vector<uint8_t> png = engine::EncodePng(c.w, c.h, px.data(), &error);
    ASSERT_FALSE(png.empty()) << error;
    Decoded d = Decode(png);
    EXPECT_EQ(c.w, d.w);
    EXPECT_EQ(c.h, d.h);
    EXPECT_TRUE(d.rgba == px);
    if (c.kind == 0) {
      EXPECT_LT(png.size(), px.size() / 50);  // flat screens compress well
    }
  }
}

TEST(Png, ChecksumsMatchPublishedValues) {
  const std::string digits = "123456789", wiki = "Wikipedia";
  auto bytes = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
  EXPECT_EQ(0xCBF43926u, engine::Crc32(bytes(digits), digits.size()));
  EXPECT_EQ(0x11E60398u, engine::Adler32(bytes(wiki), wiki.size()));
  // Long runs cross the point where the sums must be reduced.
  std::vector<uint8_t> ff(100000, 0xFF);
  uint32_t a = 1, b = 0;
  for (uint8_t v : ff) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ((b << 16) | a, engine::Adler32(ff.data(), ff.size()));
  EXPECT_EQ(SlowCrc(ff.data(), ff.size()), engine::Crc32(ff.data(), ff.size()));
}

TEST(Png, RefusesWhatItCannotEncodeOrWrite) {
  uint8_t px[4] = {1, 2, 3, 4};
  std::string error;
  EXPECT_TRUE(engine::EncodePng(0, 1, px, &error).empty());
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_TRUE(engine::EncodePng(1, 1, nullptr, &error).empty());
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(engine::WritePng("/nonexistent-dir/x/shot.png", 1, 1, px, &error));
  EXPECT_FALSE(error.empty());

  auto path = std::filesystem::temp_directory_path() / ("holdline_png_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(engine::WritePng(path.string(), 1, 1, px, &error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Decoded d = Decode(file);
  EXPECT_EQ(std::vector<uint8_t>(px, px + 4), d.rgba);
  std::filesystem::remove(path);
}

}  // namespace
