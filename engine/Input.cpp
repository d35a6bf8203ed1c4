#include "engine/Input.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/World.h"

namespace engine {
namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "unknown", "space", "escape", "return", "backspace", "tab", "f11", "f12",
    "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}  // namespace

Key KeyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "esc") lower = "escape";
  if (lower == "enter") lower = "return";
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<Key>(i);
  return Key::Unknown;
}

std::string_view KeyName(Key key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : kNames[0];
}

void InputState::BeginFrame() {
  pointerDown = false;
  pointerUp = false;
  keysDown.reset();
}

void InputState::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Press:
      pointer = e.screen;
      pointerDown = true;
      pointerHeld = true;
      break;
    case InputEvent::Type::Move:
      pointer = e.screen;
      break;
    case InputEvent::Type::Release:
      pointer = e.screen;
      if (pointerHeld) pointerUp = true;
      pointerHeld = false;
      break;
    case InputEvent::Type::KeyDown:
      if (e.key != Key::Unknown) {
        keysDown.set(static_cast<size_t>(e.key));
        keysHeld.set(static_cast<size_t>(e.key));
      }
      break;
    case InputEvent::Type::KeyUp:
      if (e.key != Key::Unknown) keysHeld.reset(static_cast<size_t>(e.key));
      break;
    case InputEvent::Type::Wheel:
      break;
  }
}

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && World::Current().input().pointerDown;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && World::Current().input().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && World::Current().input().pointerUp;
}
Vector3 Input::mousePosition() {
  Vector2 p = World::Current().input().pointer;
  return {p.x, p.y, 0};
}
bool Input::GetKeyDown(Key key) {
  return World::Current().input().keysDown.test(static_cast<size_t>(key));
}
bool Input::GetKey(Key key) {
  return World::Current().input().keysHeld.test(static_cast<size_t>(key));
}

}  // namespace engine
