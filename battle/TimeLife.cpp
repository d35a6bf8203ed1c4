/*
 * Refills its countdown on each enable, so an object that was deactivated and reused lives a full
 * fTimeLife again.
 */
#include "battle/TimeLife.h"

void TimeLife::Awake() { _gameobject = gameObject(); }

void TimeLife::OnEnable() { fCountTime = fTimeLife; }

void TimeLife::Update() {
  fCountTime -= Time::deltaTime();
  if (fCountTime > 0) return;
  fCountTime = fTimeLife;
  if (eType == TYPE::Destroy) {
    Destroy(_gameobject);
  } else {
    _gameobject->SetActive(false);
  }
}
