/*
 * Turns held pad and keyboard state into the same pointer events a mouse makes. Each Step first
 * sees whether a real pointer took over, then moves the point, scrolls, and presses or releases at
 * the moved position. The press holder, the scroll remainder and the driving flag last between
 * steps; CollectDraw uses that flag to decide whether the mark is shown.
 */
#include "engine/PadPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// A stick's tilt past the dead zone, rescaled to 0..1.
float Tilt(float magnitude) {
  // Measuring from the zone's edge makes motion start from zero instead of jumping: a magnitude of
  // 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
  if (magnitude <= PadPointer::kDeadZone) return 0;
  return std::min(1.0f, (magnitude - PadPointer::kDeadZone) / (1 - PadPointer::kDeadZone));
}

void Push(std::vector<InputEvent>& out, InputEvent::Type type, Vector2 screen, float wheel = 0) {
  InputEvent e;
  e.type = type;
  e.screen = screen;
  e.wheel = wheel;
  out.push_back(e);
}

}  // namespace

void PadPointer::Step(const InputState& in, const World& world, const std::vector<InputEvent>& events,
                      std::vector<InputEvent>& out) {
  for (const InputEvent& e : events)
    if (e.type == InputEvent::Type::Press || e.type == InputEvent::Type::Move || e.type == InputEvent::Type::Wheel)
      driving_ = false;                                   // the mouse or a finger took over
  const float dt = static_cast<float>(TimeState::kStep);  // real time: the pointer moves while paused
  // Until a pointer has been seen there is no position to continue from, so it starts at the
  // screen's centre.
  Vector2 at = in.pointerSeen ? world.VirtualFromScreen(in.pointer)
                              : Vector2{World::kVirtualWidth / 2, World::kVirtualHeight / 2};

  Vector2 velocity;
  const Vector2 stick{in.Axis(PadAxis::LeftX), in.Axis(PadAxis::LeftY)};
  const float magnitude = stick.Magnitude();
  // Tilt's cap at 1 keeps a diagonal push no faster than a straight one. At magnitude 0.6, t = 0.5
  // and the speed is 1500 x 0.25 = 375 pixels a second.
  if (const float t = Tilt(magnitude); t > 0) velocity = stick / magnitude * (kStickSpeed * t * t);
  const Vector2 keys{static_cast<float>(in.KeyHeld(Key::Right) - in.KeyHeld(Key::Left)),
                     static_cast<float>(in.KeyHeld(Key::Down) - in.KeyHeld(Key::Up))};
  // Normalized so that two arrows together move no faster than one; opposite arrows have already
  // cancelled out.
  if (keys.x != 0 || keys.y != 0) velocity = velocity + keys.Normalized() * kKeySpeed;
  if (velocity.x != 0 || velocity.y != 0) {
    at = at + velocity * dt;
    at = {std::clamp(at.x, 0.0f, World::kVirtualWidth), std::clamp(at.y, 0.0f, World::kVirtualHeight)};
    Push(out, InputEvent::Type::Move, world.ScreenFromVirtual(at));
    driving_ = true;
  }

  // The right stick scrolls the list under the pointer: pushed up, it scrolls up.
  const float right = in.Axis(PadAxis::RightY);
  if (const float t = Tilt(std::fabs(right)); t > 0) {
    // A step earns only a fraction of a notch, so fractions add up until a whole one can be sent.
    wheelOwed_ += (right < 0 ? 1.0f : -1.0f) * t * kWheelNotchesPerSecond * dt;
  } else {
    // Back in the dead zone the remainder is dropped, so an old fraction cannot hasten the next
    // scroll.
    wheelOwed_ = 0;
  }
  if (std::fabs(wheelOwed_) >= 1) {
    const float notch = wheelOwed_ > 0 ? 1.0f : -1.0f;
    wheelOwed_ -= notch;
    Push(out, InputEvent::Type::Wheel, world.ScreenFromVirtual(at), notch);
  }

  // A press held by the mouse is left alone; a press of ours ends with its own button.
  if (holder_ == Holder::None && !in.pointerHeld) {
    if (in.PadDown(mode_.press)) {
      holder_ = Holder::Pad;
      // Remembered because the mode may change during the press; the release must wait for the
      // button that began it.
      heldBy_ = mode_.press;
      driving_ = true;
    } else if (in.keysDown.test(static_cast<size_t>(Key::Return))) {
      holder_ = Holder::Key;
    }
    if (holder_ != Holder::None) Push(out, InputEvent::Type::Press, world.ScreenFromVirtual(at));
  }
  // Tested after the press, so a button that went down and up within one step still yields Press,
  // then Release.
  const bool released =
      (holder_ == Holder::Pad && !in.PadHeld(heldBy_)) || (holder_ == Holder::Key && !in.KeyHeld(Key::Return));
  if (released) {
    holder_ = Holder::None;
    Push(out, InputEvent::Type::Release, world.ScreenFromVirtual(at));
  }
}

void PadPointer::CollectDraw(const InputState& in, const World& world, DrawList& out) const {
  const Sprite* s = mode_.mark;
  if (!driving_ || !s) return;
  const Vector2 at = world.VirtualFromScreen(in.pointer);
  const float x0 = at.x - s->pivotX * s->w, x1 = x0 + s->w;
  // Virtual y grows downwards while the pivot is measured from the sprite's bottom: with pivotY =
  // 1 the sprite hangs entirely below the point.
  const float y1 = at.y + s->pivotY * s->h, y0 = y1 - s->h;
  DrawCommand c;
  c.ui = true;
  c.sprite = s;
  c.color = Color::White();
  c.u0 = s->x;
  c.u1 = s->x + s->w;
  c.v0 = s->y;
  c.v1 = s->y + s->h;
  c.p[0] = {x0, y1};
  c.p[1] = {x1, y1};
  c.p[2] = {x1, y0};
  c.p[3] = {x0, y0};
  out.commands.push_back(c);
}

}  // namespace engine
