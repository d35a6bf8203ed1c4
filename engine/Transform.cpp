/*
 * Turns the local values of a tree of transforms into world ones and edits the tree. One counter
 * stamps each refresh of a local matrix and each change of parent; a kept world matrix holds until
 * some link of its chain carries a later stamp. WorldMatrix therefore lets ChainStamp refresh the
 * chain first and multiplies only after that. Changes of parent or sibling order are also reported
 * to SceneObject.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <bit>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {
uint64_t g_stamp = 0;
// Set and restored by ReadOnlyPass; ChainStamp trusts its kept answer only while this matches
// checkedInPass_.
uint64_t g_pass = 0;  // the read-only pass running, 0: none
// Numbers handed out so far. They are not reused, so a mark left by an earlier pass cannot match a
// later one.
uint64_t g_passes = 0;

// Compares bits, not values: a NaN equals itself and does not force a rebuild on every read, while
// 0 and -0 count as different.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(const Vector3& a, const Vector3& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
}  // namespace

uint64_t Transform::NextStamp() { return ++g_stamp; }

void Transform::Relinked() {
  // Stamping this transform alone is enough: descendants meet the new stamp when they walk up
  // their chain.
  localStamp_ = NextStamp();
  SceneObject::TreeChanged();
}

void Transform::RefreshLocal() const {
  if (localBuilt_ && Same(localRotation, builtRotation_) && Same(localScale, builtScale_)) {
    if (Same(localPosition, builtPosition_)) return;
    // Only moved (a walking zombie): the turn and scale are the ones built, no sine.
    builtPosition_ = localPosition;
    local_.tx = localPosition.x;
    local_.ty = localPosition.y;
    local_.tz = localPosition.z;
    localStamp_ = NextStamp();
    return;
  }
  builtPosition_ = localPosition;
  builtRotation_ = localRotation;
  builtScale_ = localScale;
  local_ = Affine2D::FromTRS(localPosition, localRotation, localScale);
  localBuilt_ = true;
  localStamp_ = NextStamp();
}

Transform::ReadOnlyPass::ReadOnlyPass() : saved_(g_pass) {
  if (!g_pass) g_pass = ++g_passes;  // nested: the outer one holds
}
// Passes must end in the reverse order of their start. A nested one saved the outer number, so its
// end leaves the outer pass running.
Transform::ReadOnlyPass::~ReadOnlyPass() { g_pass = saved_; }

uint64_t Transform::ChainStamp() const {
  if (!g_pass) {
    uint64_t newest = 0;
    for (const Transform* t = this; t; t = t->parent_) {
      t->RefreshLocal();
      newest = std::max(newest, t->localStamp_);
    }
    return newest;
  }
  // Two parts under one parent: the first read walks to the root, the second stops at the parent,
  // which already has its answer for this pass.
  if (checkedInPass_ == g_pass) return chainStamp_;
  RefreshLocal();
  uint64_t newest = localStamp_;
  if (parent_) newest = std::max(newest, parent_->ChainStamp());
  checkedInPass_ = g_pass;
  chainStamp_ = newest;
  return newest;
}

Affine2D Transform::WorldMatrix() const {
  const uint64_t newest = ChainStamp();
  // With a kept stamp of 9 and a chain whose newest is 7, the matrix is returned as it is. If the
  // parent then moves, its refresh takes stamp 10 and the product is made again.
  if (worldStamp_ != 0 && newest <= worldStamp_) return world_;
  // Outermost last, as a fresh walk multiplies.
  Affine2D m = local_;
  // Reads the ancestors' local matrices directly, which is right only because ChainStamp has just
  // refreshed them.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->local_ * m;
  world_ = m;
  // Takes the counter itself, not the chain's newest stamp; whatever is refreshed later gets a
  // higher number.
  worldStamp_ = g_stamp;
  return m;
}

Vector3 Transform::GetPosition() const {
  if (!parent_) return localPosition;
  return parent_->WorldMatrix().Apply(localPosition);
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  localPosition = parent_->WorldMatrix().Inverse().Apply(world);
}

// A plain sum of degrees up the chain, not wrapped: 350 under 20 gives 370.
float Transform::GetRotation() const {
  if (!parent_) return localRotation;
  float r = localRotation;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  float parentRot = parent_ ? parent_->GetRotation() : 0.0f;
  localRotation = worldDegrees - parentRot;
}

// Multiplies the scales axis by axis and leaves rotation out, so under a turned, unevenly scaled
// parent it is only an approximation.
Vector2 Transform::LossyScale() const {
  Vector2 s{localScale.x, localScale.y};
  for (const Transform* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
  }
  return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world values depend on the old parent, so they are read before the link is cut.
  Vector3 worldPos = GetPosition();
  float worldRot = GetRotation();
  Vector2 worldScale = LossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = newParent;
  Relinked();
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector2 ps = parent_ ? parent_->LossyScale() : Vector2{1, 1};
    // World scale 2 under a parent of scale 0.5 becomes local 4. On an axis where the new parent's
    // scale is zero no local value could keep it, so the old one stays.
    if (ps.x != 0) localScale.x = worldScale.x / ps.x;
    if (ps.y != 0) localScale.y = worldScale.y / ps.y;
  }
  if (owner_) owner_->world().OnParentChanged(owner_);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  const auto was = std::find(sib.begin(), sib.end(), this) - sib.begin();
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after this transform was taken out: among three siblings, index 5 becomes 2, the last
  // place. SetAsLastSibling relies on this.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  if (was != index) SceneObject::TreeChanged();  // only a real move
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// An empty path gives this transform. At each level the first child with the name is taken, with
// no return to a later one of the same name if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_ && c->owner_->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace engine
