/*
 * Builds the reward popup from a dimmer, a ray picture and a panel, and stores the parts that
 * change in the fields of a VictoryReward on the root. The reward hooks are connected last, when
 * those fields are filled.
 */
#include "progress/VictoryReward.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildRewardPopup(Transform* canvas) {
  constexpr Vector2 kPanel{920, 640};
  SceneObject* root = UiKit::AddNode(canvas, "reward", {0, 0});
  Transform* r = &root->transform;
  UiKit::AddDimmer(r);
  VictoryReward* vr = root->AddComponent<VictoryReward>();

  Image* ray = UiKit::AddImage(r, "Ray", "ui/ray", {0, 80}, {1000, 1000}, Color(1, 0.9f, 0.5f, 0.35f));
  // The ray is 1000 by 1000, larger than the 920 by 640 panel, so it must not take presses as a
  // mere decoration.
  ray->raycastTarget = false;
  vr->m_tranOfRay = ray->transform();

  Image* panel = UiKit::AddPanel(r, "Panel", {0, -30}, kPanel);
  Transform* p = panel->transform();
  Image* ribbon = UiKit::AddImage(p, "Ribbon", "ui/ribbon", {0, 300}, {820, 220}, Color::Bytes(232, 162, 30));
  ribbon->raycastTarget = false;
  UiKit::Lettered(UiKit::AddText(p, "Title", "奖励", {0, 270}, {520, 100}, UiKit::kTitleFont), UiKit::kTitleOutline);

  vr->imaIcon = UiKit::AddImage(p, "imaIcon", "", {0, 95}, {190, 190});
  // Fits a picture into the 190 by 190 square without stretching it.
  vr->imaIcon->preserveAspect = true;
  vr->imaIcon->raycastTarget = false;
  vr->imaIcon->gameObject()->SetActive(false);  // until a reward is shown
  vr->txtContent = UiKit::AddText(p, "txtContent", "", {0, -55}, {860, 100}, 42);

  vr->buReceive = UiKit::AddButton(p, "buReceive", "领取", {-190, -215}, UiKit::Tone::Green, {340, 120});
  vr->buX2Gem = UiKit::AddButton(p, "buX2Gem", "双倍", {190, -215}, UiKit::Tone::Blue, {340, 120});
  Image* video = UiKit::AddImage(vr->buX2Gem->transform(), "Video", "icon/video", {-120, 4}, {72, 72});
  video->raycastTarget = false;
  // Starts hidden like the icon; this builder does not show it.
  vr->buX2Gem->gameObject()->SetActive(false);

  // Unlock notices and victory gems open here from the first frame on.
  VictoryReward::ConnectRewardHooks();
  return root;
}
