/*
 * Fills the rows of gem packs and pays a pack after its rewarded video. A row's button calls Buy,
 * which sets Grant as the reward callback and then asks for the video; Grant adds the gems, saves
 * and tells the boards.
 */
#include "shell/Shop.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "host/ADSS.h"
#include "progress/Amounts.h"
#include "progress/TheDataManager.h"
#include "shell/TheUiManager.h"
#include "engine/Language.h"

void Shop::Start() {
  if (buBack) buBack->AddListener([this] { SetButton(buBack); });
  // Init's listener keeps the address of its row, so the list must be complete by now and must not
  // grow or move afterwards.
  for (IAP_GEM& row : LIST_IAP_GEM) row.Init();
}

void Shop::SetButton(Button* button) {
  if (!button || button != buBack) return;
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_back);
  if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::shop);
}

void Shop::IAP_GEM::Init() {
  if (!DATA) return;
  if (txtName) txtName->text = DATA->strProductName;
  if (txtPrice) txtPrice->text = Translatable("获取");
  if (txtValue) txtValue->text = "+" + std::to_string(DATA->iValueToAdd);
  if (txtSale) txtSale->text = "+" + std::to_string(DATA->iPrecentSale) + "%";
  if (buBuy) buBuy->AddListener([this] { Buy(); });
}

void Shop::IAP_GEM::Buy() {
  const ShopData* pack = DATA;
  ADSS* adss = ADSS::Ins();
  // Set before the video is asked for, so it is in place when the reward comes. It holds the pack
  // and not the row, so paying does not depend on the row.
  adss->rewardCallback = [pack] { Grant(pack); };
  adss->ShowRewardVideoAd();
}

void Shop::IAP_GEM::Grant(const ShopData* pack) {
  if (!pack) return;
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_purchase);
  if (TheDataManager* data = TheDataManager::Instance) {
    data->THE_DATA_PLAYER().iGem = AddClamped(data->THE_DATA_PLAYER().iGem, pack->iValueToAdd);
    data->SaveDataPlayer();
  }
  TheEventManager::PostEvent_OnUpdatedBoard();
}
