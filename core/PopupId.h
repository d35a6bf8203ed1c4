#pragma once
// Popup identifiers of the UI manager (TheUiManager::POP_UP); the value is also the
// popup's index in its list. Declared here so the event bus can carry them.
#include <cstdint>

enum class PopupId : int32_t {
  setting = 0,
  pause = 1,
  note = 2,
  about_us = 3,
  shop = 4,
  victory = 5,
  gameover = 6,
  rate = 7,
  video_reward = 8,
  loading = 9,
  reward = 10,
  check_in = 11,
};
