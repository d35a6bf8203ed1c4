#pragma once
// The pointer as a gamepad or the keyboard drives it, for players without a mouse:
// the left stick (or the arrow keys) moves it, the mode's pad button (or Return)
// presses it where it is, and the right stick turns the wheel under it. The world runs
// it after each step's own events, so the UI and the game take its presses and moves
// as they take the mouse's. While it drives the pointer, the mode's mark is drawn there
// over everything (the sprite's pivot on the point).
#include <vector>

#include "engine/Input.h"
#include "engine/Render.h"

namespace engine {

struct Sprite;
class World;

class PadPointer {
 public:
  struct Mode {
    PadButton press = PadButton::A;
    const Sprite* mark = nullptr;
  };
  void SetMode(const Mode& mode) { mode_ = mode; }
  const Mode& mode() const { return mode_; }

  // `events` were this step's own (already applied to `in`); appends the pointer
  // events the pad and keys make.
  void Step(const InputState& in, const World& world, const std::vector<InputEvent>& events,
            std::vector<InputEvent>& out);
  bool driving() const { return driving_; }
  void CollectDraw(const InputState& in, const World& world, DrawList& out) const;

  // Virtual pixels a second: the stick at full tilt (it grows with the square of the
  // tilt, for fine aim), and an arrow key.
  static constexpr float kStickSpeed = 1500, kKeySpeed = 900;
  static constexpr float kDeadZone = 0.2f;
  static constexpr float kWheelNotchesPerSecond = 8;

 private:
  enum class Holder { None, Pad, Key };
  Mode mode_;
  Holder holder_ = Holder::None;
  PadButton heldBy_ = PadButton::A;
  bool driving_ = false;
  float wheelOwed_ = 0;
};

}  // namespace engine
