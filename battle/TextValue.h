#pragma once
// The floating damage number of a hit zombie ("-" + value).
#include "core/Engine.h"

class TextValue : public Component {
 public:
  TextMesh* m_TextMesh = nullptr;
  void SetValue(int value);
  void Awake() override;
};
