#include "core/ScaleToFitScreen.h"

void ScaleToFitScreen::Awake() {
  if (!sr) sr = GetComponent<SpriteRenderer>();
}

void ScaleToFitScreen::Start() {
  Camera* cam = Camera::main();
  if (!sr || !cam) return;
  const Vector2 size = sr->Bounds();
  // A missing sprite or a zero-sized screen would give an infinite scale.
  if (size.x <= 0 || size.y <= 0 || Screen::height() <= 0) return;
  const float h = 2.0f * cam->orthographicSize;
  const float w = h / static_cast<float>(Screen::height()) * static_cast<float>(Screen::width());
  transform()->localScale = {w / size.x, h / size.y, 1};
}
