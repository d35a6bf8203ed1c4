#pragma once
// Position, rotation (degrees about z) and scale of a scene object, relative to its
// parent, with ordered children. UI elements also use size and pivot (canvas pixels).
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
  // UI rectangle, in the parent's units (canvas pixels under a canvas).
  Vector2 size{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  Vector3 GetPosition() const;
  void SetPosition(Vector3 world);
  float GetRotation() const;
  void SetRotation(float worldDegrees);
  Vector2 LossyScale() const;
  Affine2D LocalMatrix() const { return Affine2D::FromTRS(localPosition, localRotation, localScale); }
  Affine2D WorldMatrix() const;
  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }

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
  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
