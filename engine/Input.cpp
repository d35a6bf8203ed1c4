/*
 * Turns a stream of input events into per-frame state and translates keys, pad buttons and axes to
 * and from their names. BeginFrame clears the one-frame edges, then Apply folds in the frame's
 * events; held flags, axes and the pointer position carry over. Triggers are kept both as an axis
 * and as a button, and Apply updates the two together. The static Input calls read the state of
 * the current World.
 */
#include "engine/Input.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/World.h"

namespace engine {
namespace {
// Indexed by the Key value, so the order must match the enum exactly. A key added in one place
// only would shift the names after it or leave an empty one at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "unknown", "space", "escape", "return", "backspace", "tab", "f11", "f12", "left", "right", "up", "down",
    "a",       "b",     "c",      "d",      "e",         "f",   "g",   "h",   "i",    "j",     "k",  "l",
    "m",       "n",     "o",      "p",      "q",         "r",   "s",   "t",   "u",    "v",     "w",  "x",
    "y",       "z",     "0",      "1",      "2",         "3",   "4",   "5",   "6",    "7",     "8",  "9"};

// Same order as PadButton. The trigger names also appear among the axes, so a name's meaning
// depends on which lookup is used.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadNames = {
    "a",         "b",          "x",    "y",      "back",   "start",   "leftshoulder", "rightshoulder",
    "leftstick", "rightstick", "dpup", "dpdown", "dpleft", "dpright", "lefttrigger",  "righttrigger"};

constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> kAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// A trigger reads as pressed from halfway and as released under a quarter, so a
// finger resting near the middle does not chatter.
constexpr float kTriggerDown = 0.5f, kTriggerUp = 0.25f;

std::string Lower(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}
}  // namespace

Key KeyFromName(std::string_view name) {
  std::string lower = Lower(name);
  if (lower == "esc") lower = "escape";
  if (lower == "enter") lower = "return";
  // Starts at 1 because entry 0 is the placeholder for no key.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<Key>(i);
  return Key::Unknown;
}

std::string_view KeyName(Key key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : kNames[0];
}

PadButton PadButtonFromName(std::string_view name) {
  std::string lower = Lower(name);
  // Short forms are rewritten to the table's names; PadButtonName gives back the long form.
  if (lower == "lb") lower = "leftshoulder";
  if (lower == "rb") lower = "rightshoulder";
  if (lower == "lt") lower = "lefttrigger";
  if (lower == "rt") lower = "righttrigger";
  for (size_t i = 0; i < kPadNames.size(); ++i)
    if (kPadNames[i] == lower) return static_cast<PadButton>(i);
  return PadButton::Count;
}

std::string_view PadButtonName(PadButton button) {
  auto i = static_cast<size_t>(button);
  return i < kPadNames.size() ? kPadNames[i] : "unknown";
}

PadAxis PadAxisFromName(std::string_view name) {
  std::string lower = Lower(name);
  for (size_t i = 0; i < kAxisNames.size(); ++i)
    if (kAxisNames[i] == lower) return static_cast<PadAxis>(i);
  return PadAxis::Count;
}

std::string_view PadAxisName(PadAxis axis) {
  auto i = static_cast<size_t>(axis);
  return i < kAxisNames.size() ? kAxisNames[i] : "unknown";
}

// Must run before the frame's first Apply. Clearing later would lose presses, and not clearing
// would repeat them in the next frame.
void InputState::BeginFrame() {
  pointerDown = false;
  pointerUp = false;
  keysDown.reset();
  padDown.reset();
  padUp.reset();
}

void InputState::SetPad(PadButton b, bool down) {
  const auto i = static_cast<size_t>(b);
  // Ignores values outside the table, such as Count, and events that change nothing, so a repeated
  // PadDown gives no second edge.
  if (i >= padHeld.size() || padHeld.test(i) == down) return;
  padHeld.set(i, down);
  (down ? padDown : padUp).set(i);
}

void InputState::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Press:
      pointer = e.screen;
      pointerSeen = true;
      pointerDown = true;
      // A press and release within one frame leave pointerDown and pointerUp both set but
      // pointerHeld false, so a quick click is still seen.
      pointerHeld = true;
      break;
    case InputEvent::Type::Move:
      pointer = e.screen;
      pointerSeen = true;
      break;
    case InputEvent::Type::Release:
      pointer = e.screen;
      pointerSeen = true;
      // A release without a press before it moves the pointer but reports no click end.
      if (pointerHeld) pointerUp = true;
      pointerHeld = false;
      break;
    case InputEvent::Type::KeyDown:
      if (e.key != Key::Unknown) {
        // Unlike the pad, this does not look at keysHeld: a second KeyDown for a held key sets the
        // edge again.
        keysDown.set(static_cast<size_t>(e.key));
        keysHeld.set(static_cast<size_t>(e.key));
      }
      break;
    case InputEvent::Type::KeyUp:
      if (e.key != Key::Unknown) keysHeld.reset(static_cast<size_t>(e.key));
      break;
    // The wheel leaves no trace here; whoever wants it must read the event itself.
    case InputEvent::Type::Wheel: break;
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp: {
      const bool down = e.type == InputEvent::Type::PadDown;
      SetPad(e.button, down);
      // A trigger given as a button is pulled all the way.
      if (e.button == PadButton::LeftTrigger) axes[static_cast<size_t>(PadAxis::LeftTrigger)] = down ? 1.0f : 0.0f;
      if (e.button == PadButton::RightTrigger) axes[static_cast<size_t>(PadAxis::RightTrigger)] = down ? 1.0f : 0.0f;
      break;
    }
    case InputEvent::Type::PadAxis: {
      const auto i = static_cast<size_t>(e.axis);
      if (i >= axes.size()) break;
      axes[i] = e.value;
      // Only the two trigger axes have a matching button; Count marks the sticks, which stop after
      // storing their value.
      PadButton trigger = e.axis == PadAxis::LeftTrigger    ? PadButton::LeftTrigger
                          : e.axis == PadAxis::RightTrigger ? PadButton::RightTrigger
                                                            : PadButton::Count;
      if (trigger == PadButton::Count) break;
      // Between the two limits the button keeps its state. Pulling to 0.6 presses it, easing to
      // 0.3 changes nothing, and 0.2 releases it; rising from 0 to 0.3 does not press it.
      if (e.value >= kTriggerDown)
        SetPad(trigger, true);
      else if (e.value < kTriggerUp)
        SetPad(trigger, false);
      break;
    }
  }
}

// Only the primary button, 0, is tracked; other numbers read as false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && World::Current().input().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && World::Current().input().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && World::Current().input().pointerUp; }
Vector3 Input::mousePosition() {
  Vector2 p = World::Current().input().pointer;
  return {p.x, p.y, 0};
}
// bitset::test throws std::out_of_range for Key::Count, so pass real keys only.
bool Input::GetKeyDown(Key key) { return World::Current().input().keysDown.test(static_cast<size_t>(key)); }
bool Input::GetKey(Key key) { return World::Current().input().keysHeld.test(static_cast<size_t>(key)); }
bool Input::GetPadButtonDown(PadButton button) { return World::Current().input().PadDown(button); }
bool Input::GetPadButton(PadButton button) { return World::Current().input().PadHeld(button); }
float Input::GetPadAxis(PadAxis axis) { return World::Current().input().Axis(axis); }
bool Input::GetBackDown() { return GetKeyDown(Key::Escape) || GetPadButtonDown(PadButton::B); }
bool Input::PointerFromPad() { return World::Current().padPointer().driving(); }

}  // namespace engine
