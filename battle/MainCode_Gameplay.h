#pragma once
// The controller of the Gameplay scene: instantiates the chosen level, holds the
// battle status every battle component consults, pauses and resumes through the
// popup events, and owns the battle HUD.
#include "core/Engine.h"
#include "core/PopupId.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class GunData;
class Zombie;

class MainCode_Gameplay : public SingletonComponent<MainCode_Gameplay> {
 public:
  enum class GAME_STATUS : int32_t { loading = 0, playing = 1, pause = 2, victory = 3, gameover = 4, resume = 5 };
  enum class INPUT_TYPE : int32_t { shooting = 0, using_support = 1 };

  struct WeaponShell {
    Image* imaShellBlack = nullptr;
    Image* imaBar = nullptr;
    void ChangeShell(const Sprite* shell);  // both images; the empty one is tinted dark
    void ShowBar(float f);
  };
  struct BossHpBar {
    SceneObject* objBarObject = nullptr;
    Image* imaBar = nullptr;
    void Init();
    void SetActive(bool active);
    void ShowBar(float f);
  };
  struct ZombieWaveBar {
    Slider* m_Sldier = nullptr;
    void Init();
    void UpdateBar(float f);
  };

  WeaponShell m_WeaponShell;
  GAME_STATUS eGameStatus = GAME_STATUS::loading;
  INPUT_TYPE eInputType = INPUT_TYPE::shooting;
  Button* buPause = nullptr;
  Button* buResetGun = nullptr;
  Button* buCallSupport = nullptr;
  // 1x / 2x: a double-speed battle runs two fixed steps per displayed frame (and F
  // toggles it). Hidden, and the key ignored, in the tutorial's battle.
  Button* buSpeed = nullptr;
  bool bDoubleSpeed = false;
  SceneObject* PANEL_SUPPORT = nullptr;
  SceneObject* PANEL_WEAPON = nullptr;
  Text* txtWave = nullptr;
  Text* txtTestMode = nullptr;
  Text* txtHp = nullptr;
  Image* imaHpBar = nullptr;
  SceneObject* objLastWave = nullptr;
  BossHpBar m_BossHpBar;
  ZombieWaveBar m_ZombieWaveBar;
  float fTimeScale = 1;

  void SetGameStartus(GAME_STATUS _gameStatus);
  void ShowHpBar(float _factor, const std::string& _string);
  void LoadLevel(int _level);
  void SetButtonUI(Button* _bu);
  void ToggleSpeed();
  // Steps per displayed frame now: 2 only while a double-speed battle is being played.
  int StepsPerFrame() const;
  void HandleShowTextWave();
  void HandlePauseGame(PopupId _popup);
  void HandleResumeGame(PopupId _popup);
  void HandleChangedWeapon(GunData* _gundata);
  void HandleZombieBorn(Zombie* _zombie);
  void HandleZombieDie(Zombie* _zombie);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowSpeed();
  bool SpeedAllowed() const;
  SceneObject* level_ = nullptr;
};

template <>
struct EnumNames<MainCode_Gameplay::GAME_STATUS> {
  static constexpr std::string_view names[] = {"loading", "playing", "pause", "victory", "gameover", "resume"};
};
