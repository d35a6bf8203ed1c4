/*
 * Turns a buffer of RGBA pixels into PNG bytes in memory with libpng's simplified API, and can
 * then hand them to Files for an atomic write.
 */
#include "engine/Png.h"

#include <png.h>

#include "engine/Files.h"

namespace engine {

std::vector<uint8_t> EncodePng(int w, int h, const uint8_t* rgba, std::string* error) {
  constexpr int kMaxSide = 16384;
  if (!rgba || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    if (error) *error = "no image to encode (" + std::to_string(w) + "x" + std::to_string(h) + ")";
    return {};
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  // A null buffer makes libpng report only the size needed; row stride 0 means rows packed without
  // padding.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr) && size > 0) {
    std::vector<uint8_t> out(size);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr)) {
      out.resize(size);
      return out;
    }
  }
  if (error) *error = std::string("PNG encoding failed: ") + image.message;
  png_image_free(&image);
  return {};
}

bool WritePng(const std::string& path, int w, int h, const uint8_t* rgba, std::string* error) {
  std::vector<uint8_t> png = EncodePng(w, h, rgba, error);
  // Empty bytes are the failure signal, and EncodePng has already put the reason in error.
  if (png.empty()) return false;
  return Files::WriteAtomic(path, std::string(png.begin(), png.end()), error);
}

}  // namespace engine
