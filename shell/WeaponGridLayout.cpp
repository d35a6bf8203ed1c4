/*
 * Places the active children by a running count that skips the inactive ones, so hiding an entry
 * closes its gap at the next Arrange; the same count gives the scroll view its height.
 */
#include "shell/WeaponGridLayout.h"

#include <algorithm>

void GridLayout::Arrange() {
  const int cols = std::max(1, columns);
  const float pitchX = cellSize.x + spacing.x, pitchY = cellSize.y + spacing.y;
  int n = 0;
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    const int row = n / cols, col = n % cols;
    // Centres the columns on x = 0: three with a pitch of 296 land at -296, 0 and 296.
    child->localPosition.x = (static_cast<float>(col) - 0.5f * static_cast<float>(cols - 1)) * pitchX;
    child->localPosition.y = -(padding + static_cast<float>(row) * pitchY + 0.5f * cellSize.y);
    ++n;
  }
  if (!scroll) return;
  const int rows = (n + cols - 1) / cols;
  scroll->contentHeight = rows > 0 ? 2 * padding + static_cast<float>(rows) * pitchY - spacing.y : 0.0f;
}
