#include "engine/InputScript.h"

#include <cmath>
#include <sstream>

#include "engine/Files.h"
#include "engine/World.h"

namespace engine {

bool InputScript::Parse(const std::string& text, InputScript& out, std::string& error) {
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream ls(line);
    std::string timeText, verb;
    ls >> timeText >> verb;
    char* end = nullptr;
    double t = std::strtod(timeText.c_str(), &end);
    if (timeText.empty() || *end != '\0' || !std::isfinite(t)) return bad("bad time '" + timeText + "'");
    if (t < 0) return bad("negative time");
    if (t < last) return bad("time goes backwards");
    last = t;
    Entry e{t, InputEvent::Type::Move, {}, Key::Unknown};
    if (verb == "press" || verb == "move" || verb == "release") {
      e.type = verb == "press" ? InputEvent::Type::Press
               : verb == "move" ? InputEvent::Type::Move
                                : InputEvent::Type::Release;
      std::string xs, ys;
      ls >> xs >> ys;
      if (xs.empty() || ys.empty()) return bad(verb + " needs X and Y");
      char *ex = nullptr, *ey = nullptr;
      double x = std::strtod(xs.c_str(), &ex), y = std::strtod(ys.c_str(), &ey);
      if (*ex != '\0' || *ey != '\0' || !std::isfinite(x) || !std::isfinite(y))
        return bad("bad coordinates");
      if (x < 0 || x > World::kVirtualWidth || y < 0 || y > World::kVirtualHeight)
        return bad("point outside the 1920 x 1080 screen");
      e.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "wheel") {
      std::string xs, ys, ns;
      ls >> xs >> ys >> ns;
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
    } else if (verb == "key") {
      std::string name;
      ls >> name;
      if (name.empty()) return bad("key needs a name");
      e.type = InputEvent::Type::KeyDown;
      e.key = KeyFromName(name);
      if (e.key == Key::Unknown) return bad("unknown key '" + name + "'");
    } else {
      return bad(verb.empty() ? "missing event" : "unknown event '" + verb + "'");
    }
    std::string extra;
    if (ls >> extra) return bad("unexpected '" + extra + "'");
    result.entries_.push_back(e);
  }
  out = std::move(result);
  return true;
}

std::span<const InputScript::EventForm> InputScript::EventForms() {
  static const EventForm kForms[] = {
      {"SECONDS press|move|release X Y", "the pointer at X, Y in pixels of the 1920 x 1080 screen, origin top-left"},
      {"SECONDS key NAME", "a key pressed and released: space, escape, return, tab, f11, a to z, 0 to 9, ..."},
      {"SECONDS wheel X Y NOTCHES", "the mouse wheel over X, Y; negative notches scroll down"},
  };
  return kForms;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  auto text = Files::Read(path, 4u << 20);
  if (!text) {
    error = "cannot read " + path;
    return false;
  }
  return Parse(*text, out, error);
}

uint64_t InputScript::StepOf(double seconds) {
  const double steps = std::ceil(seconds * TimeState::kStepsPerSecond - 1e-6);
  return steps < 1 ? 1 : static_cast<uint64_t>(steps);
}

void InputScript::Feed(uint64_t step, const World& world, std::vector<InputEvent>& out) {
  while (next_ < entries_.size() && StepOf(entries_[next_].time) <= step) {
    const Entry& e = entries_[next_++];
    InputEvent ev;
    ev.type = e.type;
    ev.key = e.key;
    ev.wheel = e.wheel;
    ev.screen = world.ScreenFromVirtual(e.point);
    if (e.type == InputEvent::Type::KeyDown) {
      out.push_back(ev);
      ev.type = InputEvent::Type::KeyUp;
      out.push_back(ev);
    } else {
      out.push_back(ev);
    }
  }
}

}  // namespace engine
