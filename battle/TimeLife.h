#pragma once
// Ends a short-lived object after fTimeLife seconds: destroys or deactivates it.
#include "core/Engine.h"
#include "core/TheEnumManager.h"

class TimeLife : public Component {
 public:
  TYPE eType = TYPE::Active;
  float fTimeLife = 1.0f;
  float fCountTime = 0;
  SceneObject* _gameobject = nullptr;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
