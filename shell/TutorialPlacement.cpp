#include "shell/TutorialPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Vector2 kHalfScreen{960, 540};
constexpr float kEdge = 8;    // kept free along the screen's edges
constexpr float kGap = 16;    // between the ring and the hint
constexpr float kTip = 0.5f;  // the fingertip on the ring's rim, in ring sizes

// What covering costs, per pixel: a control most, the hand's own hint next, then texts.
constexpr float kOnControl = 3, kOnText = 1, kOnPicture = 0.5f, kHandOnHint = 6, kOnRing = 2, kOffScreen = 4;
// And per pixel the hint stands further off its ring than beside it: the nearest
// free place wins.
constexpr float kAway = 8;
constexpr float kGrid = 40;

float OffScreen(const HintRect& r) {
  const HintRect screen{-kHalfScreen, kHalfScreen};
  const Vector2 size = r.max - r.min;
  return size.x * size.y - screen.Overlap(r);
}

// Some air is kept around what is covered: the hand taps 12 pixels to and fro.
constexpr float kAir = 14;

float Covering(HintRect r, const HintScene& s) {
  r.min = r.min - Vector2{kAir, kAir};
  r.max = r.max + Vector2{kAir, kAir};
  float cost = 0;
  for (const HintRect& c : s.controls) cost += kOnControl * c.Overlap(r);
  for (const HintRect& t : s.texts) cost += kOnText * t.Overlap(r);
  for (const HintRect& p : s.pictures) cost += kOnPicture * p.Overlap(r);
  return cost;
}

// The distance between two rectangles (0 when they touch or overlap).
float Gap(const HintRect& a, const HintRect& b) {
  const float dx = std::max({0.0f, a.min.x - b.max.x, b.min.x - a.max.x});
  const float dy = std::max({0.0f, a.min.y - b.max.y, b.min.y - a.max.y});
  return std::sqrt(dx * dx + dy * dy);
}

Vector2 ClampOnScreen(Vector2 at, Vector2 size) {
  const Vector2 half = size * 0.5f;
  return {std::clamp(at.x, -kHalfScreen.x + half.x + kEdge, kHalfScreen.x - half.x - kEdge),
          std::clamp(at.y, -kHalfScreen.y + half.y + kEdge, kHalfScreen.y - half.y - kEdge)};
}

// Beside the ring on each side, slid along it, and the preferred place first.
std::vector<Vector2> BubbleCandidates(const HintScene& s) {
  std::vector<Vector2> out;
  if (s.prefer) out.push_back(*s.prefer);
  const Vector2 c = s.ring.Center(), half = s.bubbleSize * 0.5f;
  const float below = s.ring.min.y - kGap - half.y, above = s.ring.max.y + kGap + half.y;
  const float right = s.ring.max.x + kGap + half.x, left = s.ring.min.x - kGap - half.x;
  const float slide = half.x * 0.6f;
  for (float y : {below, above})
    for (float dx : {0.0f, slide, -slide, 2 * slide, -2 * slide}) out.push_back({c.x + dx, y});
  for (float x : {right, left})
    for (float dy : {0.0f, s.bubbleSize.y + kGap, -(s.bubbleSize.y + kGap)}) out.push_back({x, c.y + dy});
  // Then anywhere on the screen: a crowded list may have its only free room further off.
  for (float y = -kHalfScreen.y; y <= kHalfScreen.y; y += kGrid)
    for (float x = -kHalfScreen.x; x <= kHalfScreen.x; x += kGrid) out.push_back({x, y});
  for (Vector2& p : out) p = ClampOnScreen(p, s.bubbleSize);
  return out;
}

}  // namespace

float HintRect::Overlap(const HintRect& o) const {
  const float w = std::min(max.x, o.max.x) - std::max(min.x, o.min.x);
  const float h = std::min(max.y, o.max.y) - std::max(min.y, o.min.y);
  return w > 0 && h > 0 ? w * h : 0;
}

HintRect HandBody(Vector2 center, Vector2 size) {
  // The finger runs along the diagonal and the fist fills the rest; the two empty
  // corners are left out by trimming a fifth off each side.
  return HintRect::Around(center, size * 0.8f);
}

HintPlacement PlaceHint(const HintScene& s) {
  const Vector2 ringSize = s.ring.max - s.ring.min, c = s.ring.Center();
  struct Hand {
    Vector2 center, flip;
    HintRect body;
    float cost;
  };
  std::vector<Hand> hands;
  // Lower right first, the way the hand is painted; steeper and flatter next, so a
  // hand beside a wide button can clear its neighbours.
  constexpr float kDegrees = 3.14159265f / 180;
  for (float angle : {45.0f, 25.0f, 65.0f})
    for (float sy : {1.0f, -1.0f})
      for (float sx : {1.0f, -1.0f}) {
        const float ax = std::cos(angle * kDegrees), ay = std::sin(angle * kDegrees);
        const Vector2 tip{c.x + sx * kTip * ax * ringSize.x, c.y - sy * kTip * ay * ringSize.y};
        const Vector2 center{tip.x + sx * s.handSize.x * 0.5f, tip.y - sy * s.handSize.y * 0.5f};
        const HintRect body = HandBody(center, s.handSize);
        hands.push_back({center, {sx, sy}, body, Covering(body, s) + kOffScreen * OffScreen(body)});
      }
  HintPlacement best;
  best.cost = -1;
  const bool hasBubble = s.bubbleSize.x > 0 && s.bubbleSize.y > 0;
  const std::vector<Vector2> bubbles = hasBubble ? BubbleCandidates(s) : std::vector<Vector2>{c};
  for (size_t bi = 0; bi < bubbles.size(); ++bi) {
    const HintRect box = HintRect::Around(bubbles[bi], s.bubbleSize);
    // The preferred place is meant to be off the ring.
    const float away = bi == 0 && s.prefer ? 0 : kAway * std::max(0.0f, Gap(box, s.ring) - kGap);
    const float boxCost = hasBubble ? Covering(box, s) + kOnRing * box.Overlap(s.ring) + away : 0;
    for (size_t hi = 0; hi < hands.size(); ++hi) {
      float cost = boxCost + hands[hi].cost;
      if (hasBubble) {
        HintRect body = hands[hi].body;
        body.min = body.min - Vector2{kAir, kAir};
        body.max = body.max + Vector2{kAir, kAir};
        cost += kHandOnHint * box.Overlap(body);
      }
      // Equal places keep the first one.
      if (best.cost < 0 || cost < best.cost) best = {hands[hi].center, hands[hi].flip, bubbles[bi], cost};
    }
  }
  return best;
}
