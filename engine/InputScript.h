#pragma once
// Timed input for either back end, one event a line:
//   SECONDS press|move|release X Y    (pixels of the 1920 x 1080 reference screen,
//                                      origin top-left)
//   SECONDS key NAME [down|up]          (neither: pressed and released)
//   SECONDS wheel X Y NOTCHES
//   SECONDS pad BUTTON [down|up]        (a gamepad button; neither: pressed and released)
//   SECONDS axis NAME VALUE             (a gamepad axis: -1..1, the triggers 0..1)
// Blank lines and lines starting with '#' are ignored. Times never go backwards.
//
// Times count the world's fixed steps, not the screen's frames: an event at SECONDS
// is applied at the start of step ceil(60 x SECONDS) (the first step whose end reaches
// that time; step 1 for 0), so a script plays the same battle headless and in a
// window at any frame rate. Pausing (time scale 0) does not hold a script back.
#include <span>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace engine {

class World;

class InputScript {
 public:
  struct Entry {
    double time;
    InputEvent::Type type;
    Vector2 point;  // virtual pixels
    Key key = Key::Unknown;
    float wheel = 0;
    PadButton button = PadButton::A;
    PadAxis axis = PadAxis::LeftX;
    float value = 0;
    bool andUp = false;  // a key or pad button pressed and released at once
  };
  // False with "line N: reason" in error for the first bad line.
  static bool Parse(const std::string& text, InputScript& out, std::string& error);
  static bool Load(const std::string& path, InputScript& out, std::string& error);
  // Every event the parser takes, for the program's help; kept beside Parse so that
  // the two never drift apart.
  struct EventForm {
    const char* form;     // "SECONDS key NAME"
    const char* meaning;  // "a key pressed and released"
  };
  static std::span<const EventForm> EventForms();
  // One event as the parser reads it, without the time ("key tab down", "pad a up",
  // "press 10.000 20.000"); empty for nothing a script can say. `point` is in
  // virtual pixels.
  static std::string Format(const InputEvent& e, Vector2 point);
  // The step at which an event at this time is applied.
  static uint64_t StepOf(double seconds);
  // Appends the events due by this step (converted to window pixels of the world).
  void Feed(uint64_t step, const World& world, std::vector<InputEvent>& out);
  bool Finished() const { return next_ >= entries_.size(); }
  const std::vector<Entry>& entries() const { return entries_; }
  void Add(const Entry& e) { entries_.push_back(e); }

 private:
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

}  // namespace engine
