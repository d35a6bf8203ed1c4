/*
 * Lets one device own the pointer at a time: a press is taken only while nothing is held, so
 * mouse_ and finger_ are never both true, and the other device's moves and releases are dropped
 * meanwhile. Everything goes through Push, which also records last_ for FocusLost.
 */
#include "engine/sdl/PointerInput.h"

namespace engine {

void PointerInput::Push(InputEvent::Type type, float x, float y) {
  last_ = {x, y};
  // Several moves in one poll only matter for where they end.
  if (type == InputEvent::Type::Move && !out_->empty() && out_->back().type == InputEvent::Type::Move) {
    out_->back().screen = last_;
    return;
  }
  InputEvent e;
  e.type = type;
  e.screen = last_;
  out_->push_back(e);
}

void PointerInput::MouseDown(float x, float y) {
  if (held()) return;
  mouse_ = true;
  Push(InputEvent::Type::Press, x, y);
}

// Moves pass with no button down too, so hovering is reported; a finger holding the pointer
// silences the mouse.
void PointerInput::MouseMove(float x, float y) {
  if (!finger_) Push(InputEvent::Type::Move, x, y);
}

void PointerInput::MouseUp(float x, float y) {
  if (!mouse_) return;
  mouse_ = false;
  Push(InputEvent::Type::Release, x, y);
}

void PointerInput::FingerDown(int64_t finger, float x, float y) {
  if (held()) return;
  finger_ = true;
  fingerId_ = finger;
  Push(InputEvent::Type::Press, x, y);
}

void PointerInput::FingerMove(int64_t finger, float x, float y) {
  if (finger_ && finger == fingerId_) Push(InputEvent::Type::Move, x, y);
}

void PointerInput::FingerUp(int64_t finger, float x, float y) {
  if (!finger_ || finger != fingerId_) return;
  finger_ = false;
  Push(InputEvent::Type::Release, x, y);
}

void PointerInput::FocusLost() {
  if (!held()) return;
  mouse_ = finger_ = false;
  Push(InputEvent::Type::Release, last_.x, last_.y);
}

}  // namespace engine
