/*
 * Builds the popup for a lost battle: a dimmer, a panel with title and message, and three buttons.
 * The buttons are handed to the Gameover component on the root, which this code gives no other
 * data.
 */
#include "progress/Gameover.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildGameoverPopup(Transform* canvas) {
  constexpr Vector2 kPanel{1000, 620};
  SceneObject* root = UiKit::AddNode(canvas, "gameover", {0, 0});
  Transform* r = &root->transform;
  // Added before the panel so that it is drawn behind it.
  UiKit::AddDimmer(r);
  Gameover* g = root->AddComponent<Gameover>();

  Image* panel = UiKit::AddPanel(r, "Panel", {0, -20}, kPanel);
  Transform* p = panel->transform();
  Image* ribbon = UiKit::AddImage(p, "Ribbon", "ui/ribbon_gray", {0, 290}, {820, 220}, Color::Bytes(107, 114, 128));
  ribbon->raycastTarget = false;
  UiKit::Lettered(UiKit::AddText(p, "Title", "失败", {0, 260}, {520, 100}, UiKit::kTitleFont), UiKit::kTitleOutline);
  UiKit::AddText(p, "txtMessage", "防线失守了!", {0, 80}, {800, 90}, 52);

  // Three buttons 250 wide with centres 285 apart leave gaps of 35.
  g->buShop = UiKit::AddButton(p, "buShop", "商店", {-285, -170}, UiKit::Tone::Blue, {250, 120});
  g->buLevelSelection = UiKit::AddButton(p, "buLevelSelection", "地图", {0, -170}, UiKit::Tone::Blue, {250, 120});
  g->buReplay = UiKit::AddButton(p, "buReplay", "重玩", {285, -170}, UiKit::Tone::Green, {250, 120});
  return root;
}
