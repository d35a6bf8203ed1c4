#pragma once
// A button that grants the free-gem reward for a watched video. It hides itself when
// it starts and whenever no video can be watched; nothing shows it again.
#include "core/Engine.h"

class FreeGem : public Component {
 public:
  Button* buThis = nullptr;
  Text* txtValue = nullptr;

  void SetButton();

  void Start() override;
  void OnEnable() override;
};
