#pragma once
// Position, rotation (degrees about z) and scale of a scene object, relative to its
// parent, with ordered children. UI elements also use size and pivot (canvas pixels).
//
// The local and world matrices are kept between calls. The fields stay plain public
// values, so a kept matrix is checked against them on every read: a local matrix is
// rebuilt when its own position, rotation or scale differ (bit for bit) from the
// values it was built from, and a world matrix when any link of the chain up to the
// root was rebuilt or re-parented since. The product is taken in the same order as
// a fresh walk, so a kept matrix is the very one a fresh walk would give.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject* gameObject() const { return owner_; }

  Vector3 localPosition;
  float localRotation = 0;  // degrees about the view axis
  Vector3 localScale = Vector3::One();

 private:
  // What a read of the matrices looks at sits next to the fields it checks, the kept
  // world matrix last of it; the local matrix, read only to build a world matrix
  // again, comes after.
  Transform* parent_ = nullptr;
  // The values the local matrix was built from.
  mutable Vector3 builtPosition_;
  mutable float builtRotation_ = 0;
  mutable Vector3 builtScale_;
  mutable bool localBuilt_ = false;
  // When the local matrix was last rebuilt or this transform re-parented.
  mutable uint64_t localStamp_ = 0;
  // The world matrix, right for every chain whose newest stamp is not newer.
  mutable uint64_t worldStamp_ = 0;  // 0: none kept
  // Within a read-only pass (see ReadOnlyPass): the pass that last checked the chain
  // up from here, and the newest stamp it found.
  mutable uint64_t checkedInPass_ = 0;
  mutable uint64_t chainStamp_ = 0;
  mutable Affine2D world_;
  mutable Affine2D local_;

 public:
  // UI rectangle, in the parent's units (canvas pixels under a canvas).
  Vector2 size{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  Vector3 GetPosition() const;
  void SetPosition(Vector3 world);
  float GetRotation() const;
  void SetRotation(float worldDegrees);
  Vector2 LossyScale() const;
  Affine2D LocalMatrix() const {
    RefreshLocal();
    return local_;
  }
  Affine2D WorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }

  // While one lives, no transform may change: each chain is checked once, so many
  // reads under one parent cost one walk up (draw collection reads every part).
  class ReadOnlyPass {
   public:
    ReadOnlyPass();
    ~ReadOnlyPass();
    ReadOnlyPass(const ReadOnlyPass&) = delete;
    ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;

   private:
    uint64_t saved_;
  };

  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Direct child by name; "a/b" walks a path of direct children.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

 private:
  friend class World;
  // Rebuilds the local matrix if the fields moved since it was built.
  void RefreshLocal() const;
  // Refreshes the local matrices from here to the root; the newest of their stamps.
  uint64_t ChainStamp() const;
  // The chain above changed shape: kept world matrices below are stale.
  void Relinked();
  static uint64_t NextStamp();

  SceneObject* owner_;
  std::vector<Transform*> children_;
};

}  // namespace engine
