#pragma once
// Stretches a background sprite so that it fills the main camera's view exactly.
#include "core/Engine.h"

class ScaleToFitScreen : public Component {
 public:
  SpriteRenderer* sr = nullptr;  // its own renderer when left empty

  void Awake() override;
  void Start() override;
};
