// The pointer driven by the pad's stick and button and by the arrow keys and Return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PadPointer.h"
#include "engine/Render.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"

using namespace engine;

namespace {

using T = InputEvent::Type;

InputEvent Pad(T type, PadButton b) {
  InputEvent e;
  e.type = type;
  e.button = b;
  return e;
}
InputEvent Axis(PadAxis a, float v) {
  InputEvent e;
  e.type = T::PadAxis;
  e.axis = a;
  e.value = v;
  return e;
}
InputEvent KeyEvent(T type, Key k) {
  InputEvent e;
  e.type = type;
  e.key = k;
  return e;
}
InputEvent Pointer(T type, Vector2 at) {
  InputEvent e;
  e.type = type;
  e.screen = at;
  return e;
}

struct PadWorld : ::testing::Test {
  World world;
  SceneObject* canvas = world.CreateObject("canvas");
  Canvas* c = canvas->AddComponent<Canvas>();
  int clicks = 0;
  PadWorld() { world.SetScreenSize(1920, 1080); }
  Button* MakeButton(Vector2 pos) {
    SceneObject* o = world.CreateObject("button", &canvas->transform);
    o->transform.localPosition = {pos.x, pos.y, 0};
    o->transform.size = {200, 100};
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->AddListener([this] { ++clicks; });
    return b;
  }
  void Steps(int n, std::vector<InputEvent> first = {}) {
    for (int i = 0; i < n; ++i) world.Step(i == 0 ? first : std::vector<InputEvent>{});
  }
  Vector2 At() const { return const_cast<World&>(world).input().pointer; }
};

TEST_F(PadWorld, TheStickAndTheArrowsMoveThePointerFromTheMiddleAtTheirSpeeds) {
  struct Case {
    const char* name;
    std::vector<InputEvent> hold;  // sent once, then 30 steps (half a second)
    Vector2 expected;
  } cases[] = {
      {"inside the dead zone nothing moves (the pointer stays unknown)", {Axis(PadAxis::LeftX, 0.15f)}, {0, 0}},
      {"full tilt right", {Axis(PadAxis::LeftX, 1)}, {960 + PadPointer::kStickSpeed / 2, 540}},
      // Past the dead zone 0.6 is half the tilt: a quarter of the speed.
      {"part tilt up", {Axis(PadAxis::LeftY, -0.6f)}, {960, 540 - PadPointer::kStickSpeed / 8}},
      {"full tilt left", {Axis(PadAxis::LeftX, -1), Axis(PadAxis::LeftY, 0)}, {960 - 750, 540}},
      {"an arrow key", {KeyEvent(T::KeyDown, Key::Down)}, {960, 540 + PadPointer::kKeySpeed / 2}},
  };
  for (const Case& k : cases) {
    World w;
    w.SetScreenSize(1920, 1080);
    w.Step(k.hold);
    for (int i = 0; i < 29; ++i) w.Step();
    EXPECT_NEAR(w.input().pointer.x, k.expected.x, 0.5f) << k.name;
    EXPECT_NEAR(w.input().pointer.y, k.expected.y, 0.5f) << k.name;
    EXPECT_EQ(w.input().pointerSeen, k.expected.x != 0) << k.name;
  }
  // The edge holds it.
  World w;
  w.SetScreenSize(1280, 720);  // window pixels: the screen is two thirds of the virtual one
  w.Step({Axis(PadAxis::LeftX, -1)});
  for (int i = 0; i < 120; ++i) w.Step();
  EXPECT_FLOAT_EQ(w.input().pointer.x, 0);
  EXPECT_FLOAT_EQ(w.input().pointer.y, 360);
}

TEST_F(PadWorld, ThePressButtonClicksWhereThePointerIsAndOnlyItsOwnReleaseLetsGo) {
  MakeButton({0, 0});  // under the middle, where the pad pointer starts
  Steps(1, {Pad(T::PadDown, PadButton::A)});
  EXPECT_TRUE(world.input().pointerHeld);
  EXPECT_TRUE(world.padPointer().driving());
  Steps(1, {Pad(T::PadUp, PadButton::A)});
  EXPECT_EQ(clicks, 1);
  // Down and up in one step is a click too (a script's "pad a").
  Steps(1, {Pad(T::PadDown, PadButton::A), Pad(T::PadUp, PadButton::A)});
  EXPECT_EQ(clicks, 2);
  // In a battle the trigger presses: A no longer does.
  world.padPointer().SetMode({PadButton::RightTrigger, nullptr});
  Steps(1, {Pad(T::PadDown, PadButton::A), Pad(T::PadUp, PadButton::A)});
  EXPECT_EQ(clicks, 2);
  Steps(1, {Axis(PadAxis::RightTrigger, 0.7f)});
  EXPECT_TRUE(world.input().pointerHeld);
  // The mode changes back while the trigger is held: the trigger still ends the press.
  world.padPointer().SetMode({PadButton::A, nullptr});
  Steps(1, {Pad(T::PadDown, PadButton::A)});
  EXPECT_TRUE(world.input().pointerHeld);
  EXPECT_FALSE(world.input().pointerDown) << "no second press";
  Steps(1, {Pad(T::PadUp, PadButton::A), Axis(PadAxis::RightTrigger, 0.4f)});
  EXPECT_TRUE(world.input().pointerHeld) << "a trigger let go to 0.4 is still pulled";
  Steps(1, {Axis(PadAxis::RightTrigger, 0.1f)});
  EXPECT_FALSE(world.input().pointerHeld);
  EXPECT_EQ(clicks, 3);
  // Return presses the same way.
  Steps(1, {KeyEvent(T::KeyDown, Key::Return), KeyEvent(T::KeyUp, Key::Return)});
  EXPECT_EQ(clicks, 4);
}

TEST_F(PadWorld, TheMouseTakesOverAndAPressItHoldsIsLeftAlone) {
  SpriteAtlas::Clear();
  Sprite mark;
  mark.name = "mark";
  mark.w = mark.h = 40;
  world.padPointer().SetMode({PadButton::A, SpriteAtlas::AddSprite(mark)});
  auto marks = [&] {
    DrawList list;
    world.CollectDraw(list);
    int n = 0;
    for (const DrawCommand& c : list.commands) n += c.sprite && c.sprite->name == "mark";
    return n;
  };
  EXPECT_EQ(marks(), 0) << "nothing to show before the pad moves";
  Steps(2, {Axis(PadAxis::LeftX, 1)});
  EXPECT_EQ(marks(), 1);
  Steps(1, {Axis(PadAxis::LeftX, 0), Pointer(T::Press, {100, 100})});
  EXPECT_FALSE(world.padPointer().driving());
  EXPECT_EQ(marks(), 0);
  // The pad's button neither presses again nor ends the mouse's press.
  Steps(1, {Pad(T::PadDown, PadButton::A)});
  EXPECT_FALSE(world.input().pointerDown);
  Steps(1, {Pad(T::PadUp, PadButton::A)});
  EXPECT_TRUE(world.input().pointerHeld);
  EXPECT_EQ(At(), Vector2(100, 100));
  SpriteAtlas::Clear();
}

TEST_F(PadWorld, TheRightStickTurnsTheWheelUnderThePointer) {
  std::vector<InputEvent> out;
  PadPointer p;
  InputState in;
  in.Apply(Axis(PadAxis::RightY, -1));  // pushed up: scroll up
  int notches = 0;
  for (int i = 0; i < 60; ++i) {
    out.clear();
    p.Step(in, world, {}, out);
    for (const InputEvent& e : out) {
      ASSERT_EQ(e.type, T::Wheel);
      notches += static_cast<int>(e.wheel);
    }
  }
  EXPECT_NEAR(notches, PadPointer::kWheelNotchesPerSecond, 1);
}

}  // namespace
