/*
 * Builds the about popup under the given canvas and returns its root. The button fields must be
 * filled before AboutUs::Start runs, because it attaches the listeners and skips null buttons.
 */
#include "shell/AboutUs.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildAboutUsPopup(Transform* canvas) {
  constexpr Vector2 kPanel{1100, 760};
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "about_us", "关于我们", kPanel);
  Transform* p = f.panel->transform();
  AboutUs* about = f.root->AddComponent<AboutUs>();
  about->buBack = f.close;
  about->imaLogo = UiKit::AddImage(p, "imaLogo", "ui/logo", {0, 95}, {380, 260});
  // Also keeps the proportions of a logo that AboutUs::Start swaps in later.
  about->imaLogo->preserveAspect = true;
  about->imaLogo->raycastTarget = false;
  // The emblem's plaque carries the name.
  UiKit::Lettered(UiKit::AddText(about->imaLogo->transform(), "Name", "坚守防线", {0, -30}, {300, 60}, 40),
                  UiKit::kButtonOutline);
  // Empty until AboutUs::Start writes the address and contact.
  about->txtContent = UiKit::AddText(p, "txtContent", "", {0, -105}, {960, 110}, 36);
  // Centres 400 apart and widths of 340 leave a gap of 60.
  about->buResetGame = UiKit::AddButton(p, "buResetGame", "重置游戏", {-200, -250}, UiKit::Tone::Red, {340, 120});
  about->buMoregame = UiKit::AddButton(p, "buMoregame", "更多游戏", {200, -250}, UiKit::Tone::Blue, {340, 120});
  return f.root;
}
