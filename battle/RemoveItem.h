#pragma once
// The item a zombie loses (hat or shield), shown falling away.
#include "core/Engine.h"

class RemoveItem : public Component {
 public:
  SpriteRenderer* sprItems = nullptr;
  void SetItem(const Sprite* sprite);
  void Awake() override;
};
