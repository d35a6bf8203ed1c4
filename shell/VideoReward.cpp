#include "shell/VideoReward.h"

#include "audio/TheSoundManager.h"
#include "host/ADSS.h"
#include "host/TheAdsManager.h"
#include "shell/TheUiManager.h"

using RV = TheAdsManager::REWARED_VIDEO;

namespace {
bool CanClaim(int index) {
  TheAdsManager* ads = TheAdsManager::Instance;
  return ads && ads->isReadyRewardedVideoAd() && index >= 1 && index <= 4;
}

Image* FirstChildImage(const Button* button) {
  for (Transform* child : button->gameObject()->transform.children())
    if (Image* img = child->gameObject()->GetComponent<Image>()) return img;
  return nullptr;
}
}  // namespace

Button* VideoReward::WatchButton(int k) const {
  switch (k) {
    case 1: return buWacthAds1;
    case 2: return buWacthAds2;
    case 3: return buWacthAds3;
    case 4: return buWacthAds4;
    default: return nullptr;
  }
}

void VideoReward::Start() {
  for (Button* b : {buClose, buWacthAds1, buWacthAds2, buWacthAds3, buWacthAds4})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void VideoReward::OnEnable() { SetUp(); }

void VideoReward::SetUp() {
  const int current = CanClaim(iIndex) ? iIndex : 0;
  for (int k = 1; k <= 4; ++k) {
    Button* b = WatchButton(k);
    if (!b) continue;
    if (Image* face = b->targetGraphic ? b->targetGraphic : b->GetComponent<Image>())
      face->color = k == current ? Color::White() : Color::Gray();
    if (Image* mark = FirstChildImage(b)) mark->color = k == current ? Color::White() : Color(1, 1, 1, 0);
    if (Transform* claimed = b->transform()->Find("Claimed")) claimed->gameObject()->SetActive(k < iIndex);
  }
}

void VideoReward::SetButton(Button* button) {
  if (!button) return;
  if (button == buClose) {
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::video_reward);
    return;
  }
  for (int k = 1; k <= 4; ++k)
    if (button == WatchButton(k)) {
      TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
      ButtonWatchAds(k);
    }
}

void VideoReward::ButtonWatchAds(int k) {
  if (k != iIndex) return;
  ADSS* adss = ADSS::Ins();
  adss->rewardCallback = &VideoReward::Grant;
  adss->ShowRewardVideoAd();
}

void VideoReward::Grant() {
  if (CanClaim(iIndex)) {
    constexpr RV kGifts[] = {RV::gift_1, RV::gift_2, RV::gift_3, RV::gift_4};
    TheAdsManager::Instance->WatchRewardedVideo(kGifts[iIndex - 1]);
    ++iIndex;
  }
  if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::video_reward);
}
