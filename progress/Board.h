#pragma once
// An on-screen counter of the player's gems. It shows the count again whenever an
// armory purchase, the shop or a reward announces a change (OnUpdatedBoard); its
// button opens the gem shop.
#include "core/Engine.h"
#include "core/TheEnumManager.h"

class Board : public Component {
 public:
  enum class TYPE : int32_t { gem = 0 };
  TYPE eType = TYPE::gem;
  Button* buButtonThis = nullptr;
  Text* txtValue = nullptr;

  void ShowValue();
  void SetButton(Button* button);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

template <>
struct EnumNames<Board::TYPE> {
  static constexpr std::string_view names[] = {"gem"};
};
