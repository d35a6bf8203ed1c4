/*
 * Holds the current question and the widgets that show it. The buttons lead to SetButton, which
 * moves to another question through SetType or ends in Close.
 */
#pragma once
// The rating dialog: three questions, always starting from the first.
#include "core/Engine.h"
#include "core/TheEnumManager.h"

class Rate : public Component {
 public:
  // The values index the wording table in Rate.cpp, so both must keep the same order.
  enum class TYLE : int32_t { EnjoyingThisGame = 0, WouldYouMindGivingUsSomeFeedback = 1, HowAboutARating = 2 };

  TYLE eTyle = TYLE::EnjoyingThisGame;
  Button* buYes = nullptr;
  Button* buNot = nullptr;
  Text* txtContent = nullptr;

  void SetButton(Button* button);

  void Start() override;
  void OnEnable() override;

 private:
  void SetType(TYLE type);
  void Close();
};

template <>
struct EnumNames<Rate::TYLE> {
  static constexpr std::string_view names[] = {"EnjoyingThisGame", "WouldYouMindGivingUsSomeFeedback",
                                               "HowAboutARating"};
};
