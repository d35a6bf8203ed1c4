/*
 * Builds the victory popup under the given canvas and returns its root. The Victory component sits
 * on that root and receives pointers to the parts it works with: the ray, the level text, the
 * three gold stars and the two buttons. The rest is plain decoration.
 */
#include "progress/Victory.h"
#include "shell/Popups.h"
#include "core/UiKit.h"
#include "engine/Language.h"

SceneObject* BuildVictoryPopup(Transform* canvas) {
  constexpr Vector2 kPanel{1000, 700};
  SceneObject* root = UiKit::AddNode(canvas, "victory", {0, 0});
  Transform* r = &root->transform;
  UiKit::AddDimmer(r);
  Victory* v = root->AddComponent<Victory>();

  // Light behind the stars, turning slowly.
  Image* ray = UiKit::AddImage(r, "Ray", "ui/ray", {0, 60}, {1150, 1150}, Color(1, 0.9f, 0.5f, 0.35f));
  ray->raycastTarget = false;
  v->m_tranOfRay = ray->transform();

  Image* panel = UiKit::AddPanel(r, "Panel", {0, -40}, kPanel);
  Transform* p = panel->transform();
  // Centred at 330 and 220 high, it reaches 440, which is 90 above the panel's top edge at 350.
  Image* ribbon = UiKit::AddImage(p, "Ribbon", "ui/ribbon", {0, 330}, {820, 220}, Color::Bytes(232, 162, 30));
  ribbon->raycastTarget = false;
  UiKit::Lettered(UiKit::AddText(p, "Title", "胜利", {0, 300}, {520, 100}, UiKit::kTitleFont), UiKit::kTitleOutline);

  v->txtLevel = UiKit::AddText(p, "txtLevel", Tr("关卡 {}", {"1"}), {0, 175}, {600, 80}, 52);

  // Empty sockets always show; the gold stars in them appear one by one.
  const Vector2 sockets[3] = {{-240, -5}, {0, 25}, {240, -5}};
  // LIST_STAR fills from left to right, so its index 0 is imaStar1. Each gold star is a child of
  // its socket at {0, 0} with the same size, so it covers the socket exactly.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    Image* socket = UiKit::AddImage(p, "Star" + n, "ui/star_big_empty", sockets[i], {200, 200}, UiKit::kPanelDarkTint);
    socket->raycastTarget = false;
    Image* star = UiKit::AddImage(socket->transform(), "imaStar" + n, "ui/star_big", {0, 0}, {200, 200},
                                  Color::Bytes(255, 206, 60));
    star->raycastTarget = false;
    v->LIST_STAR.push_back(star);
  }

  v->buContinue = UiKit::AddButton(p, "buContinue", "继续", {-190, -250}, UiKit::Tone::Green, {340, 120});
  v->buRate = UiKit::AddButton(p, "buRate", "评分", {190, -250}, UiKit::Tone::Blue, {340, 120});
  return root;
}
