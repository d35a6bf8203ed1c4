#pragma once
// The publisher's own screens around the game: the splash with its policy box, the
// policy page, the publisher's home and its end-of-level screen. Their scenes and
// build order are the publisher's; the game's own scenes never use them.
#include <vector>

#include "core/Engine.h"

// The splash: shown once per run, its policy box after 3 s.
class Splansh2024 : public Component {
 public:
  static inline bool isNoFirst = false;
  void Awake() override;
  void Start() override;
  void policyShow();
};

// The start page: goes on to the policy page after 2 s (page 0 only).
class TarnStart : public Component {
 public:
  int m_index = 0;
  void Awake() override;
  void Start() override;
  void Agree();
  void Refuse() {}
};

class homeSrc : public Component {
 public:
  // Opens the level after the last one played ("Level").
  void 开始游戏();
};

// The end of a publisher level: a random picture and one of two button rows, in turn.
class UIEND : public Component {
 public:
  std::vector<const Sprite*> sps;
  Image* img = nullptr;
  static inline bool curShow = false;

  void Start() override;
  void 继续游戏() {}
  void RestartLevel();
  void NextLevel();
};
