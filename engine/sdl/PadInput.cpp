/*
 * Merges per-pad state into one event stream: each report updates that pad's record in pads_, and
 * an event goes to out_ when the outcome changes. Button edges come from asking HeldByAny across
 * the pads, while an axis is compared with its own pad's last value. Added has to run before a
 * pad's reports count.
 */
#include "engine/sdl/PadInput.h"

namespace engine {

void PadInput::PushButton(PadButton b, bool down) {
  InputEvent e;
  e.type = down ? InputEvent::Type::PadDown : InputEvent::Type::PadUp;
  e.button = b;
  out_->push_back(e);
}

// Searches back through the trailing run of axis events only, so a move is never merged across a
// button event. X 0.2, Y 0.5, X 0.9 ends as X 0.9, Y 0.5.
void PadInput::PushAxis(PadAxis a, float v) {
  // Several moves of one axis in one poll only matter for where they end.
  for (auto it = out_->rbegin(); it != out_->rend() && it->type == InputEvent::Type::PadAxis; ++it)
    if (it->axis == a) {
      it->value = v;
      return;
    }
  InputEvent e;
  e.type = InputEvent::Type::PadAxis;
  e.axis = a;
  e.value = v;
  out_->push_back(e);
}

bool PadInput::HeldByAny(PadButton b) const {
  for (const auto& [id, pad] : pads_)
    if (pad.held[static_cast<size_t>(b)]) return true;
  return false;
}

void PadInput::Added(int32_t pad) { pads_.try_emplace(pad); }

void PadInput::Removed(int32_t pad) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  // Copied and erased first, so HeldByAny sees just the remaining pads.
  Pad gone = it->second;
  pads_.erase(it);
  for (size_t i = 0; i < gone.held.size(); ++i)
    if (gone.held[i] && !HeldByAny(static_cast<PadButton>(i))) PushButton(static_cast<PadButton>(i), false);
  for (size_t i = 0; i < gone.axes.size(); ++i)
    if (gone.axes[i] != 0) PushAxis(static_cast<PadAxis>(i), 0);
}

void PadInput::Button(int32_t pad, PadButton button, bool down) {
  const auto i = static_cast<size_t>(button);
  if (i >= static_cast<size_t>(PadButton::Count)) return;
  auto it = pads_.find(pad);
  if (pad >= 0 && it == pads_.end()) return;  // a report from a pad we never opened
  // With two pads on one button, the second press and the first release read true both before and
  // after, so neither sends an event.
  const bool before = HeldByAny(button);
  if (it != pads_.end()) it->second.held[i] = down;
  const bool after = HeldByAny(button);
  if (before != after) PushButton(button, after);
}

void PadInput::Axis(int32_t pad, PadAxis axis, float value) {
  const auto i = static_cast<size_t>(axis);
  auto it = pads_.find(pad);
  if (i >= static_cast<size_t>(PadAxis::Count) || it == pads_.end()) return;
  if (it->second.axes[i] == value) return;
  it->second.axes[i] = value;
  PushAxis(axis, value);
}

void PadInput::FocusLost() {
  for (auto& [id, pad] : pads_) {
    for (size_t i = 0; i < pad.held.size(); ++i) {
      if (!pad.held[i]) continue;
      // Cleared before asking HeldByAny, so only the last pad holding the button sends the
      // release.
      pad.held[i] = false;
      if (!HeldByAny(static_cast<PadButton>(i))) PushButton(static_cast<PadButton>(i), false);
    }
    for (size_t i = 0; i < pad.axes.size(); ++i)
      if (pad.axes[i] != 0) {
        pad.axes[i] = 0;
        PushAxis(static_cast<PadAxis>(i), 0);
      }
  }
}

}  // namespace engine
