/*
 * Runs a calendar popup by pages: OnEnable takes the current day from the player's record and
 * picks a page, and ShowTrack gives the cells that page's days. Awake counts the cells, rewards
 * and pages that the other methods rely on, so LIST_TRACK and LIST_REWARD must be filled before it
 * runs. The cells reach the current day and the rewards through Instance. Collecting today's cell
 * opens the reward popup, hands it the reward and hides the calendar.
 */
#include "progress/CheckIn.h"

#include <algorithm>
#include <string>

#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"
#include "progress/PlayerRecord.h"
#include "progress/VictoryReward.h"
#include "engine/Language.h"

using REWARD = TheEnumManager::REWARD;
using SOUND = TheSoundManager::SOUND;

namespace {
constexpr int kCalendarDays = TheDataManager::ThePlayerData::kCheckInDays;
constexpr float kTodayScale = 1.1f;
constexpr float kOtherScale = 0.98f;
constexpr float kRaySpeed = 0.3f;  // degrees per frame

void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

std::vector<RewardData*> CheckIn::CalendarOf(const std::vector<RewardData*>& rewards) {
  std::vector<RewardData*> days;
  for (int d = 0; d < kCalendarDays; ++d) {
    // The check-in kinds must follow one another in the enumeration, in day order, because day d
    // is found by adding d to the first one.
    const auto kind = static_cast<REWARD>(static_cast<int>(REWARD::check_in_d1_gem) + d);
    auto it = std::find_if(rewards.begin(), rewards.end(), [kind](RewardData* r) { return r && r->eReward == kind; });
    if (it == rewards.end()) break;
    days.push_back(*it);
  }
  return days;
}

void CheckIn::Awake() {
  TakeInstanceIfFree();
  iTotalTrack = static_cast<int>(LIST_TRACK.size());
  iTotalReward = static_cast<int>(LIST_REWARD.size());
  // Whole-number division: 36 rewards at four a page give 9 pages.
  iMaxPage = iTotalReward / kDaysPerPage;
  for (Button* b : {buClose, buNextPage, buBackPage})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void CheckIn::OnDestroy() { ReleaseInstance(); }

void CheckIn::OnEnable() {
  const auto* record = PlayerRecord();
  // Without a record the day is -1, which matches no cell; -1 / 4 truncates to 0, so the first
  // page is shown.
  iCurrentDay = record ? record->iCurrentDay : -1;
  // The page holding today; a day past the calendar (an old save) shows the last page.
  iCurrentPage = std::clamp(iCurrentDay / kDaysPerPage, 0, std::max(0, iMaxPage - 1));
  ShowTrack(iCurrentPage);
}

void CheckIn::Update() {
  vEuler.z -= kRaySpeed;
  for (Track& t : LIST_TRACK)
    if (t.objRay) t.objRay->transform.localRotation = vEuler.z;
}

void CheckIn::ShowTrack(int page) {
  if (m_animator) m_animator->Play(m_animator->currentState(), -1, 0.0f);
  if (txtCountPage) txtCountPage->text = std::to_string(page + 1) + "/" + std::to_string(iMaxPage);
  for (int i = 0; i < iTotalTrack; ++i) LIST_TRACK[static_cast<size_t>(i)].Init(page * kDaysPerPage + i);
}

void CheckIn::SetButton(Button* button) {
  if (!TutorialAllowsInput() || !button) return;
  if (button == buNextPage && iMaxPage > 0) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // Pages wrap around: with 9 pages, going on from index 8 leads to 0, and going back from 0
    // leads to 8.
    iCurrentPage = iCurrentPage + 1 >= iMaxPage ? 0 : iCurrentPage + 1;
    ShowTrack(iCurrentPage);
  } else if (button == buBackPage && iMaxPage > 0) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    iCurrentPage = iCurrentPage - 1 < 0 ? iMaxPage - 1 : iCurrentPage - 1;
    ShowTrack(iCurrentPage);
  } else if (button == buClose) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    Hide();
  }
}

void CheckIn::Hide() {
  // Through the manager, so its hide event is posted like every other popup's.
  if (GameUi::Instance && GameUi::Instance->PopupObject(PopupId::check_in) == gameObject())
    GameUi::Instance->HidePopup(PopupId::check_in);
  else
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- one day

bool CheckIn::Track::IsToday() const { return Instance && iDay == Instance->iCurrentDay; }

void CheckIn::Track::Init(int day) {
  // Init runs again on each page turn, so the old listener goes first. The new one holds this
  // cell's address inside LIST_TRACK, so the vector must not grow or be reordered afterwards.
  if (buGetReward) {
    buGetReward->RemoveAllListeners();
    buGetReward->AddListener([this] { GetReward(); });
  }
  iDay = day;
  const std::vector<RewardData*>* calendar = Instance ? &Instance->LIST_REWARD : nullptr;
  // A day outside the calendar gets no reward, which leaves its value empty and its icon hidden
  // below.
  m_reward = calendar && day >= 0 && day < static_cast<int>(calendar->size()) ? (*calendar)[static_cast<size_t>(day)]
                                                                              : nullptr;
  const bool today = IsToday();
  Show(objNote, today);
  Show(objRay, today);
  // Days before today are done: collected, or lost for good when missed.
  Show(objPast, Instance && iDay < Instance->iCurrentDay);
  if (imaIcon) imaIcon->color = today ? Color::White() : Color::Gray();
  if (buGetReward) {
    const float s = today ? kTodayScale : kOtherScale;
    buGetReward->transform()->localScale = {s, s, 1};
  }
  if (txtDay) txtDay->text = Tr("天数 {}", {std::to_string(iDay + 1)});
  if (txtValue) txtValue->text = m_reward ? "+" + std::to_string(m_reward->iValue) : "";
  if (imaIcon) {
    imaIcon->sprite = m_reward ? m_reward->sprIcon : nullptr;
    Show(imaIcon->gameObject(), imaIcon->sprite != nullptr);
  }
}

void CheckIn::Track::GetReward() {
  if (!TutorialAllowsInput() || !IsToday() || !m_reward) return;
  if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::reward);
  VictoryReward::SetReward(m_reward);
  if (Instance) Instance->Hide();
  Log::Info("Get reward me!");
  ADSS::Ins()->ShowCustomAd();
}
