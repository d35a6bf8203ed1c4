#pragma once
// Turns mouse and touch reports into the one primary pointer the game reads: the left
// mouse button or the first finger down, whichever came first, until it lifts. Kept
// apart from SDL so tests can drive it.
#include <cstdint>
#include <vector>

#include "engine/Input.h"

namespace engine {

class PointerInput {
 public:
  explicit PointerInput(std::vector<InputEvent>& out) : out_(&out) {}
  void SetOutput(std::vector<InputEvent>& out) { out_ = &out; }

  void MouseDown(float x, float y);
  void MouseMove(float x, float y);
  void MouseUp(float x, float y);
  void FingerDown(int64_t finger, float x, float y);
  void FingerMove(int64_t finger, float x, float y);
  void FingerUp(int64_t finger, float x, float y);
  // The window lost focus: a held pointer is released where it was last seen, since
  // its real release may never reach us.
  void FocusLost();

  bool held() const { return mouse_ || finger_; }

 private:
  void Push(InputEvent::Type type, float x, float y);

  std::vector<InputEvent>* out_;
  bool mouse_ = false, finger_ = false;
  int64_t fingerId_ = 0;
  Vector2 last_;
};

}  // namespace engine
