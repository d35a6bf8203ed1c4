#pragma once
// Scaled and unscaled frame time. Frame time = min(real frame time, 0.1 s) x scale.
#include <cstdint>

namespace engine {

class TimeState {
 public:
  static constexpr double kMaxDelta = 0.1;
  void Advance(double realDelta) {
    double d = realDelta < 0 ? 0 : (realDelta > kMaxDelta ? kMaxDelta : realDelta);
    unscaledDelta_ = d;
    delta_ = d * timeScale_;
    unscaled_ += d;
    time_ += delta_;
    ++frame_;
  }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaled_; }
  float DeltaTime() const { return static_cast<float>(delta_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  uint64_t FrameCount() const { return frame_; }

 private:
  double time_ = 0, unscaled_ = 0, delta_ = 0, unscaledDelta_ = 0;
  float timeScale_ = 1;
  uint64_t frame_ = 0;
};

// Static view of the current world's time, in the style the game code reads it.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
};

}  // namespace engine
