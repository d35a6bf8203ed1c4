// The video-reward popup: four gift cards side by side, claimed from left to right.
// Each card is a button whose first child is its video mark.
#include <string>

#include "host/VideosLeft.h"
#include "shell/Popups.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"
#include "shell/VideoReward.h"

namespace {

constexpr Vector2 kPanel{1560, 860};
constexpr Vector2 kCard{330, 470};

Button* AddGiftCard(Transform* panel, int k, Vector2 at) {
  const std::string n = std::to_string(k);
  // A bright face, so that the grey of the packs not yet (or no longer) open shows.
  Image* face = UiKit::AddImage(panel, "buWacthAds" + n, UiKit::ToneSprite(UiKit::Tone::Blue), at, kCard,
                                UiKit::ToneTint(UiKit::Tone::Blue));
  Button* b = face->gameObject()->AddComponent<Button>();
  b->targetGraphic = face;
  Transform* c = face->transform();
  Image* video = UiKit::AddImage(c, "Video", "icon/video", {kCard.x / 2 - 30, kCard.y / 2 - 30}, {96, 96});
  video->raycastTarget = false;
  UiKit::AddText(c, "Title", VideoReward::PackTitle(k), {0, 180}, {260, 70}, 46);
  Image* gift = UiKit::AddImage(c, "Gift", "shop/gift_" + n, {0, 55}, {190, 190});
  gift->raycastTarget = false;
  UiKit::AddText(c, "Items", VideoReward::PackItems(k), {0, -118}, {300, 180}, 34);
  // Over a pack already claimed this run.
  Image* claimed = UiKit::AddImage(c, "Claimed", "ui/panel_dark", {0, 0}, kCard, Color(0, 0, 0, 0.5f));
  claimed->raycastTarget = false;
  UiKit::AddImage(claimed->transform(), "Stamp", "publisher/stamp", {0, 40}, {200, 200}, Color::Bytes(216, 50, 44))
      ->raycastTarget = false;
  UiKit::AddText(claimed->transform(), "Text", "已领取", {0, -110}, {280, 70}, 46);
  claimed->gameObject()->SetActive(false);
  return b;
}

}  // namespace

SceneObject* BuildVideoRewardPopup(Transform* canvas) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, std::string(EnumName(PopupId::video_reward)), "免费礼包", kPanel);
  VideoReward* vr = f.root->AddComponent<VideoReward>();
  vr->buClose = f.close;
  Transform* p = f.panel->transform();
  Button** buttons[] = {&vr->buWacthAds1, &vr->buWacthAds2, &vr->buWacthAds3, &vr->buWacthAds4};
  for (int k = 1; k <= 4; ++k) *buttons[k - 1] = AddGiftCard(p, k, {-555.0f + 370.0f * static_cast<float>(k - 1), -50});
  AddVideosLeft(p, {0, -330}, {640, 52});  // under the cards
  return f.root;
}
