// The primary pointer built from mouse and touch reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/PointerInput.h"

namespace {

using engine::InputEvent;
using T = InputEvent::Type;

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
    char what;  // d/m/u: mouse; D/M/U: finger (id in `finger`); f: focus lost
    int finger;
    float x, y;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* expected;
  } cases[] = {
      {"mouse press, drag, release; moves in one poll collapse",
       {{'d', 0, 10, 20}, {'m', 0, 11, 21}, {'m', 0, 15, 25}, {'u', 0, 15, 25}},
       "P10,20 M15,25 R15,25 "},
      {"a second finger neither presses nor moves the pointer",
       {{'D', 1, 100, 100}, {'D', 2, 500, 500}, {'M', 2, 510, 510}, {'M', 1, 120, 100}, {'U', 2, 0, 0},
        {'U', 1, 130, 100}},
       "P100,100 M120,100 R130,100 "},
      {"while a finger holds the pointer the mouse is ignored",
       {{'D', 1, 100, 100}, {'d', 0, 5, 5}, {'m', 0, 6, 6}, {'u', 0, 6, 6}, {'U', 1, 100, 100}},
       "P100,100 R100,100 "},
      {"a release without a press is dropped",
       {{'u', 0, 1, 1}, {'U', 3, 1, 1}},
       ""},
      {"losing focus while held releases where the pointer was",
       {{'d', 0, 40, 50}, {'m', 0, 60, 70}, {'f', 0, 0, 0}, {'u', 0, 80, 90}},
       "P40,50 M60,70 R60,70 "},
      {"losing focus with nothing held sends nothing",
       {{'m', 0, 3, 4}, {'f', 0, 0, 0}},
       "M3,4 "},
  };
  for (const Case& c : cases) {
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
    EXPECT_FALSE(p.held()) << c.name;
  }
}

}  // namespace
