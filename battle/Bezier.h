#pragma once
// The quadratic curve thrown items and curved zombie shots follow: the control point
// is the midpoint of the ends raised by a height.
#include "engine/Math.h"

class Bezier {
 public:
  engine::Vector2 vBezier;  // last result
  engine::Vector2 vTemp;    // last control point
  float _detal = 0;         // last 1 - t
  engine::Vector2 GetBezier(engine::Vector2 _from, engine::Vector2 _to, float _high, float _time);
};
