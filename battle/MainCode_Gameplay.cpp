/*
 * Steers a battle from level loading to its result through one status value. Start loads the level
 * and moves the status from loading to playing; popup events then move it to pause and back,
 * stopping and restarting time as well, while other events keep the wave text, boss bar and weapon
 * shell current. Victory and game over also pass through SetGameStartus, which posts their events
 * and popups. Update sets the number of steps per frame from the status, the chosen speed and the
 * time scale.
 */
#include "battle/MainCode_Gameplay.h"

#include <string>

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "battle/HandOfWeapon.h"
#include "battle/Soldier.h"
#include "battle/TheLevel.h"
#include "battle/Zombie.h"
#include "core/GameUi.h"
#include "engine/Language.h"
#include "core/TheEventManager.h"
#include "progress/GunData.h"
#include "progress/TheDataManager.h"
#include "progress/ZombieData.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"

using SOUND = TheSoundManager::SOUND;

// ---------------------------------------------------------------- HUD parts

void MainCode_Gameplay::WeaponShell::ChangeShell(const Sprite* shell) {
  if (imaShellBlack) imaShellBlack->sprite = shell;
  if (imaBar) imaBar->sprite = shell;
}
void MainCode_Gameplay::WeaponShell::ShowBar(float f) {
  if (imaBar) imaBar->fillAmount = f;
}
// The bar stays hidden until HandleZombieBorn reports a boss.
void MainCode_Gameplay::BossHpBar::Init() {
  if (imaBar) imaBar->fillAmount = 1;
  SetActive(false);
}
void MainCode_Gameplay::BossHpBar::SetActive(bool active) {
  if (objBarObject) objBarObject->SetActive(active);
}
void MainCode_Gameplay::BossHpBar::ShowBar(float f) {
  if (imaBar) imaBar->fillAmount = f;
}
void MainCode_Gameplay::ZombieWaveBar::Init() {
  if (m_Sldier) m_Sldier->SetValue(0);
}
void MainCode_Gameplay::ZombieWaveBar::UpdateBar(float f) {
  if (m_Sldier) m_Sldier->SetValue(f);
}

// ---------------------------------------------------------------- lifecycle

void MainCode_Gameplay::Awake() {
  TakeInstanceIfFree();
  if (GameUi::Instance) GameUi::Instance->SetCameraForPopupCanvas(Camera::main());
  MusicManager::Stop();
  MusicManager::Play();
  m_BossHpBar.Init();
  m_ZombieWaveBar.Init();
  if (txtTestMode && TheDataManager::Instance && TheDataManager::Instance->eMode == TheDataManager::MODE::Release)
    txtTestMode->gameObject()->SetActive(false);
}

void MainCode_Gameplay::Start() {
  // iCurrentLevel counts from 0 and the prefabs from 1: a stored 4 asks for Levels/Level_5.
  // Without a data manager the first level is played.
  int level = TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER().iCurrentLevel : 0;
  LoadLevel(level + 1);
  // Hidden first, because HandleShowTextWave may switch it on.
  if (objLastWave) objLastWave->SetActive(false);
  HandleShowTextWave();
  // Each listener captures its own copy of b; a reference would outlive the loop variable.
  for (Button* b : {buPause, buResetGun, buCallSupport, buSpeed})
    if (b) b->AddListener([this, b] { SetButtonUI(b); });
  if (buSpeed) buSpeed->gameObject()->SetActive(SpeedAllowed());
  ShowSpeed();
  // Comes last: guns do nothing until the status is playing, and by now the level and HUD are set
  // up.
  SetGameStartus(GAME_STATUS::playing);
}

void MainCode_Gameplay::OnDestroy() { ReleaseInstance(); }

void MainCode_Gameplay::LoadLevel(int _level) {
  const Prefab* p = Prefabs::Find("Levels/Level_" + std::to_string(_level));
  // A number without a prefab falls back to the first level.
  if (!p) p = Prefabs::Find("Levels/Level_1");
  level_ = Instantiate(p);
}

// Each subscription here needs its match in OnDisable, or the event would go on calling a
// component that is disabled or gone.
void MainCode_Gameplay::OnEnable() {
  TheEventManager::OnStartNewWave.Subscribe<&MainCode_Gameplay::HandleShowTextWave>(this);
  TheEventManager::OnShowPopup.Subscribe<&MainCode_Gameplay::HandlePauseGame>(this);
  TheEventManager::OnHidePopup.Subscribe<&MainCode_Gameplay::HandleResumeGame>(this);
  TheEventManager::OnChangedWeapon.Subscribe<&MainCode_Gameplay::HandleChangedWeapon>(this);
  TheEventManager::OnZombieBorn.Subscribe<&MainCode_Gameplay::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Subscribe<&MainCode_Gameplay::HandleZombieDie>(this);
}

void MainCode_Gameplay::OnDisable() {
  Time::SetStepsPerFrame(1);  // whatever comes next runs at the normal speed
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
  TheEventManager::OnStartNewWave.Unsubscribe<&MainCode_Gameplay::HandleShowTextWave>(this);
  TheEventManager::OnShowPopup.Unsubscribe<&MainCode_Gameplay::HandlePauseGame>(this);
  TheEventManager::OnHidePopup.Unsubscribe<&MainCode_Gameplay::HandleResumeGame>(this);
  TheEventManager::OnChangedWeapon.Unsubscribe<&MainCode_Gameplay::HandleChangedWeapon>(this);
  TheEventManager::OnZombieBorn.Unsubscribe<&MainCode_Gameplay::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Unsubscribe<&MainCode_Gameplay::HandleZombieDie>(this);
}

// ---------------------------------------------------------------- status

void MainCode_Gameplay::SetGameStartus(GAME_STATUS s) {
  // Makes repeated reports harmless: a second victory in a row posts no second event or popup.
  if (s == eGameStatus) return;
  eGameStatus = s;
  switch (s) {
    case GAME_STATUS::victory:
      Log::Info("VICTORY");
      TheEventManager::PostEvent_OnGameWin();
      if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::victory, 1.5f);
      break;
    case GAME_STATUS::gameover:
      Log::Info("GAME OVER");
      TheEventManager::PostEvent_OnGameover();
      if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::gameover, 1.0f);
      break;
    // resume is a request, not a lasting state: it is stored as playing at once, so tests for
    // playing hold again.
    case GAME_STATUS::resume: eGameStatus = GAME_STATUS::playing; break;
    default: break;
  }
  char scale[32];
  std::snprintf(scale, sizeof scale, "%g", Time::timeScale());
  Log::Info(std::string("TIME SCALE: ") + scale);
}

void MainCode_Gameplay::ShowHpBar(float _factor, const std::string& _string) {
  if (imaHpBar) imaHpBar->fillAmount = _factor;
  if (txtHp) txtHp->text = _string;
}

void MainCode_Gameplay::HandleShowTextWave() {
  TheLevel* level = TheLevel::Instance;
  if (level && level->LEVEL_DATA) {
    int total = level->LEVEL_DATA->iTotalWave;
    // -1 means that no wave has begun, so the text reads 0 of the total and the last-wave test is
    // skipped.
    if (level->iCurrentWave == -1) {
      if (txtWave) txtWave->text = Tr("波: {}/{}", {"0", std::to_string(total)});
      return;
    }
    // iCurrentWave counts from 0: with 5 waves the last is 4, as 4 + 1 = 5.
    if (total == level->iCurrentWave + 1) {
      TheSoundManager::PlaySound(SOUND::sfx_drum);
      if (objLastWave) objLastWave->SetActive(true);
      MusicManager::Stop();
      MusicManager::Play();
    }
    if (txtWave) txtWave->text = Tr("波: {}/{}", {std::to_string(level->iCurrentWave + 1), std::to_string(total)});
  }
}

void MainCode_Gameplay::SetButtonUI(Button* _bu) {
  if (!TutorialAllowsInput()) return;
  if (_bu == buPause) {
    if (eGameStatus != GAME_STATUS::playing) return;
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // Set directly, so when OnShowPopup follows, HandlePauseGame finds the status unchanged and
    // just stops time.
    eGameStatus = GAME_STATUS::pause;
    if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::pause);
  } else if (_bu == buResetGun) {
    TheEventManager::PostEvent_OnResetMagazinBullet();
  } else if (_bu == buSpeed) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    ToggleSpeed();
  } else if (_bu == buCallSupport) {
    ADSS::Ins()->ShowCustomAd();
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    Text* label = _bu->gameObject()->GetComponentInChildren<Text>();
    // Read before the swap: with the support panel hidden this is false, so support goes on,
    // weapons go off and the label reads 2/2.
    bool supportShown = PANEL_SUPPORT && PANEL_SUPPORT->activeSelf();
    if (PANEL_SUPPORT) PANEL_SUPPORT->SetActive(!supportShown);
    if (PANEL_WEAPON) PANEL_WEAPON->SetActive(supportShown);
    if (label) label->text = supportShown ? "1/2" : "2/2";
  }
}

void MainCode_Gameplay::HandlePauseGame(PopupId) {
  Time::SetTimeScale(0);
  SetGameStartus(GAME_STATUS::pause);
}

void MainCode_Gameplay::HandleResumeGame(PopupId) {
  // While another popup is still showing, closing one must not restart the battle.
  if (GameUi::Instance && GameUi::Instance->isShowing()) return;
  Time::SetTimeScale(1);
  SetGameStartus(GAME_STATUS::resume);
}

void MainCode_Gameplay::HandleChangedWeapon(GunData* _gundata) {
  if (!_gundata) return;
  m_WeaponShell.ChangeShell(_gundata->spriteOfWeaponShell);
  float fill = 0;
  Soldier* s = Soldier::Instance;
  // The fill stays 0 for a gun without ammo or before its hand exists. Otherwise it is read from
  // the soldier's current hand, which must already be the new gun's when the event is sent.
  if (_gundata->DATA().iCurrentAmmo > 0 && s && s->WEAPON_MANAGER.CURRENT_WEAPON) {
    HandOfWeapon* hand = s->WEAPON_MANAGER.CURRENT_WEAPON;
    fill = hand->_tempAmmonOnMagazine > 0
               ? static_cast<float>(hand->iAmmoInMagazine) / static_cast<float>(hand->_tempAmmonOnMagazine)
               : 0;
  }
  m_WeaponShell.ShowBar(fill);
}

void MainCode_Gameplay::HandleZombieBorn(Zombie* _zombie) {
  if (_zombie && _zombie->IsBoss()) m_BossHpBar.SetActive(true);
}

void MainCode_Gameplay::HandleZombieDie(Zombie* _zombie) {
  if (_zombie && _zombie->IsBoss()) m_BossHpBar.SetActive(false);
}

bool MainCode_Gameplay::SpeedAllowed() const {
  // The tutorial leads a player without stars through his first battle at the pace it was made for.
  const bool firstBattle = TheDataManager::Instance && TheDataManager::Instance->THE_DATA_PLAYER().GetTotalStar() == 0;
  return !(firstBattle && TutorialIsRunning());
}

void MainCode_Gameplay::ToggleSpeed() {
  if (!SpeedAllowed()) return;
  bDoubleSpeed = !bDoubleSpeed;
  ShowSpeed();
  Time::SetStepsPerFrame(StepsPerFrame());  // from the next displayed frame on
}

void MainCode_Gameplay::ShowSpeed() {
  if (!buSpeed) return;
  if (Text* label = buSpeed->gameObject()->GetComponentInChildren<Text>()) label->text = bDoubleSpeed ? "2×" : "1×";
}

// bDoubleSpeed survives a pause: the result drops to 1 and returns to 2 by itself when play goes
// on.
int MainCode_Gameplay::StepsPerFrame() const {
  // Popups, results and the debug freeze keep their own pace.
  return bDoubleSpeed && eGameStatus == GAME_STATUS::playing && Time::timeScale() > 0 ? 2 : 1;
}

void MainCode_Gameplay::Update() {
  // Asked anew each frame, so no status change has to set the step count itself.
  Time::SetStepsPerFrame(StepsPerFrame());
  if (Input::GetKeyDown(Key::Space)) {
    if (Time::timeScale() == 0) {
      Time::SetTimeScale(fTimeScale);
    } else {
      // Kept so that the next press of Space restores this scale. eGameStatus is left alone, so it
      // is the time scale test in StepsPerFrame that drops the steps to 1 here.
      fTimeScale = Time::timeScale();
      Time::SetTimeScale(0);
    }
  }
}
