// The primary pointer built from mouse and touch reports, and the one pad built from
// every game controller plugged in (through SDL's virtual joystick as well).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/PadInput.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/SdlPlatform.h"

namespace {

using engine::InputEvent;
using T = InputEvent::Type;

// Replays scripted device reports and compares the events that come out, written as short text. In
// the two table tests each case gets a fresh PointerInput or PadInput bound to an event list,
// which it fills as the steps are fed to it. The last test goes through a whole SdlPlatform
// instead, with a virtual controller whose state changes reach the list at the next PollEvents.
// Trace writes pointer events and cuts coordinates to whole numbers, with "?" for an event of
// another type, while PadTrace writes pad events and passes over the rest.
std::string Trace(const std::vector<InputEvent>& events) {
  std::string s;
  for (const auto& e : events) {
    s += e.type == T::Press ? "P" : e.type == T::Move ? "M" : e.type == T::Release ? "R" : "?";
    s += std::to_string(static_cast<int>(e.screen.x)) + "," + std::to_string(static_cast<int>(e.screen.y)) + " ";
  }
  return s;
}

TEST(PointerInput, OnePrimaryPointerFromMouseAndFingers) {
  struct Step {
    // Mouse steps leave `finger` unused, and a focus loss uses neither finger nor position.
    char what;  // d/m/u: mouse; D/M/U: finger (id in `finger`); f: focus lost
    int finger;
    float x, y;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // Each event is followed by a space, the last one too, so a text that isn't empty must end in
    // one. In the drag case the moves to 11,21 and 15,25 leave just "M15,25 ", the newest
    // position.
    const char* expected;
  } cases[] = {
      {"mouse press, drag, release; moves in one poll collapse",
       {{'d', 0, 10, 20}, {'m', 0, 11, 21}, {'m', 0, 15, 25}, {'u', 0, 15, 25}},
       "P10,20 M15,25 R15,25 "},
      {"a second finger neither presses nor moves the pointer",
       {{'D', 1, 100, 100},
        {'D', 2, 500, 500},
        {'M', 2, 510, 510},
        {'M', 1, 120, 100},
        {'U', 2, 0, 0},
        {'U', 1, 130, 100}},
       "P100,100 M120,100 R130,100 "},
      {"while a finger holds the pointer the mouse is ignored",
       {{'D', 1, 100, 100}, {'d', 0, 5, 5}, {'m', 0, 6, 6}, {'u', 0, 6, 6}, {'U', 1, 100, 100}},
       "P100,100 R100,100 "},
      {"a release without a press is dropped", {{'u', 0, 1, 1}, {'U', 3, 1, 1}}, ""},
      {"losing focus while held releases where the pointer was",
       {{'d', 0, 40, 50}, {'m', 0, 60, 70}, {'f', 0, 0, 0}, {'u', 0, 80, 90}},
       "P40,50 M60,70 R60,70 "},
      {"losing focus with nothing held sends nothing", {{'m', 0, 3, 4}, {'f', 0, 0, 0}}, "M3,4 "},
  };
  for (const Case& c : cases) {
    // One list and one pointer per case, so a press held in one case cannot leak into the next.
    // The list is declared first because the pointer writes into it.
    std::vector<InputEvent> out;
    engine::PointerInput p(out);
    for (const Step& s : c.steps) {
      switch (s.what) {
        case 'd': p.MouseDown(s.x, s.y); break;
        case 'm': p.MouseMove(s.x, s.y); break;
        case 'u': p.MouseUp(s.x, s.y); break;
        case 'D': p.FingerDown(s.finger, s.x, s.y); break;
        case 'M': p.FingerMove(s.finger, s.x, s.y); break;
        case 'U': p.FingerUp(s.finger, s.x, s.y); break;
        case 'f': p.FocusLost(); break;
      }
    }
    EXPECT_EQ(c.expected, Trace(out)) << c.name;
    // Every script ends with the pointer let go, by a release, by a focus loss or by never having
    // been pressed.
    EXPECT_FALSE(p.held()) << c.name;
  }
}

// Axis values are written in hundredths, cut to whole numbers: 0.5 gives "leftx=50" and -1 gives
// "leftx=-100". Since other events are skipped, an empty result means no pad event, not an empty
// list.
std::string PadTrace(const std::vector<InputEvent>& events) {
  std::string s;
  for (const auto& e : events) {
    if (e.type == T::PadDown || e.type == T::PadUp)
      s += std::string(engine::PadButtonName(e.button)) + (e.type == T::PadDown ? "+ " : "- ");
    else if (e.type == T::PadAxis)
      s += std::string(engine::PadAxisName(e.axis)) + "=" + std::to_string(static_cast<int>(e.value * 100)) + " ";
  }
  return s;
}

TEST(PadInput, EveryPadPluggedInIsOnePad) {
  using engine::PadAxis;
  using engine::PadButton;
  struct Step {
    char what;  // +/-: pad plugged in / out; d/u: button; x: left stick x; f: focus lost
    int pad;
    // Only the 'x' steps read it; the others pass 0.
    float value;  // the stick's tilt
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // The order counts: on unplugging or focus loss the button goes up before the stick returns to
    // 0. With two pads on A, only the last release writes "a-", and a second focus loss in a row
    // adds nothing, as nothing is held any more.
    const char* expected;
  } cases[] = {
      {"a press and a release", {{'+', 1, 0}, {'d', 1, 0}, {'u', 1, 0}}, "a+ a- "},
      {"two pads hold A: it is up when both let go",
       {{'+', 1, 0}, {'+', 2, 0}, {'d', 1, 0}, {'d', 2, 0}, {'u', 1, 0}, {'u', 2, 0}},
       "a+ a- "},
      {"unplugging a pad lets go of its button and its stick",
       {{'+', 1, 0}, {'d', 1, 0}, {'x', 1, 0.5f}, {'-', 1, 0}, {'d', 1, 0}},
       "a+ leftx=50 a- leftx=0 "},
      {"unplugging one of two pads holding A keeps A down",
       {{'+', 1, 0}, {'+', 2, 0}, {'d', 1, 0}, {'d', 2, 0}, {'-', 1, 0}},
       "a+ "},
      {"moves of a stick in one poll collapse",
       {{'+', 7, 0}, {'x', 7, 0.1f}, {'x', 7, 0.3f}, {'x', 7, -1}},
       "leftx=-100 "},
      {"losing focus lets go of everything held",
       {{'+', 1, 0}, {'d', 1, 0}, {'x', 1, 1}, {'f', 0, 0}, {'f', 0, 0}},
       "a+ leftx=100 a- leftx=0 "},
      {"a report from a pad never opened is dropped", {{'d', 3, 0}, {'x', 3, 1}}, ""},
  };
  for (const Case& c : cases) {
    std::vector<InputEvent> out;
    engine::PadInput p(out);
    for (const Step& s : c.steps) {
      switch (s.what) {
        case '+': p.Added(s.pad); break;
        case '-': p.Removed(s.pad); break;
        // All button steps use A, so holds by different pads meet on the same button.
        case 'd': p.Button(s.pad, PadButton::A, true); break;
        case 'u': p.Button(s.pad, PadButton::A, false); break;
        case 'x': p.Axis(s.pad, PadAxis::LeftX, s.value); break;
        case 'f': p.FocusLost(); break;
      }
    }
    EXPECT_EQ(c.expected, PadTrace(out)) << c.name;
  }
}

// SDL's own virtual controller, plugged in and out while the platform runs: the
// device events open and close it, its buttons and sticks arrive as the game's own.
TEST(SdlPads, AControllerPluggedInIsReadAndUnpluggingItLetsGo) {
  // The last argument 0 keeps a video driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::SdlConfig cfg;
  cfg.offscreen = true;
  cfg.audio = false;
  engine::SdlPlatform platform(cfg);
  ASSERT_TRUE(platform.ok()) << platform.error();
  SDL_VirtualJoystickDesc desc;
  // Fields not set below, the callbacks among them, stay zero.
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // With the full counts, the SDL_CONTROLLER_ values used below are valid button and axis indices
  // of the joystick.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "holdline test pad";
  // Attached after the platform is built, since the test starts no SDL subsystem of its own.
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test's own handle, needed to set the virtual buttons and axes.
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  std::vector<InputEvent> out;
  // This poll lets the platform see the new device and open it before anything is pressed;
  // plugging in alone must give no pad event.
  platform.PollEvents(out);
  EXPECT_EQ(PadTrace(out), "");
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
  // 32767 is the top of SDL's axis range and must arrive as a tilt of 1, written as 100.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  // Emptied before each poll so that the trace shows that poll's events alone.
  out.clear();
  platform.PollEvents(out);
  const std::string pressed = PadTrace(out);
  // Looked up one by one, so the order of the four events within the poll doesn't matter.
  for (const char* want : {"a+", "rightshoulder+", "leftx=100", "righttrigger=100"})
    EXPECT_NE(pressed.find(want), std::string::npos) << want << " in " << pressed;
  // Just the shoulder is let go; A, the stick and the trigger stay held for the unplugging below.
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0);
  out.clear();
  platform.PollEvents(out);
  EXPECT_EQ(PadTrace(out), "rightshoulder- ");
  SDL_JoystickClose(stick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  out.clear();
  platform.PollEvents(out);
  const std::string unplugged = PadTrace(out);
  // No shoulder here: it went up before the unplugging.
  for (const char* want : {"a-", "leftx=0", "righttrigger=0"})
    EXPECT_NE(unplugged.find(want), std::string::npos) << want << " in " << unplugged;
}

}  // namespace
