#pragma once
// Game time as a count of fixed 1/60 s steps; seconds are derived from the count, so
// nothing drifts. Frame time = one step x time scale; the unscaled clock counts every
// step whatever the scale. Scaled time is kept in sixty-five-thousandths of a step so
// that any scale adds a whole number to it.
#include <cmath>
#include <cstdint>

namespace engine {

class TimeState {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr double kStep = 1.0 / kStepsPerSecond;
  static constexpr int64_t kTicksPerStep = 1 << 16;  // scaled clock units in one step
  static constexpr int kMaxStepsPerFrame = 8;

  // Whole steps that a wait of this many seconds lasts: 0.25 s is 15 steps exactly,
  // a part of a step counts as one.
  static int64_t StepsOf(double seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::ceil(seconds * kStepsPerSecond - 1e-4));
  }

  // One fixed step.
  void Advance() {
    ++steps_;
    ticks_ += scaleTicks_;
  }
  double Time() const { return static_cast<double>(ticks_) / (kTicksPerStep * kStepsPerSecond); }
  double UnscaledTime() const { return static_cast<double>(steps_) / kStepsPerSecond; }
  float DeltaTime() const { return static_cast<float>(kStep * timeScale_); }
  float UnscaledDeltaTime() const { return static_cast<float>(kStep); }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) {
    timeScale_ = s > 0 ? s : 0;
    scaleTicks_ = static_cast<int64_t>(std::llround(static_cast<double>(timeScale_) * kTicksPerStep));
  }
  uint64_t FrameCount() const { return steps_; }
  // The scaled clock in ticks (waits and invocations count in these).
  int64_t ScaledTicks() const { return ticks_; }

  // Steps the loop runs for each displayed frame's worth of real time: 1 normally,
  // 2 for a double-speed battle (never one longer step).
  int StepsPerFrame() const { return stepsPerFrame_; }
  void SetStepsPerFrame(int n) { stepsPerFrame_ = n < 1 ? 1 : (n > kMaxStepsPerFrame ? kMaxStepsPerFrame : n); }

 private:
  uint64_t steps_ = 0;
  int64_t ticks_ = 0;
  int64_t scaleTicks_ = kTicksPerStep;
  float timeScale_ = 1;
  int stepsPerFrame_ = 1;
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
  static int stepsPerFrame();
  static void SetStepsPerFrame(int steps);
};

}  // namespace engine
