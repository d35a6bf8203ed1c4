/*
 * Computes one point of the curve; at t = 0.5 it lies high / 2 above the midpoint, not high.
 */
#include "battle/Bezier.h"

using engine::Vector2;

Vector2 Bezier::GetBezier(Vector2 from, Vector2 to, float high, float t) {
  vTemp = (from + to) * 0.5f + Vector2{0, high};
  _detal = 1.0f - t;
  vBezier = from * (_detal * _detal) + vTemp * (2.0f * _detal * t) + to * (t * t);
  return vBezier;
}
