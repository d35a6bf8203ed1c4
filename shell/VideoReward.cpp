/*
 * Runs the gift pack popup around one static counter, iIndex, which outlives the popup being
 * closed and opened again. A press goes from the listener set in Start through SetButton to
 * ButtonWatchAds, which leaves Grant as the callback and asks for the video. Grant hands over the
 * gift, moves the counter on and hides the popup; SetUp draws the cards from the counter at the
 * next OnEnable.
 */
#include "shell/VideoReward.h"

#include <string_view>

#include "audio/TheSoundManager.h"
#include "core/MyHelper.h"
#include "host/ADSS.h"
#include "host/TheAdsManager.h"
#include "progress/ContentLoader.h"
#include "engine/Language.h"
#include "shell/TheUiManager.h"

using RV = TheAdsManager::REWARED_VIDEO;

namespace {
// The range test keeps kGifts[iIndex - 1] in bounds in Grant; once the counter is 5, nothing can
// be claimed.
bool CanClaim(int index) {
  TheAdsManager* ads = TheAdsManager::Instance;
  return ads && ads->isReadyRewardedVideoAd() && index >= 1 && index <= 4;
}

// "礼包: 手雷 x1, 冰冻弹 x1" becomes one item a line (a translation keeps the ": " and ", ").
std::string ItemLines(std::string_view text) {
  if (size_t colon = text.find(": "); colon != std::string_view::npos) text.remove_prefix(colon + 2);
  std::string lines;
  for (;;) {
    // For the last item this is npos, and substr then takes all that remains. Empty text gives an
    // empty string.
    const size_t at = text.find(", ");
    lines += text.substr(0, at);
    if (at == std::string_view::npos) return lines;
    lines += '\n';
    text.remove_prefix(at + 2);
  }
}

// Looks at direct children in order, so the video mark must stay ahead of a card's other images.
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

std::string VideoReward::PackTitle(int k) { return Tr("礼包 {}", {std::to_string(k)}); }

std::string VideoReward::PackItems(int k) {
  using REWARD = TheEnumManager::REWARD;
  const REWARD packs[] = {REWARD::ads_gift_pack_1, REWARD::ads_gift_pack_2, REWARD::ads_gift_pack_3,
                          REWARD::ads_gift_pack_4};
  if (k < 1 || k > 4) return "";
  for (const auto& r : GameContent::Current().rewards)
    if (r->eReward == packs[k - 1]) return ItemLines(Tr(r->strContent));
  return "";
}

void VideoReward::Start() {
  for (Button* b : {buClose, buWacthAds1, buWacthAds2, buWacthAds3, buWacthAds4})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void VideoReward::OnEnable() { SetUp(); }

void VideoReward::SetUp() {
  // 0 matches no card, so without a ready video all four turn grey. With iIndex 3 and a video
  // ready, cards 1 and 2 show "Claimed", 3 is lit and 4 is grey.
  const int current = CanClaim(iIndex) ? iIndex : 0;
  for (int k = 1; k <= 4; ++k) {
    Button* b = WatchButton(k);
    if (!b) continue;
    if (Image* face = b->targetGraphic ? b->targetGraphic : b->GetComponent<Image>())
      face->color = k == current ? Color::White() : Color::Gray();
    if (Image* mark = FirstChildImage(b)) mark->color = k == current ? Color::White() : Color(1, 1, 1, 0);
    if (Transform* claimed = b->transform()->Find("Claimed")) claimed->gameObject()->SetActive(k < iIndex);
    if (Text* title = MyHelper::FindChild<Text>(b->transform(), "Title")) title->text = PackTitle(k);
    if (Text* items = MyHelper::FindChild<Text>(b->transform(), "Items")) items->text = PackItems(k);
  }
}

void VideoReward::SetButton(Button* button) {
  // Also keeps a null press from matching a button field that was left unset.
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
  // Cards already claimed or not yet open do nothing beyond the click sound.
  if (k != iIndex) return;
  ADSS* adss = ADSS::Ins();
  // Set before the video is asked for, so it is in place when the video ends. Grant is static, so
  // the callback holds no pointer to this popup.
  adss->rewardCallback = &VideoReward::Grant;
  adss->ShowRewardVideoAd();
}

void VideoReward::Grant() {
  if (CanClaim(iIndex)) {
    constexpr RV kGifts[] = {RV::gift_1, RV::gift_2, RV::gift_3, RV::gift_4};
    // The gift is picked before the counter moves: at iIndex 2 this is gift_2, and then pack 3 is
    // next.
    TheAdsManager::Instance->WatchRewardedVideo(kGifts[iIndex - 1]);
    ++iIndex;
  }
  if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::video_reward);
}
