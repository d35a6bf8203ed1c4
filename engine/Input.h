#pragma once
// A snapshot of the primary pointer (mouse or scripted touch), the keys and the gamepad
// per step. Screen positions are window pixels, origin top-left.
#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key : int {
  Unknown = 0,
  Space,
  Escape,
  Return,
  Backspace,
  Tab,
  F11,
  F12,
  Left,
  Right,
  Up,
  Down,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Count
};
// "space", "escape", "f11", "a".."z", "0".."9", ...; Unknown for anything else.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// The buttons of a game controller in the common layout (A at the bottom of the four
// face buttons). Every pad plugged in counts as this one pad. The triggers are axes
// that also read as buttons once pulled halfway.
enum class PadButton : int {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  LeftStick,
  RightStick,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftTrigger,
  RightTrigger,
  Count
};
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
// "a", "b", "start", "leftshoulder" (or "lb"), "righttrigger" (or "rt"), "dpleft", ...;
// Count for anything else.
PadButton PadButtonFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
// "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"; Count otherwise.
PadAxis PadAxisFromName(std::string_view name);
std::string_view PadAxisName(PadAxis axis);

struct InputEvent {
  enum class Type { Press, Move, Release, KeyDown, KeyUp, Wheel, PadDown, PadUp, PadAxis };
  Type type = Type::Move;
  Vector2 screen;  // window pixels, for pointer events (the pointer, for the wheel)
  Key key = Key::Unknown;
  float wheel = 0;  // notches; positive turns away from the player (scrolls up)
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  float value = 0;  // an axis: -1..1 for the sticks (y grows downwards), 0..1 for the triggers
};

class InputState {
 public:
  void BeginFrame();
  void Apply(const InputEvent& e);

  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;  // held at the end of the frame
  bool pointerUp = false;    // released this frame
  bool pointerSeen = false;  // a pointer event has ever come (else the position means nothing)
  Vector2 pointer;           // last known position, window pixels
  std::bitset<static_cast<size_t>(Key::Count)> keysDown, keysHeld;
  std::bitset<static_cast<size_t>(PadButton::Count)> padDown, padHeld, padUp;
  std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};

  bool PadDown(PadButton b) const { return padDown.test(static_cast<size_t>(b)); }
  bool PadHeld(PadButton b) const { return padHeld.test(static_cast<size_t>(b)); }
  bool PadUp(PadButton b) const { return padUp.test(static_cast<size_t>(b)); }
  float Axis(PadAxis a) const { return axes[static_cast<size_t>(a)]; }
  bool KeyHeld(Key k) const { return keysHeld.test(static_cast<size_t>(k)); }

 private:
  void SetPad(PadButton b, bool down);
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
  static bool GetPadButtonDown(PadButton button);
  static bool GetPadButton(PadButton button);
  static float GetPadAxis(PadAxis axis);
  // The back key of a screen: Esc (a phone's back key arrives as Esc) or the pad's B.
  static bool GetBackDown();
  // The pointer was last moved by the pad or the arrow keys (engine/PadPointer.h), so
  // the game shows where it is.
  static bool PointerFromPad();
};

}  // namespace engine
