/*
 * Runs the level map: works out how many boards the levels need, picks the starting board from the
 * player's star list, fills it with level buttons and routes the presses. Awake settles the board
 * count and starting index, which Start then shows, so Awake has to run first. Next and back
 * change the index and call InitMap, which leaves the filling to the IeInitMap routine. The Back
 * key goes through the same SetButton calls as the taps.
 */
#include "shell/MainCode_LevelSelection.h"

#include <algorithm>
#include <string>

#include "audio/TheSoundManager.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"
#include "host/TheAdsManager.h"
#include "progress/PlayerRecord.h"
#include "shell/ButtonLevel.h"
#include "shell/TheUiManager.h"

using SOUND = TheSoundManager::SOUND;
using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;

namespace {
constexpr float kMarkerSpeed = 0.2f;  // degrees per frame
constexpr Vector3 kMarkerAway{1000, 1000, 1000};

TheUiManager* Ui() { return TheUiManager::Instance; }
// Scene switches and popups wait while a scene change is running.
bool Leaving() { return Ui() && Ui()->bLoadingScene; }
}  // namespace

void MainCode_LevelSelection::Awake() {
  TakeInstanceIfFree();
  if (Ui()) Ui()->SetCameraForPopupCanvas(Camera::main());
  const TheDataManager* data = TheDataManager::Instance;
  const int total = data ? data->TOTAL_LEVEL_IN_GAME : 0;
  // Rounds up so that a partly filled last board counts: 31 levels give (31 + 14) / 15 = 3.
  // Without levels it is still 1, which keeps the starting index from going below 0.
  iTotalMap = std::max(1, (total + kLevelsPerBoard - 1) / kLevelsPerBoard);
  const int won = data ? static_cast<int>(data->thisPlayerData.LIST_STAR.size()) : 0;
  // With every level won the next board would be past the last one: show the last.
  iIndexOfMap = std::min(won / kLevelsPerBoard, iTotalMap - 1);
}

void MainCode_LevelSelection::OnDestroy() { ReleaseInstance(); }

void MainCode_LevelSelection::Start() {
  const auto* record = PlayerRecord();
  if (record && record->iCurrentLevel > 3 && TheAdsManager::Instance)
    TheAdsManager::Instance->ShowFullAdsOneTimeInGame();
  // The lambda copies b, so each button hands its own pointer to SetButton, which tells the
  // buttons apart by pointer.
  for (Button* b : {buMapNext, buMapBack, buShop, buVideoReward, buSetting, buUpgrade, buBugReport, buHome})
    if (b) b->AddListener([this, b] { SetButton(b); });
  iTotalLevelButton = GROUP_LEVEL_BUTTONS ? GROUP_LEVEL_BUTTONS->ChildCount() : 0;
  InitMap(iIndexOfMap);
  if (txtTotalStar) txtTotalStar->text = std::to_string(record ? record->GetTotalStar() : 0);
  m_DifficuftPopup.Init();
  StartRoutine(IeShowCheckIn(0.5f));
}

void MainCode_LevelSelection::Update() {
  vEuler.z -= kMarkerSpeed;
  if (tranRay) tranRay->localRotation = vEuler.z;
  // With the difficulty popup open, back closes just that; otherwise it leaves for the menu,
  // unless the UI manager reports something showing.
  if (Input::GetBackDown() && !Leaving()) {
    if (POPUP_DIFFICUFT && POPUP_DIFFICUFT->activeSelf())
      m_DifficuftPopup.SetButton(m_DifficuftPopup.buClose);
    else if (!Ui() || !Ui()->isShowing())
      SetButton(buHome);
  }
}

// ---------------------------------------------------------------- boards

void MainCode_LevelSelection::InitMap(int index) {
  // Parked far off until IeInitMap finds a level to mark; on a board without one it stays there.
  if (tranRay) tranRay->localPosition = kMarkerAway;
  // A board asked for before the last one was built replaces it.
  StopRoutine(initMap_);
  initMap_ = StartRoutine(IeInitMap(index));
  if (txtCountMap) txtCountMap->text = std::to_string(index + 1) + "/" + std::to_string(iTotalMap);
  if (m_animatorOfLevelBoard) m_animatorOfLevelBoard->Play(m_animatorOfLevelBoard->currentState(), 0, 0.0f);
}

Routine MainCode_LevelSelection::IeInitMap(int index) {
  // Real time, so a time scale of 0 can't hold it up. It is the routine's only wait: once past it,
  // the board is filled in one go.
  co_await WaitForSecondsRealtime(0.02f);
  if (!GROUP_LEVEL_BUTTONS) co_return;
  for (int k = 0; k < iTotalLevelButton && k < GROUP_LEVEL_BUTTONS->ChildCount(); ++k) {
    auto* button = GROUP_LEVEL_BUTTONS->GetChild(k)->gameObject()->GetComponent<ButtonLevel>();
    if (!button) continue;
    // On board index 1 with 15 buttons, the third button (k = 2) gets 2 + 15 * 1 = 17. Awake
    // counts boards by kLevelsPerBoard, so the group needs that many buttons for the two to agree.
    button->Init(k + iTotalLevelButton * index);
    // Read after Init, which gets the new level number. The loop doesn't stop at a match, so if
    // several levels qualify the last one gets the marker.
    if (button->Unlock && button->iStar <= 0 && tranRay) {
      // In the marker's own space: the board may be scaling in meanwhile.
      const Vector3 at = button->transform()->GetPosition();
      tranRay->localPosition = tranRay->parent() ? tranRay->parent()->InverseTransformPoint(at) : at;
    }
  }
}

void MainCode_LevelSelection::SetButton(Button* button) {
  if (!button || !TutorialAllowsInput()) return;
  if (button == buMapNext) {
    ADSS::Ins()->ShowCustomAd();
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // Wraps round: with 3 boards, next from index 2 gives 0, and back from 0 gives 2.
    iIndexOfMap = iIndexOfMap + 1 >= iTotalMap ? 0 : iIndexOfMap + 1;
    InitMap(iIndexOfMap);
  } else if (button == buMapBack) {
    ADSS::Ins()->ShowCustomAd();
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    iIndexOfMap = iIndexOfMap - 1 < 0 ? iTotalMap - 1 : iIndexOfMap - 1;
    InitMap(iIndexOfMap);
  } else if (button == buShop || button == buVideoReward || button == buSetting) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    const POP_UP popup = button == buShop          ? POP_UP::shop
                         : button == buVideoReward ? POP_UP::video_reward
                                                   : POP_UP::setting;
    if (Ui()) Ui()->ShowPopup(popup);
  } else if (button == buUpgrade) {
    ADSS::Ins()->ShowCustomAd();
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (Ui()) Ui()->LoadScene(SCENE::Upgrade);
  } else if (button == buBugReport) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (Ui()) Log::Info(Ui()->ReportEmail());
  } else if (button == buHome) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (Ui()) Ui()->LoadScene(SCENE::Menu);
  }
}

void MainCode_LevelSelection::SetActiveDifficuftPopup(bool active) {
  if (!POPUP_DIFFICUFT) return;
  POPUP_DIFFICUFT->SetActive(active);
  if (active) m_DifficuftPopup.ShowInfo();
}

// ---------------------------------------------------------------- check-in

void MainCode_LevelSelection::CheckIn(float timedelay) { StartRoutine(IeShowCheckIn(timedelay)); }

Routine MainCode_LevelSelection::IeShowCheckIn(float timedelay) {
  co_await WaitForSecondsRealtime(timedelay);
  // Leaving the map already: the day stays for the next visit instead of opening
  // under the cover and being closed unseen.
  if (Leaving()) co_return;
  // Looked up after the wait, so the check uses the record as it is when the popup would open.
  auto* record = PlayerRecord();
  if (!record || !record->IsReadyToGetCheckIn()) co_return;
  TheSoundManager::PlaySound(SOUND::ui_wood_board);
  if (Ui()) Ui()->ShowPopup(POP_UP::check_in);
}
