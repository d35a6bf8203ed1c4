/*
 * Reads a text script of timed input and plays it back as InputEvents, step by step. Parse checks
 * each line and stores entries in time order; Feed then walks them with a cursor, turning times
 * into step numbers and virtual points into window pixels. Because the cursor only moves forward,
 * a script plays once and steps should be fed in rising order. Format writes a single event in the
 * syntax that Parse accepts, without the time in front.
 */
#include "engine/InputScript.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/Files.h"
#include "engine/World.h"

namespace engine {

bool InputScript::Parse(const std::string& text, InputScript& out, std::string& error) {
  // Entries are gathered here and moved to out at the end, so a script with an error leaves out
  // unchanged.
  InputScript result;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  double last = 0;
  auto bad = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // getline cuts at the newline only, so files with CRLF line ends keep a carriage return that
    // must go.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream ls(line);
    std::string timeText, verb;
    ls >> timeText >> verb;
    char* end = nullptr;
    double t = std::strtod(timeText.c_str(), &end);
    // strtod accepts "inf" and "nan", hence the isfinite test. Empty text needs its own test,
    // since there strtod stops at the terminator as if all had been read.
    if (timeText.empty() || *end != '\0' || !std::isfinite(t)) return bad("bad time '" + timeText + "'");
    if (t < 0) return bad("negative time");
    // Equal times are allowed and keep their order in the file. Feed depends on this order, as it
    // stops at the first entry that is not yet due.
    if (t < last) return bad("time goes backwards");
    last = t;
    Entry e{t, InputEvent::Type::Move, {}, Key::Unknown};
    if (verb == "press" || verb == "move" || verb == "release") {
      e.type = verb == "press"  ? InputEvent::Type::Press
               : verb == "move" ? InputEvent::Type::Move
                                : InputEvent::Type::Release;
      std::string xs, ys;
      ls >> xs >> ys;
      if (xs.empty() || ys.empty()) return bad(verb + " needs X and Y");
      char *ex = nullptr, *ey = nullptr;
      double x = std::strtod(xs.c_str(), &ex), y = std::strtod(ys.c_str(), &ey);
      if (*ex != '\0' || *ey != '\0' || !std::isfinite(x) || !std::isfinite(y)) return bad("bad coordinates");
      // The far edges count as inside, so 1920 and 1080 are accepted.
      if (x < 0 || x > World::kVirtualWidth || y < 0 || y > World::kVirtualHeight)
        return bad("point outside the 1920 x 1080 screen");
      e.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "wheel") {
      std::string xs, ys, ns;
      ls >> xs >> ys >> ns;
      // Words are read in order, so a missing X or Y also leaves the last one empty.
      if (ns.empty()) return bad("wheel needs X, Y and notches");
      char *ex = nullptr, *ey = nullptr, *en = nullptr;
      double x = std::strtod(xs.c_str(), &ex), y = std::strtod(ys.c_str(), &ey), n = std::strtod(ns.c_str(), &en);
      if (*ex != '\0' || *ey != '\0' || *en != '\0' || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(n))
        return bad("bad wheel numbers");
      if (x < 0 || x > World::kVirtualWidth || y < 0 || y > World::kVirtualHeight)
        return bad("point outside the 1920 x 1080 screen");
      e.type = InputEvent::Type::Wheel;
      e.point = {static_cast<float>(x), static_cast<float>(y)};
      e.wheel = static_cast<float>(n);
    } else if (verb == "key" || verb == "pad") {
      std::string name, how;
      ls >> name;
      if (name.empty()) return bad(verb + " needs a name");
      // Without down or up the next word is left for the check below.
      const auto mark = ls.tellg();
      // For "key a foo" the word read is "foo". The stream is set back to before it, so the check
      // at the end of the loop reports it as unexpected. The flags are cleared first because
      // reading the last word reaches the end of the line.
      if (ls >> how && how != "down" && how != "up") {
        ls.clear();
        ls.seekg(mark);
        how.clear();
      }
      // A bare "key a" stands for a full tap: the entry is stored as a down event, and Feed adds
      // the up event.
      e.andUp = how.empty();
      if (verb == "key") {
        e.type = how == "up" ? InputEvent::Type::KeyUp : InputEvent::Type::KeyDown;
        e.key = KeyFromName(name);
        if (e.key == Key::Unknown) return bad("unknown key '" + name + "'");
      } else {
        e.type = how == "up" ? InputEvent::Type::PadUp : InputEvent::Type::PadDown;
        e.button = PadButtonFromName(name);
        if (e.button == PadButton::Count) return bad("unknown pad button '" + name + "'");
      }
    } else if (verb == "axis") {
      std::string name, vs;
      ls >> name >> vs;
      if (vs.empty()) return bad("axis needs a name and a value");
      e.type = InputEvent::Type::PadAxis;
      e.axis = PadAxisFromName(name);
      if (e.axis == PadAxis::Count) return bad("unknown axis '" + name + "'");
      char* ev = nullptr;
      const double v = std::strtod(vs.c_str(), &ev);
      const bool trigger = e.axis == PadAxis::LeftTrigger || e.axis == PadAxis::RightTrigger;
      // Triggers run from 0 to 1 and sticks from -1 to 1, so -0.5 is valid for leftx but refused
      // for lefttrigger.
      if (*ev != '\0' || !std::isfinite(v) || v > 1 || v < (trigger ? 0 : -1))
        return bad(trigger ? "a trigger's value is 0 to 1" : "a stick's value is -1 to 1");
      e.value = static_cast<float>(v);
    } else {
      return bad(verb.empty() ? "missing event" : "unknown event '" + verb + "'");
    }
    // Whatever the verb, words left over are an error instead of being silently dropped.
    std::string extra;
    if (ls >> extra) return bad("unexpected '" + extra + "'");
    result.entries_.push_back(e);
  }
  out = std::move(result);
  return true;
}

std::span<const InputScript::EventForm> InputScript::EventForms() {
  // Static, so the returned span stays valid after the call. The texts are written by hand and
  // must be kept in step with Parse.
  static const EventForm kForms[] = {
      {"SECONDS press|move|release X Y", "the pointer at X, Y in pixels of the 1920 x 1080 screen, origin top-left"},
      {"SECONDS key NAME [down|up]",
       "a key pressed and released (or only pressed, or released): space, escape, return, tab, left, f11, a to z, 0 to "
       "9, ..."},
      {"SECONDS wheel X Y NOTCHES", "the mouse wheel over X, Y; negative notches scroll down"},
      {"SECONDS pad BUTTON [down|up]",
       "a gamepad button: a, b, x, y, start, back, lb, rb, lt, rt, dpleft, dpright, dpup, dpdown, leftstick, "
       "rightstick"},
      {"SECONDS axis NAME VALUE",
       "a gamepad axis: leftx, lefty, rightx, righty (-1 to 1, y down) or lefttrigger, righttrigger (0 to 1)"},
  };
  return kForms;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  // Scripts over 4 MiB are refused with the same message as an unreadable file.
  auto text = Files::Read(path, 4u << 20);
  if (!text) {
    error = "cannot read " + path;
    return false;
  }
  return Parse(*text, out, error);
}

uint64_t InputScript::StepOf(double seconds) {
  // Rounds up to the first step at or after the time. The small subtraction absorbs floating-point
  // error: a product of 12.0000000001 gives step 12, not 13, while 12.4 gives 13. Time 0 gives
  // step 1, the lowest result.
  const double steps = std::ceil(seconds * TimeState::kStepsPerSecond - 1e-6);
  return steps < 1 ? 1 : static_cast<uint64_t>(steps);
}

void InputScript::Feed(uint64_t step, const World& world, std::vector<InputEvent>& out) {
  // Takes everything due up to this step, so entries of a skipped step arrive late but are not
  // lost. Events are appended; out is not cleared.
  while (next_ < entries_.size() && StepOf(entries_[next_].time) <= step) {
    const Entry& e = entries_[next_++];
    InputEvent ev;
    ev.type = e.type;
    ev.key = e.key;
    ev.wheel = e.wheel;
    ev.button = e.button;
    ev.axis = e.axis;
    ev.value = e.value;
    // Converted at playback, not while parsing, so the point follows the world's mapping at that
    // moment.
    ev.screen = world.ScreenFromVirtual(e.point);
    out.push_back(ev);
    // The up event follows in the same batch. If one frame applies both, GetKeyDown is true for
    // that frame while GetKey is already false.
    if (e.andUp) {
      ev.type = e.type == InputEvent::Type::KeyDown ? InputEvent::Type::KeyUp : InputEvent::Type::PadUp;
      out.push_back(ev);
    }
  }
}

// The point is passed separately because e.screen holds window pixels, while scripts use the 1920
// x 1080 screen. An event that cannot be named gives an empty string, which callers must not write
// out as a line.
std::string InputScript::Format(const InputEvent& e, Vector2 point) {
  char line[96];
  switch (e.type) {
    case InputEvent::Type::Press:
    case InputEvent::Type::Move:
    case InputEvent::Type::Release: {
      const char* verb = e.type == InputEvent::Type::Press  ? "press"
                         : e.type == InputEvent::Type::Move ? "move"
                                                            : "release";
      std::snprintf(line, sizeof line, "%s %.3f %.3f", verb, point.x, point.y);
      return line;
    }
    case InputEvent::Type::Wheel:
      std::snprintf(line, sizeof line, "wheel %.3f %.3f %g", point.x, point.y, e.wheel);
      return line;
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
      if (e.key == Key::Unknown) return {};
      // The direction is always written out; without it Parse would read the line as a tap and add
      // a release.
      return "key " + std::string(KeyName(e.key)) + (e.type == InputEvent::Type::KeyDown ? " down" : " up");
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp:
      if (e.button == PadButton::Count) return {};
      return "pad " + std::string(PadButtonName(e.button)) + (e.type == InputEvent::Type::PadDown ? " down" : " up");
    case InputEvent::Type::PadAxis:
      if (e.axis == PadAxis::Count) return {};
      // Nine significant digits are enough to restore a float exactly. The name is copied into a
      // string because %s needs a terminated text, which a string_view does not promise.
      std::snprintf(line, sizeof line, "axis %s %.9g", std::string(PadAxisName(e.axis)).c_str(), e.value);
      return line;
  }
  return {};
}

}  // namespace engine
