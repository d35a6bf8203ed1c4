/*
 * Clicks a usable control while the tutorial's gate is given the centre of its rectangle.
 */
#include "core/ControlPress.h"

#include "core/TutorialGate.h"

bool PressLikeATap(Button* control) {
  if (!control || !control->enabled() || !control->interactable || !control->gameObject()->activeSelf()) return false;
  ClipRect r;
  UiSystem::VirtualRect(control->transform(), r);
  const Vector2 at = World::Current().ScreenFromVirtual({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
  // A named object, so that it lives until after Click; a temporary would end on this line.
  TutorialTapAt tap({at.x, at.y, 0});
  control->Click();
  return true;
}
