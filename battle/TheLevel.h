#pragma once
// A level: reads its configuration, builds its waves, prepares the zombie pools and,
// once the start target is hit, spawns each wave's zombies on a fixed timetable.
// Its trigger area at the defense line switches zombies that enter it to attacking.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"
#include "progress/LevelData.h"

class Zombie;
class ZombieData;

class TheLevel : public SingletonComponent<TheLevel> {
 public:
  struct UnitWave {
    LevelData::Zombie* _ZombieDataConfig = nullptr;
    ZombieData* _ZombieData = nullptr;
    int iNumber = 0;
  };
  struct Wave {
    std::vector<UnitWave> LIST_UNIT_WAVE;
    void Init(int _currentWave, int _maxWave);
    int GetTotalZombie() const;
    int GetTotalGroupZombie() const { return static_cast<int>(LIST_UNIT_WAVE.size()); }
  };

  // Zombies start at heights drawn in kLaneBottom..kLaneTop. That range is pressed,
  // for each zombie, into the rows where its whole picture (health bar included,
  // a special one half as big again) stays under the HUD's top strip, which ends at
  // kHudBottom; a short walker keeps the whole range.
  static constexpr float kLaneBottom = -4.7f, kLaneTop = 2.3f;
  static constexpr float kHudBottom = 4.3f;
  static float Lane(Zombie& zombie, float drawn, bool special);

  LevelData* LEVEL_DATA = nullptr;
  SpriteRenderer* BACKGROUND_FRAME = nullptr;
  SpriteRenderer* BACKGROUND = nullptr;
  bool IsBossComming = false;
  int iCurrentWave = -1;
  std::vector<ZombieData*> LIST_ZOMBIE_IN_LEVEL;
  std::vector<Wave> LIST_WAVE;
  int iCountZombie = 0;
  int iTotalZombie = 0;
  WaitForSeconds _wait{1.0f};
  Zombie* _tempZombie = nullptr;
  Zombie* _boss = nullptr;  // the boss once spawned (for reports and the bot)

  void LoadWave();
  int GetTotalZombieInLevel() const;
  void GetTotalZombieInThisLevel() const;
  void GetTotalZombieHPInThisLevel() const;
  // The configuration of a level number, falling back to the default configuration.
  static LevelData* LoadLevelData(int levelNumber);

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  Routine ieLoadWave();
};

// The target that begins the battle: shot within 2 units, a grenade within 4, or
// any big bomb.
class StartLevel : public Component {
 public:
  int iHp = 20;
  float _dis = 0;
  Vector3 vHpScale{1, 0.9f, 1};
  Transform* _tranOfHpBar = nullptr;

  void BeginLevel(TheEnumManager::WEAPON eWeapon, Vector2 _pos, float _range, int _dam);
  void TheEventManager_OnSupportCompleted(TheEnumManager::SUPPORT _support, Vector2 _pos);
  void LoadWave();
  void ShowHpBar();

  void OnEnable() override;
  void OnDisable() override;
};
