#pragma once
// The software renderer's drawing: pictures, fills and glyph coverage composited into
// a 32-bit target with pixman. Operations are kept in order and run together, the
// target cut into bands of rows that several threads composite at once (each band
// sees every operation in order, so the result is the same as one pass).
// Internal to the SDL back end.
#include <pixman.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Compositor {
 public:
  // threads: how many run the bands (the caller's thread is one of them).
  explicit Compositor(int threads);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  struct Rect {
    int x0, y0, x1, y1;  // target pixels, x1 and y1 excluded
  };
  // Premultiplied 16-bit channels.
  struct Ink {
    uint16_t r, g, b, a;
  };
  // A w x h cut of premultiplied ARGB pixels (stride bytes a row), sampled nearest
  // through `back` (target pixel to cut pixel) over rect; the ink multiplies each
  // channel (white and opaque: as it is). copy: an opaque cut landing whole pixels on
  // whole pixels, which replaces what is there.
  void Picture(const uint32_t* bits, int stride, int w, int h, const pixman_transform_t& back, Rect rect, Ink ink,
               bool copy);
  // The ink over rect (replacing what is there when opaque).
  void Fill(Rect rect, Ink ink);
  // The ink through 8-bit coverage (stride bytes a row) whose first pixel lands on
  // target pixel (x, y), over rect.
  void Coverage(const uint8_t* bits, int stride, int x, int y, Rect rect, Ink ink);

  bool pending() const { return !ops_.empty(); }
  // Runs every operation kept so far into the target (width x height pixels, stride
  // bytes a row; with alpha or without) and forgets them.
  void Run(uint32_t* target, int width, int height, int stride, bool alpha);

 private:
  struct Op {
    enum class Kind : uint8_t { Picture, Fill, Coverage } kind;
    bool copy = false;
    const void* bits = nullptr;
    int stride = 0, w = 0, h = 0;
    int x = 0, y = 0;  // coverage: where its first pixel lands
    pixman_transform_t back;
    Rect rect;
    Ink ink;
  };
  void RunBand(int y0, int y1);
  // Takes bands of the runs: a helper thread until told to quit, the caller until its
  // run is done.
  void Work(bool helper);

  std::vector<Op> ops_;
  // The target of the run in progress.
  uint32_t* target_ = nullptr;
  int width_ = 0, height_ = 0, stride_ = 0;
  pixman_format_code_t format_ = PIXMAN_x8r8g8b8;

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_, finished_;
  uint64_t run_ = 0;   // bumped for every run
  int bands_ = 0;      // bands of the run in progress
  int nextBand_ = 0;   // the next band to take
  int bandsLeft_ = 0;  // bands not done yet
  bool quit_ = false;
};

}  // namespace engine
