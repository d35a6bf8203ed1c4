/*
 * Builds a level from its configuration and spawns its waves, one for each LoadWave call that
 * finds the game playing. Awake loads the configuration; Start collects the zombie kinds, prepares
 * the pool and draws the waves in advance. StartLevel calls LoadWave when a hit lands close enough
 * and then switches its own object off. TheLevel::Instance must be set before Start, because
 * Wave::Init reads the level through it.
 */
#include "battle/TheLevel.h"

#include <algorithm>
#include <string>

#include "audio/TheSoundManager.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "core/TheEventManager.h"
#include "progress/TheDataManager.h"
#include "progress/ZombieData.h"

using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;

// The stored level counts from 0 and the configurations from 1, so a stored 4 loads Level_5.
// Without a data manager the level is 1.
static int CurrentLevelNumber() {
  return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER().iCurrentLevel + 1 : 1;
}

LevelData* TheLevel::LoadLevelData(int levelNumber) {
  LevelData* d = Resources::Load<LevelData>("Levels/Configs/Level_" + std::to_string(levelNumber));
  if (!d) d = Resources::Load<LevelData>("Levels/Configs/Level_default");
  return d;
}

void TheLevel::Awake() {
  // Posted before LEVEL_DATA is loaded, so a listener that runs at once can't read the
  // configuration yet.
  TheEventManager::PostEvent_OnStartLevel();
  TakeInstanceIfFree();
  LEVEL_DATA = LoadLevelData(CurrentLevelNumber());
  if (LEVEL_DATA) {
    if (BACKGROUND_FRAME) BACKGROUND_FRAME->sprite = LEVEL_DATA->sprBackgroundFrame;
    if (BACKGROUND) BACKGROUND->sprite = LEVEL_DATA->sprBackground;
  }
}

void TheLevel::Start() {
  if (!LEVEL_DATA) {
    Log::Error("level has no configuration");
    return;
  }
  TheZombieManager* zm = TheZombieManager::Instance;
  for (const auto& entry : LEVEL_DATA->LIST_ZOMBIE_IN_LEVEL) {
    ZombieData* d = zm ? zm->GetZombie(entry.ZOMBIE) : nullptr;
    // Bosses are kept out of the random draw because they come from prefabBoss instead; kinds the
    // manager doesn't know are dropped too.
    if (d && !d->bIsBoss) LIST_ZOMBIE_IN_LEVEL.push_back(d);
  }
  if (LIST_ZOMBIE_IN_LEVEL.empty()) Log::Error("level lists no zombie kind to spawn");
  if (zm) zm->InitPool(LIST_ZOMBIE_IN_LEVEL);
  LIST_WAVE.clear();
  // Must follow the filling of LIST_ZOMBIE_IN_LEVEL, from which Init draws its kinds.
  for (int i = 0; i < LEVEL_DATA->iTotalWave; ++i) {
    LIST_WAVE.emplace_back();
    LIST_WAVE.back().Init(i, LEVEL_DATA->iTotalWave);
  }
  iTotalZombie = GetTotalZombieInLevel();
}

// Wave n gets n + 1 groups, each of one randomly drawn kind. Groups hold 10 zombies up to index 4
// and 5 from then on, so wave 4 has 5 x 10 = 50 zombies and wave 5 has 6 x 5 = 30. With no kind to
// draw from, the wave stays empty.
void TheLevel::Wave::Init(int _currentWave, int) {
  TheLevel* level = TheLevel::Instance;
  if (!level || level->LIST_ZOMBIE_IN_LEVEL.empty()) return;
  for (int g = 0; g < _currentWave + 1; ++g) {
    UnitWave u;
    int pick = Random::Range(0, static_cast<int>(level->LIST_ZOMBIE_IN_LEVEL.size()));
    u._ZombieData = level->LIST_ZOMBIE_IN_LEVEL[static_cast<size_t>(pick)];
    u._ZombieDataConfig = level->LEVEL_DATA->GetZombie(u._ZombieData->eZombie);
    u.iNumber = _currentWave <= 4 ? 10 : 5;
    LIST_UNIT_WAVE.push_back(u);
  }
}

int TheLevel::Wave::GetTotalZombie() const {
  int n = 0;
  for (const auto& u : LIST_UNIT_WAVE) n += u.iNumber;
  return n;
}

int TheLevel::GetTotalZombieInLevel() const {
  int n = 0;
  for (const auto& w : LIST_WAVE) n += w.GetTotalZombie();
  return n;
}

void TheLevel::GetTotalZombieInThisLevel() const {
  Log::Info("TOTAL ZOMBIE IN THIS LEVEL: " + std::to_string(GetTotalZombieInLevel()));
}

void TheLevel::GetTotalZombieHPInThisLevel() const {
  int level = CurrentLevelNumber();
  // The sum is 64 bits wide and iNumber is widened before the multiplication, so large levels
  // don't overflow an int.
  long long total = 0;
  for (size_t w = 0; w < LIST_WAVE.size(); ++w)
    for (const auto& u : LIST_WAVE[w].LIST_UNIT_WAVE)
      total += static_cast<long long>(u.iNumber) * u._ZombieData->GetHp(level, static_cast<int>(w) + 1);
  Log::Info("TOTAL ZOMBIE' HP IN THIS LEVEL: " + std::to_string(total));
}

void TheLevel::LoadWave() { StartRoutine(ieLoadWave()); }

float TheLevel::Lane(Zombie& zombie, float drawn, bool special) {
  const float scale = special && !zombie.IsBoss() ? 1.5f : 1.0f;
  const float top = std::min(kLaneTop, kHudBottom - zombie.TopOfLook() * scale);
  return kLaneBottom + (drawn - kLaneBottom) * (top - kLaneBottom) / (kLaneTop - kLaneBottom);
}

Routine TheLevel::ieLoadWave() {
  co_await WaitForSeconds(0.5f);
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  // Checked after the wait, since the battle may have ended meanwhile; the wave number then stays
  // as it was.
  if (!game || game->eGameStatus != GAME_STATUS::playing) co_return;
  ++iCurrentWave;
  // The index has run past the last wave: with 3 waves, 0 to 2 spawn and 3 means victory.
  // Returning here also keeps LIST_WAVE from being read out of range.
  if (iCurrentWave == LEVEL_DATA->iTotalWave) {
    game->SetGameStartus(GAME_STATUS::victory);
    co_return;
  }
  TheEventManager::PostEvent_OnStartNewWave();
  const Wave& wave = LIST_WAVE[static_cast<size_t>(iCurrentWave)];
  TheZombieManager* zm = TheZombieManager::Instance;
  zm->iTotalZombieInWave = wave.GetTotalZombie();
  const bool lastWave = iCurrentWave == static_cast<int>(LIST_WAVE.size()) - 1;
  for (const UnitWave& group : wave.LIST_UNIT_WAVE) {
    co_await _wait;
    for (int j = 0; j < group.iNumber; ++j) {
      // One draw serves both the boss and the zombie spawned with it; Lane then fits it to each of
      // them.
      float y = Random::Range(kLaneBottom, kLaneTop);
      // The boss comes once, just before the third zombie of the last wave's first group.
      if (j == 2 && LEVEL_DATA->prefabBoss && !IsBossComming && lastWave) {
        IsBossComming = true;
        // The boss belongs to no group, so GetTotalZombie has not counted it. The progress bar
        // leaves it out of both its count and its total.
        zm->iTotalZombieInWave += 1;
        SceneObject* bossObj = Instantiate(LEVEL_DATA->prefabBoss, {10, y, y});
        if (Zombie* boss = bossObj ? bossObj->GetComponent<Zombie>() : nullptr) {
          const float row = Lane(*boss, y, false);
          boss->Init({10, row}, false);
          boss->NewHealth();
          _boss = boss;
        }
      }
      _tempZombie = zm->GetZombieInPool(group._ZombieData->eZombie);
      if (!_tempZombie) continue;
      bool special = LEVEL_DATA->iConfigSpecialStatus >= static_cast<float>(Random::Range(0, 100));
      _tempZombie->Init({10, Lane(*_tempZombie, y, special)}, special);
      LevelData::Zombie* cfg = group._ZombieDataConfig;
      using E = TheEnumManager;
      // Pooled zombies are reused, so "no item" is set explicitly; otherwise one could keep an
      // item from an earlier use.
      _tempZombie->ITEM_SYSTEM->SetItem(cfg && cfg->IsHat() ? cfg->eHat : E::HAT_OF_ZOMBIE::NO_HAT);
      _tempZombie->ITEM_SYSTEM->SetItem(cfg && cfg->IsWeapon() ? cfg->eWeapon : E::WEAPON_OF_ZOMBIE::NO_WEAPON);
      _tempZombie->ITEM_SYSTEM->SetItem(cfg && cfg->IsShield() ? cfg->eShield : E::SHIELD_OF_ZOMBIE::NO_SHIELD);
      _tempZombie->NewHealth();
      ++iCountZombie;
      // Both numbers span the whole level, not the wave: 30 of 120 zombies spawned gives 0.25.
      if (game->m_ZombieWaveBar.m_Sldier)
        game->m_ZombieWaveBar.UpdateBar(static_cast<float>(iCountZombie) / static_cast<float>(iTotalZombie));
      _tempZombie->gameObject()->SetActive(true);
      co_await _wait;
    }
  }
}

void TheLevel::OnTriggerEnter2D(Collider2D* other) {
  if (!other) return;
  if (Zombie* z = other->gameObject()->GetComponent<Zombie>()) z->SetStatus(TheEnumManager::ZOMBIE_STATUS::attack);
}

void TheLevel::OnDisable() { ReleaseInstance(); }

void TheLevel::OnDestroy() { ReleaseInstance(); }

// ---------------------------------------------------------------- start target

void StartLevel::OnEnable() {
  TheEventManager::OnBulletCompleted.Subscribe<&StartLevel::BeginLevel>(this);
  TheEventManager::OnSupportCompleted.Subscribe<&StartLevel::TheEventManager_OnSupportCompleted>(this);
}

void StartLevel::OnDisable() {
  TheEventManager::OnBulletCompleted.Unsubscribe<&StartLevel::BeginLevel>(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&StartLevel::TheEventManager_OnSupportCompleted>(this);
}

// One hit within 2 units starts the battle, however many hit points remain; iHp only drives the
// bar.
void StartLevel::BeginLevel(TheEnumManager::WEAPON, Vector2 _pos, float, int _dam) {
  Vector3 p = transform()->GetPosition();
  _dis = Vector2::Distance({p.x, p.y}, _pos);
  if (_dis > 2) return;
  iHp -= _dam;
  ShowHpBar();
  LoadWave();
}

void StartLevel::TheEventManager_OnSupportCompleted(TheEnumManager::SUPPORT _support, Vector2 _pos) {
  Vector3 p = transform()->GetPosition();
  switch (_support) {
    case TheEnumManager::SUPPORT::grenade:
      _dis = Vector2::Distance({p.x, p.y}, _pos);
      if (_dis <= 4) LoadWave();
      break;
    case TheEnumManager::SUPPORT::big_bomb: LoadWave(); break;
    default: break;
  }
}

void StartLevel::ShowHpBar() {
  // 20 is the starting iHp, so 15 left gives a bar 0.75 wide.
  vHpScale.x = static_cast<float>(iHp) / 20.0f;
  if (_tranOfHpBar) _tranOfHpBar->localScale = vHpScale;
}

void StartLevel::LoadWave() {
  if (!gameObject()->activeInHierarchy()) return;  // one start per battle
  if (TheLevel::Instance) TheLevel::Instance->LoadWave();
  TheSoundManager::PlaySound(TheSoundManager::SOUND::sfx_explosion_grenade);
  SpawnPooled(TheEnumManager::POOLING_OBJECT::main_exploison, transform()->GetPosition());
  // Makes the activeInHierarchy check above fail for later hits.
  gameObject()->SetActive(false);
}
