#pragma once
// Turns the reports of every game controller plugged in into the one pad the game
// reads: a button is down while any pad holds it, an axis reads the pad that last
// moved it. A pad unplugged, or the window losing focus (pads report nothing to a
// window in the background), lets go of what it held. Kept apart from SDL so tests
// can drive it.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Input.h"

namespace engine {

class PadInput {
 public:
  explicit PadInput(std::vector<InputEvent>& out) : out_(&out) {}
  void SetOutput(std::vector<InputEvent>& out) { out_ = &out; }

  void Added(int32_t pad);
  void Removed(int32_t pad);
  void Button(int32_t pad, PadButton button, bool down);
  void Axis(int32_t pad, PadAxis axis, float value);
  void FocusLost();

  size_t count() const { return pads_.size(); }

 private:
  struct Pad {
    std::array<bool, static_cast<size_t>(PadButton::Count)> held{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
  };
  bool HeldByAny(PadButton b) const;
  void PushButton(PadButton b, bool down);
  void PushAxis(PadAxis a, float v);

  std::vector<InputEvent>* out_;
  std::map<int32_t, Pad> pads_;
};

}  // namespace engine
