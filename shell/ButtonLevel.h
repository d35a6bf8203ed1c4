#pragma once
// One level button of the level map. Init binds it to a level index and shows that
// level's face: won (by its stars), playable, locked, or an empty slot past the
// last level.
#include "core/Engine.h"

class ButtonLevel : public Component {
 public:
  Button* buButtonLevel = nullptr;
  Text* txtLevel = nullptr;
  bool Unlock = false;
  int iLevel = 0;
  int iStar = -1;

  void Init(int level);
  // The slot holds one of the game's levels (not an empty slot past the last one).
  bool IsRealLevel() const;
  void SetButton();

  void Start() override;
};
