#pragma once
// One support of the explosives tab (placed in the scene): its name and how many the
// player holds out of the most he may hold.
#include "core/Engine.h"
#include "core/TheEnumManager.h"
#include "progress/SupportData.h"

class TrackSupport : public Component {
 public:
  TheEnumManager::SUPPORT eSupport = TheEnumManager::SUPPORT::grenade;
  SupportData* SUPPORT_DATA = nullptr;
  Text* txtName = nullptr;
  Text* txtCurrentValue = nullptr;
  Button* buThis = nullptr;  // the entry's own button

  void ShowInfo();
  void ButtonThis();

  void Awake() override;
};
