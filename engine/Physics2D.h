#pragma once
// 2D trigger colliders: when an overlap between a trigger and another collider
// begins, both objects' components get OnTriggerEnter2D. A point query finds the
// collider under a world point. Rotation is ignored (axis-aligned boxes).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class World;
class SceneObject;
class CircleCollider2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;
  // This collider as a circle, or null (a box): no cast per pair.
  virtual const CircleCollider2D* AsCircle() const { return nullptr; }
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
  // World-space axis-aligned bounds.
  virtual void Bounds(Vector2& min, Vector2& max) const = 0;
  Vector2 WorldCenter() const;

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  bool OverlapPoint(Vector2 p) const override;
  void Bounds(Vector2& min, Vector2& max) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  const CircleCollider2D* AsCircle() const override { return this; }
  float WorldRadius() const;
  bool OverlapPoint(Vector2 p) const override;
  void Bounds(Vector2& min, Vector2& max) const override;
};

class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}
  void RunTriggers();
  void ForgetObject(SceneObject* o);
  static bool Overlaps(const Collider2D& a, const Collider2D& b);
  // The topmost (most recently enabled) active collider containing the point.
  Collider2D* OverlapPoint(Vector2 worldPoint) const;
  // Static access in the game's style: Physics2D::Raycast(point, zero direction).
  static Collider2D* Raycast(Vector2 origin, Vector2 direction);

 private:
  // A collider's place this run, taken once rather than once per pair.
  struct Shape {
    Collider2D* collider;
    const CircleCollider2D* circle;
    Vector2 center, min, max;  // center for circles, bounds for boxes
    float radius;
  };
  static bool Overlaps(const Shape& a, const Shape& b);

  World& world_;
  std::vector<Shape> shapes_;
  std::vector<std::pair<uint64_t, uint64_t>> pairs_, next_;
  // Components whose object went inactive since the last run: their pairs count as
  // ended (sorted at the run; ids are never reused).
  std::vector<uint64_t> forgotten_;
  std::vector<std::pair<Collider2D*, Collider2D*>> began_;
};

}  // namespace engine
