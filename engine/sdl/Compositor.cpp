/*
 * Queues drawing operations, then composites them in bands of rows shared between the calling
 * thread and helper threads. Run publishes the target and band counters, wakes the helpers and
 * joins in through Work, where each thread claims bands under the mutex and draws them unlocked in
 * RunBand. The queue holds pointers to the pixels, not copies, so these must stay valid until Run
 * returns. Nothing may be queued while a run is in progress, because the bands read the queue
 * without the lock.
 */
#include "engine/sdl/Compositor.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint16_t kFull = 0xFFFF;
// Bands of at least this many rows: a thinner one costs more in set-up than it shares.
constexpr int kLeastBandRows = 32;
}  // namespace

Compositor::Compositor(int threads) {
  // Counts from 1 because the caller is a worker too: 4 threads means 3 helpers, and 1 or less
  // means none.
  for (int i = 1; i < threads; ++i) threads_.emplace_back([this] { Work(true); });
}

Compositor::~Compositor() {
  {
    // Setting the flag under the mutex keeps a helper from missing the wake-up between testing its
    // condition and going to sleep, which would hang the join below.
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  start_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void Compositor::Picture(const uint32_t* bits, int stride, int w, int h, const pixman_transform_t& back, Rect rect,
                         Ink ink, bool copy) {
  Op op{};
  op.kind = Op::Kind::Picture;
  op.bits = bits;
  op.stride = stride;
  op.w = w;
  op.h = h;
  op.back = back;
  op.rect = rect;
  op.ink = ink;
  // Copying overwrites the target, so it is kept only for opaque white ink; a faded or tinted
  // picture has to blend with what is there.
  op.copy = copy && ink.r == kFull && ink.g == kFull && ink.b == kFull && ink.a == kFull;
  ops_.push_back(op);
}

void Compositor::Fill(Rect rect, Ink ink) {
  Op op{};
  op.kind = Op::Kind::Fill;
  op.rect = rect;
  op.ink = ink;
  ops_.push_back(op);
}

void Compositor::Coverage(const uint8_t* bits, int stride, int x, int y, Rect rect, Ink ink) {
  Op op{};
  op.kind = Op::Kind::Coverage;
  op.bits = bits;
  op.stride = stride;
  op.x = x;
  op.y = y;
  op.rect = rect;
  op.ink = ink;
  ops_.push_back(op);
}

void Compositor::Run(uint32_t* target, int width, int height, int stride, bool alpha) {
  if (ops_.empty()) return;
  target_ = target;
  width_ = width;
  height_ = height;
  stride_ = stride;
  format_ = alpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8;
  const int workers = static_cast<int>(threads_.size()) + 1;
  // Twice as many bands as workers at most, so a thread that finishes early can take another. With
  // 4 workers, 1080 rows allow 33 bands, cut to 8 of 135 rows; 40 rows give a single band, run
  // right here.
  const int bands = std::clamp(height / kLeastBandRows, 1, 2 * workers);
  if (bands == 1 || threads_.empty()) {
    RunBand(0, height);
  } else {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      bands_ = bands;
      nextBand_ = 0;
      bandsLeft_ = bands;
      ++run_;
    }
    start_.notify_all();
    Work(false);  // this thread takes bands too, and waits for the rest
  }
  // Reached only after every band is done, so no helper still reads the queue.
  ops_.clear();
}

void Compositor::Work(bool helper) {
  uint64_t seen = 0;
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (helper) {
      // The run number keeps a helper from re-entering a run it has already worked on; the band
      // test lets one that wakes late go back to sleep when nothing is left to claim.
      start_.wait(lock, [&] { return quit_ || (run_ != seen && nextBand_ < bands_); });
      if (quit_) return;
    }
    seen = run_;
    while (nextBand_ < bands_) {
      const int band = nextBand_++;
      // Neighbouring bands share the same rounded edge, so no row is skipped or drawn twice: 100
      // rows in 3 bands give 0 to 33, 33 to 66 and 66 to 100.
      const int y0 = height_ * band / bands_, y1 = height_ * (band + 1) / bands_;
      lock.unlock();
      RunBand(y0, y1);
      lock.lock();
      if (--bandsLeft_ == 0) finished_.notify_all();
    }
    if (!helper) {
      // Helpers may still be drawing bands they claimed after the caller runs out of bands to
      // take.
      finished_.wait(lock, [&] { return bandsLeft_ == 0; });
      return;
    }
  }
}

void Compositor::RunBand(int y0, int y1) {
  // Each band its own image of the target: pixman keeps state in an image, and the
  // bands write rows of their own.
  pixman_image_t* dst = pixman_image_create_bits(format_, width_, height_, target_, stride_);
  if (!dst) return;
  for (const Op& op : ops_) {
    // Cuts the operation to this band: rows 100 to 200 in a band of 135 to 270 leave 135 to 200.
    const int ry0 = std::max(op.rect.y0, y0), ry1 = std::min(op.rect.y1, y1);
    if (ry1 <= ry0) continue;
    const int x = op.rect.x0, w = op.rect.x1 - op.rect.x0, h = ry1 - ry0;
    const pixman_color_t ink{op.ink.r, op.ink.g, op.ink.b, op.ink.a};
    switch (op.kind) {
      case Op::Kind::Fill: {
        const pixman_rectangle16_t r{static_cast<int16_t>(x), static_cast<int16_t>(ry0), static_cast<uint16_t>(w),
                                     static_cast<uint16_t>(h)};
        pixman_image_fill_rectangles(op.ink.a == kFull ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, dst, &ink, 1, &r);
        break;
      }
      case Op::Kind::Coverage: {
        pixman_image_t* solid = pixman_image_create_solid_fill(&ink);
        // pixman only reads the coverage; it takes it as writable.
        pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, op.rect.x1 - op.x, op.rect.y1 - op.y,
                                                        static_cast<uint32_t*>(const_cast<void*>(op.bits)), op.stride);
        // The mask offset skips coverage rows belonging to earlier bands: a glyph starting at row
        // 130 is read from its row 5 in a band starting at 135.
        if (solid && mask)
          pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst, 0, 0, x - op.x, ry0 - op.y, x, ry0, w, h);
        if (mask) pixman_image_unref(mask);
        if (solid) pixman_image_unref(solid);
        break;
      }
      case Op::Kind::Picture: {
        pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, op.w, op.h,
                                                       static_cast<uint32_t*>(const_cast<void*>(op.bits)), op.stride);
        if (!src) break;
        pixman_image_set_transform(src, &op.back);
        pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
        // The ink is premultiplied, so equal channels mean white at some opacity, and one pass
        // with an alpha mask is enough.
        if (op.ink.r == op.ink.a && op.ink.g == op.ink.a && op.ink.b == op.ink.a) {
          // White, faded by the ink's alpha.
          const pixman_color_t fade{0, 0, 0, op.ink.a};
          pixman_image_t* mask = op.ink.a == kFull ? nullptr : pixman_image_create_solid_fill(&fade);
          // The source origin is given in target pixels, since the transform maps those to the
          // cut; each band thus samples what a single pass would.
          pixman_image_composite32(op.copy ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, src, mask, dst, x, ry0, 0, 0, x, ry0, w,
                                   h);
          if (mask) pixman_image_unref(mask);
        } else {
          // Tinted: what is there shrinks by the faded picture's alpha, then the
          // picture times the ink is added, each channel by its own factor.
          const pixman_color_t fade{0, 0, 0, op.ink.a};
          pixman_image_t* faded = pixman_image_create_solid_fill(&fade);
          pixman_image_t* tinted = pixman_image_create_solid_fill(&ink);
          // Makes each mask channel scale its own colour channel; otherwise only the ink's alpha
          // would count and the tint would be lost.
          pixman_image_set_component_alpha(tinted, 1);
          // Must come before the add, or the new colour would be shrunk too. An opaque pixel with
          // half-alpha ink leaves about half of the target's colour.
          pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, src, faded, dst, x, ry0, 0, 0, x, ry0, w, h);
          pixman_image_composite32(PIXMAN_OP_ADD, src, tinted, dst, x, ry0, 0, 0, x, ry0, w, h);
          pixman_image_unref(tinted);
          pixman_image_unref(faded);
        }
        pixman_image_unref(src);
        break;
      }
    }
  }
  // Releases only the band's image wrapper; the target's pixels belong to the caller.
  pixman_image_unref(dst);
}

}  // namespace engine
