#pragma once
// Where a tutorial step puts its pointing hand and its hint around the ringed target:
// on the free side, off every other control and text on screen, the hand clear of its
// own hint, everything inside the screen. Canvas pixels (origin at the centre, y up).
#include <optional>
#include <vector>

#include "core/Engine.h"

struct HintRect {
  Vector2 min, max;
  static HintRect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  float Overlap(const HintRect& o) const;  // area in common
};

struct HintScene {
  HintRect ring;                   // the target's ring
  Vector2 handSize;                // the hand picture
  Vector2 bubbleSize;              // the hint box (zero: no hint)
  std::optional<Vector2> prefer;   // a place the hint is meant to take when it is free
  std::vector<HintRect> controls;  // other buttons the player can press
  std::vector<HintRect> texts;     // other texts on screen
  std::vector<HintRect> pictures;  // icons, bars and pictures smaller than a panel
};

struct HintPlacement {
  Vector2 handCenter;
  Vector2 handFlip;  // the picture's scale: the fingertip is its top-left corner at (1, 1)
  Vector2 bubbleCenter;
  float cost = 0;  // 0: nothing is covered
};

// The fingertip rests on the ring; the hint sits beside the ring or at `prefer`.
HintPlacement PlaceHint(const HintScene& scene);
// The part of the hand picture that is painted (its empty corners left out).
HintRect HandBody(Vector2 center, Vector2 size);
