#pragma once
// Keeps a world object at one of the nine anchor points of the camera's view, plus an
// offset, whatever the screen's shape.
#include <cstdint>

#include "core/Engine.h"

class CameraAnchor : public Component {
 public:
  enum class AnchorType : int32_t {
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    TopLeft,
    TopCenter,
    TopRight
  };
  AnchorType anchorType = AnchorType::MiddleCenter;
  Vector2 anchorOffset;  // world units; the object keeps its own z

  void Update() override;
};
