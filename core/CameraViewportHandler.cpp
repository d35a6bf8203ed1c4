/*
 * Turns the screen's pixel size and the camera's orthographic size into a world rectangle around
 * the camera. Update recomputes it only when the pixel size differs from the stored one, so code
 * that moves the camera must call ComputeResolution itself.
 */
#include "core/CameraViewportHandler.h"

void CameraViewportHandler::Awake() {
  TakeInstanceIfFree();
  ComputeResolution();
}

void CameraViewportHandler::OnDestroy() { ReleaseInstance(); }

void CameraViewportHandler::Update() {
  if (Screen::width() != screenW_ || Screen::height() != screenH_) ComputeResolution();
}

void CameraViewportHandler::ComputeResolution() {
  Camera* cam = camera ? camera : Camera::main();
  screenW_ = Screen::width();
  screenH_ = Screen::height();
  if (!cam || screenW_ <= 0 || screenH_ <= 0) return;
  const float aspect = static_cast<float>(screenW_) / static_cast<float>(screenH_);
  if (constraint == Constraint::Portrait && UnitsSize > 0) {
    Width = UnitsSize;
    // A 1080 x 1920 screen has aspect 0.5625, so 10.8 units across give a height of 19.2 and an
    // orthographicSize of 9.6.
    Height = UnitsSize / aspect;
    cam->orthographicSize = Height / 2;
  } else {
    Height = 2.0f * cam->orthographicSize;
    Width = Height * aspect;
  }
  const Vector3 c = cam->transform()->GetPosition();
  const float hw = Width / 2, hh = Height / 2;
  BottomLeft = {c.x - hw, c.y - hh, 0};
  BottomCenter = {c.x, c.y - hh, 0};
  BottomRight = {c.x + hw, c.y - hh, 0};
  MiddleLeft = {c.x - hw, c.y, 0};
  MiddleCenter = {c.x, c.y, 0};
  MiddleRight = {c.x + hw, c.y, 0};
  TopLeft = {c.x - hw, c.y + hh, 0};
  TopCenter = {c.x, c.y + hh, 0};
  TopRight = {c.x + hw, c.y + hh, 0};
}
