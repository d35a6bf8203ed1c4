/*
 * Reports when a trigger collider starts to overlap another collider, and answers which collider
 * lies under a point. RunTriggers snapshots the active colliders, gathers the overlapping pairs,
 * compares them with the previous run's, and only then calls OnTriggerEnter2D on both objects. A
 * pair that stays overlapped is therefore reported once, until it separates or ForgetObject drops
 * it. The colliders come from the world's list, which they join on attach and leave on detach.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

void Collider2D::OnAttach() { world().colliders.push_back(this); }
void Collider2D::OnDetach() { world().Unregister(world().colliders, static_cast<Collider2D*>(this)); }

Vector2 Collider2D::WorldCenter() const {
  Vector3 p = transform()->TransformPoint({offset.x, offset.y, 0});
  return {p.x, p.y};
}

void BoxCollider2D::Bounds(Vector2& mn, Vector2& mx) const {
  Vector2 c = WorldCenter();
  Vector2 s = transform()->LossyScale();
  // Without the absolute value a mirrored object would have its minimum above its maximum and
  // contain no point. Size 2 at scale -3 gives a half extent of 3.
  Vector2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
  mn = c - half;
  mx = c + half;
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
  Vector2 mn, mx;
  Bounds(mn, mx);
  return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y;
}

float CircleCollider2D::WorldRadius() const {
  Vector2 s = transform()->LossyScale();
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
  // -3) becomes 1.5.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void CircleCollider2D::Bounds(Vector2& mn, Vector2& mx) const {
  Vector2 c = WorldCenter();
  float r = WorldRadius();
  mn = {c.x - r, c.y - r};
  mx = {c.x + r, c.y + r};
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
  float r = WorldRadius();
  return (p - WorldCenter()).SqrMagnitude() <= r * r;
}

bool Physics2D::Overlaps(const Collider2D& a, const Collider2D& b) {
  const CircleCollider2D* ca = a.AsCircle();
  const CircleCollider2D* cb = b.AsCircle();
  if (ca && cb) {
    float r = ca->WorldRadius() + cb->WorldRadius();
    // Comparing squares avoids the square root; circles that just touch count as overlapping.
    return (ca->WorldCenter() - cb->WorldCenter()).SqrMagnitude() <= r * r;
  }
  if (ca || cb) {
    const CircleCollider2D* c = ca ? ca : cb;
    const Collider2D& box = ca ? b : a;
    Vector2 mn, mx;
    box.Bounds(mn, mx);
    Vector2 p = c->WorldCenter();
    // q is the box's nearest point to the circle's centre, or the centre itself when inside. For a
    // box spanning 0..2 on both axes and a centre at (3, 1), q is (2, 1), so a radius of 1 just
    // touches.
    Vector2 q{std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y)};
    float r = c->WorldRadius();
    return (p - q).SqrMagnitude() <= r * r;
  }
  Vector2 amn, amx, bmn, bmx;
  a.Bounds(amn, amx);
  b.Bounds(bmn, bmx);
  // Boxes overlap only if their ranges meet on both axes; shared edges count.
  return amn.x <= bmx.x && bmn.x <= amx.x && amn.y <= bmx.y && bmn.y <= amx.y;
}

// The same tests as Overlaps(Collider2D, Collider2D), on shapes taken beforehand.
bool Physics2D::Overlaps(const Shape& a, const Shape& b) {
  if (a.circle && b.circle) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= r * r;
  }
  if (a.circle || b.circle) {
    const Shape& c = a.circle ? a : b;
    const Shape& box = a.circle ? b : a;
    Vector2 p = c.center;
    Vector2 q{std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
    return (p - q).SqrMagnitude() <= c.radius * c.radius;
  }
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void Physics2D::RunTriggers() {
  next_.clear();
  began_.clear();
  // Sorted for the binary searches in known, which rely on pairs_ being sorted too.
  std::sort(forgotten_.begin(), forgotten_.end());
  auto known = [this](const std::pair<uint64_t, uint64_t>& key) {
    // Known means overlapping in the last run with neither collider forgotten since; a forgotten
    // one begins its overlaps anew.
    return std::binary_search(pairs_.begin(), pairs_.end(), key) &&
           !std::binary_search(forgotten_.begin(), forgotten_.end(), key.first) &&
           !std::binary_search(forgotten_.begin(), forgotten_.end(), key.second);
  };
  // Nothing moves while the pairs are found (handlers run afterwards), so each active
  // collider's place is taken once, in the list's order.
  shapes_.clear();
  size_t triggers = 0;
  const auto& colliders = world_.colliders;
  for (size_t i = 0; i < colliders.size(); ++i) {
    // Colliders and their objects lie all over the heap: ask for them ahead.
    if (i + 16 < colliders.size()) __builtin_prefetch(colliders[i + 16]);
    if (i + 8 < colliders.size()) __builtin_prefetch(colliders[i + 8]->gameObject());
    Collider2D* c = colliders[i];
    // An inactive collider gets no shape, so its pairs drop out of this run's list and count as
    // new if they overlap again later.
    if (!c->IsActiveAndEnabled()) continue;
    triggers += c->isTrigger;
    Shape s{c, c->AsCircle(), {}, {}, {}, 0};
    if (s.circle) {
      s.center = s.circle->WorldCenter();
      s.radius = s.circle->WorldRadius();
    } else {
      c->Bounds(s.min, s.max);
    }
    shapes_.push_back(s);
  }
  // Room for every pair there can be, so a crowd growing at a line allocates nothing.
  next_.reserve(triggers * shapes_.size());
  began_.reserve(triggers * shapes_.size());
  for (const Shape& ts : shapes_) {
    Collider2D* t = ts.collider;
    if (!t->isTrigger) continue;
    for (const Shape& os : shapes_) {
      Collider2D* o = os.collider;
      if (o == t || o->gameObject() == t->gameObject()) continue;
      // Two triggers meet in both outer turns; only the lower id's turn keeps the pair. Ids 4 and
      // 9 are taken on 4's turn and skipped on 9's.
      if (o->isTrigger && o->Id() < t->Id()) continue;  // trigger pairs once
      if (!Overlaps(ts, os)) continue;
      // Lower id first, so a pair has the same key whichever side is the trigger: 9 and 4 give {4,
      // 9}.
      std::pair<uint64_t, uint64_t> key{std::min(t->Id(), o->Id()), std::max(t->Id(), o->Id())};
      next_.push_back(key);
      if (!known(key)) began_.emplace_back(t, o);
    }
  }
  // The next run searches this list by bisection, so it must be in order.
  std::sort(next_.begin(), next_.end());
  next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
  pairs_.swap(next_);
  // Cleared before the handlers run, and after pairs_ is replaced: an object deactivated by a
  // handler is then noted against the new pairs and still remembered in the next run.
  forgotten_.clear();
  for (size_t i = 0; i < began_.size(); ++i) {
    auto [t, o] = began_[i];
    for (const auto* side : {t, o}) {
      Collider2D* other = side == t ? o : t;
      SceneObject* obj = side->gameObject();
      // Walked by index with the size read afresh each time, since a handler may add components
      // and so invalidate iterators.
      for (size_t k = 0; k < obj->components().size(); ++k) {
        Component* c = obj->components()[k].get();
        // Checked just before the call, because an earlier handler may have disabled this
        // component.
        if (c->IsActiveAndEnabled()) c->OnTriggerEnter2D(other);
      }
    }
  }
}

// Each deactivation only notes its ids: erasing from the pairs here would cost a pass
// over every overlap per object.
void Physics2D::ForgetObject(SceneObject* o) {
  if (pairs_.empty()) return;
  // Notes the id of each component, collider or not; RunTriggers sorts and uses the ids later.
  for (const auto& c : o->components()) forgotten_.push_back(c->Id());
}

Collider2D* Physics2D::OverlapPoint(Vector2 p) const {
  auto& all = world_.colliders;
  // Searched from the back, so where colliders overlap the one latest in the list wins.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->IsActiveAndEnabled() && (*it)->OverlapPoint(p)) return *it;
  return nullptr;
}

Collider2D* Physics2D::Raycast(Vector2 origin, Vector2 /*direction*/) {
  return World::Current().physics().OverlapPoint(origin);
}

}  // namespace engine
