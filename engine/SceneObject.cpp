/*
 * Handles the changes to an object that its world must hear of: its active flag and new
 * components.
 */
#include "engine/SceneObject.h"

#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string n, uint64_t id)
    : world_(&world), id_(id), transform(this), name(std::move(n)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnActiveChanged(this);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Kept answers are dropped before the world is told, so a lookup made during that call cannot
  // get a stale one.
  ForgetKnownComponents();
  TreeChanged();
  world_->OnComponentAttached(this, raw);
}

}  // namespace engine
