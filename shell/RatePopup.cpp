/*
 * Builds the rate popup and hands its text and buttons to a Rate component, which writes the
 * wording left blank here each time it is enabled.
 */
#include "shell/Popups.h"
#include "shell/Rate.h"
#include "core/UiKit.h"

SceneObject* BuildRatePopup(Transform* canvas) {
  constexpr Vector2 kPanel{1040, 600};
  // No close button: "no" is the way out.
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "rate", "评分", kPanel, false);
  Transform* p = f.panel->transform();
  Rate* rate = f.root->AddComponent<Rate>();
  UiKit::AddImage(p, "Stars", "menu/rate_stars", {0, 105}, {460, 100})->raycastTarget = false;
  rate->txtContent = UiKit::AddText(p, "txtContent", "", {0, -10}, {940, 110}, 40);
  rate->buNot = UiKit::AddButton(p, "buNot", "", {-210, -180}, UiKit::Tone::Gray, {380, 120});
  // Centres at -210 and 210 with widths of 380 leave a gap of 40 between the two buttons.
  rate->buYes = UiKit::AddButton(p, "buYes", "", {210, -180}, UiKit::Tone::Green, {380, 120});
  return f.root;
}
