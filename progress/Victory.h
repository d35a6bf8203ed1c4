#pragma once
// The victory popup: counts the stars of the won difficulty in real time, records
// them, then opens the reward popup with the victory gems. Continue is gray (and
// does nothing but ask the host for its ad) until the counting is over.
#include <vector>

#include "core/Engine.h"

class Victory : public Component {
 public:
  Button* buContinue = nullptr;
  Button* buRate = nullptr;
  Text* txtLevel = nullptr;
  std::vector<Image*> LIST_STAR;  // three
  Transform* m_tranOfRay = nullptr;
  Vector3 vEuler;
  bool bShowRate = false;

  void SetButton(Button* button);

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine IeWin();
  Image* ContinueImage() const;
};
