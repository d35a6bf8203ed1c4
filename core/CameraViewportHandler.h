#pragma once
// What the main camera shows: its visible width and height in world units and nine
// anchor points (corners, edge middles and centre), refreshed when the screen's
// shape changes. CameraAnchor pins objects to them.
#include <cstdint>

#include "core/Engine.h"
#include "core/SingletonComponent.h"

class CameraViewportHandler : public SingletonComponent<CameraViewportHandler> {
 public:
  enum class Constraint : int32_t { Landscape = 0, Portrait = 1 };

  // How the screen is held: landscape keeps the camera's height; portrait sizes the
  // camera so that UnitsSize world units span the screen's width.
  Constraint constraint = Constraint::Landscape;
  float UnitsSize = 10.8f;   // portrait only: the world units across the screen
  Camera* camera = nullptr;  // the main camera when left empty

  float Width = 0, Height = 0;
  Vector3 BottomLeft, BottomCenter, BottomRight;
  Vector3 MiddleLeft, MiddleCenter, MiddleRight;
  Vector3 TopLeft, TopCenter, TopRight;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void ComputeResolution();

 private:
  int screenW_ = -1, screenH_ = -1;
};
