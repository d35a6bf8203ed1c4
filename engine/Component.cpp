/*
 * Bridges a component to its owner and the world. Enabling, routines and timed invocations are
 * passed on to the World, which does the scheduling. Named operations and message handlers stay in
 * the component's own lazily made tables and must be registered before Invoke or ReceiveMessage
 * can find them.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

Transform* Component::transform() const { return &owner_->transform; }
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // With no owner yet, the flag is only recorded and no world is told.
  if (owner_) owner_->world().OnComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle& handle) { world().StopRoutine(handle); }
void Component::StopAllRoutines() { world().StopAllRoutines(this); }

void Component::RegisterInvoke(std::string_view name, std::function<void()> operation) {
  int id = World::InternName(name);
  auto& invokables = named().invokables;
  // Registering a name again replaces its operation in place, so an id has one entry at most.
  for (auto& [k, fn] : invokables)
    if (k == id) {
      fn = std::move(operation);
      return;
    }
  invokables.emplace_back(id, std::move(operation));
}

// The negative period marks a single run; a period of 0 still counts as repeating.
void Component::Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, -1.0f); }

void Component::InvokeRepeating(std::string_view name, float firstDelay, float period) {
  int id = World::InternName(name);
  bool known = false;
  // Reads named_ directly, because named() would allocate the tables just to find them empty.
  if (named_)
    for (auto& [k, fn] : named_->invokables) known |= (k == id);
  if (!known) {
    Log::Warning("Invoke: no operation named " + std::string(name));
    return;
  }
  // On an inactive object the request is dropped, not postponed.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  world().AddInvoke(this, id, firstDelay, period, period >= 0.0f);
}

void Component::CancelInvoke(std::string_view name) {
  if (owner_) world().CancelInvoke(this, World::InternName(name));
}
void Component::CancelInvoke() {
  // Passes -1 where the other overload passes a name's id.
  if (owner_) world().CancelInvoke(this, -1);
}
bool Component::IsInvoking(std::string_view name) const {
  return owner_ && owner_->world().IsInvoking(this, World::InternName(name));
}

void Component::RegisterMessage(std::string_view method, std::function<void(const std::string&)> handler) {
  auto& messages = named().messages;
  for (auto& [m, h] : messages)
    if (m == method) {
      h = std::move(handler);
      return;
    }
  messages.emplace_back(std::string(method), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view method, const std::string& text) {
  if (!named_) return false;
  for (auto& [m, h] : named_->messages)
    if (m == method) {
      h(text);
      return true;
    }
  return false;
}

}  // namespace engine
