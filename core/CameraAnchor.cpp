/*
 * On each update the object moves to the chosen point of the current CameraViewportHandler plus
 * its offset, so it follows a new screen shape by itself. Without a current handler it stays where
 * it is.
 */
#include "core/CameraAnchor.h"

#include "core/CameraViewportHandler.h"

void CameraAnchor::Update() {
  const CameraViewportHandler* v = CameraViewportHandler::Instance;
  if (!v) return;
  Vector3 at;
  switch (anchorType) {
    case AnchorType::BottomLeft: at = v->BottomLeft; break;
    case AnchorType::BottomCenter: at = v->BottomCenter; break;
    case AnchorType::BottomRight: at = v->BottomRight; break;
    case AnchorType::MiddleLeft: at = v->MiddleLeft; break;
    case AnchorType::MiddleCenter: at = v->MiddleCenter; break;
    case AnchorType::MiddleRight: at = v->MiddleRight; break;
    case AnchorType::TopLeft: at = v->TopLeft; break;
    case AnchorType::TopCenter: at = v->TopCenter; break;
    case AnchorType::TopRight: at = v->TopRight; break;
  }
  // The handler's points have z 0, so the object's own z is read back to keep its depth.
  const float z = transform()->GetPosition().z;
  transform()->SetPosition({at.x + anchorOffset.x, at.y + anchorOffset.y, z});
}
