#pragma once
// A snapshot of the primary pointer (mouse or scripted touch) and keys per frame.
// Screen positions are window pixels, origin top-left.
#include <bitset>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key : int {
  Unknown = 0,
  Space, Escape, Return, Backspace, Tab, F11, F12, Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Count
};
// "space", "escape", "f11", "a".."z", "0".."9", ...; Unknown for anything else.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

struct InputEvent {
  enum class Type { Press, Move, Release, KeyDown, KeyUp, Wheel };
  Type type = Type::Move;
  Vector2 screen;  // window pixels, for pointer events (the pointer, for the wheel)
  Key key = Key::Unknown;
  float wheel = 0;  // notches; positive turns away from the player (scrolls up)
};

class InputState {
 public:
  void BeginFrame();
  void Apply(const InputEvent& e);

  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;  // held at the end of the frame
  bool pointerUp = false;    // released this frame
  Vector2 pointer;           // last known position, window pixels
  std::bitset<static_cast<size_t>(Key::Count)> keysDown, keysHeld;
};

// Static view of the current world's input.
class Input {
 public:
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector3 mousePosition();
  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
};

}  // namespace engine
