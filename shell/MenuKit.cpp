/*
 * Lays out a button with its icon on the left and its label moved over to make room.
 */
#include "shell/MenuKit.h"

namespace MenuKit {

Button* AddIconButton(Transform* parent, std::string name, std::string label, const char* icon, Vector2 pos,
                      UiKit::Tone tone, Vector2 size) {
  Button* b = UiKit::AddButton(parent, std::move(name), std::move(label), pos, tone, size);
  const float iconSize = size.y * 0.7f, pad = 24;
  Text* text = UiKit::ButtonLabel(b);
  // For a 460 x 120 button the icon is 84 wide and the label 304, shifted right by 54, which
  // leaves 24 at both edges and between them.
  text->transform()->localPosition.x = (iconSize + pad) / 2;
  text->transform()->size = {size.x - iconSize - 3 * pad, size.y - 16};
  Image* img =
      UiKit::AddImage(b->transform(), "Icon", icon, {-size.x / 2 + pad + iconSize / 2, 4}, {iconSize, iconSize});
  img->raycastTarget = false;
  img->preserveAspect = true;
  return b;
}

}  // namespace MenuKit
