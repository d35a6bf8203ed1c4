#pragma once
// Lays the active children of its object out in a grid of equal cells, row by row
// from its top edge down, and tells a scroll view how tall the rows are. The armory's
// lists use it: their entries are made when the screen starts.
#include "core/Engine.h"

class GridLayout : public Component {
 public:
  Vector2 cellSize{280, 200};
  Vector2 spacing{16, 16};
  int columns = 3;
  float padding = 8;  // above the first row and below the last
  ScrollView* scroll = nullptr;

  void Arrange();
  // Also on enable: a list opened by a tap is drawn that very frame.
  void OnEnable() override { Arrange(); }
  void Update() override { Arrange(); }
};
