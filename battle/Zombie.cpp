/*
 * Runs a zombie from spawn to death. Init resets a reused zombie and starts it walking, Update
 * moves it while its status is moving, and SetStatus switches between walking, attacking and
 * dying. Bullets and supports act through routines that change shared fields such as fSpeedMove,
 * bMoveBack and IsFreezing for a while and then restore them. Since death or disabling can stop a
 * routine halfway, Init, SetStatus and OnDisable also clean up what it would have restored. Awake
 * must come first, as it sets the pointers the rest uses.
 */
#include "battle/Zombie.h"

#include <algorithm>

#include "audio/TheSoundManager.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/ZombieField.h"
#include "core/TheEventManager.h"
#include "core/TheObjectPoolingManager.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"
#include "progress/ZombieData.h"

using POOL = TheEnumManager::POOLING_OBJECT;

// Without DATA a zombie counts as neither boss nor flier.
bool Zombie::IsBoss() const { return DATA && DATA->bIsBoss; }
bool Zombie::IsFlying() const { return DATA && DATA->bIsFlying; }

void Zombie::Awake() {
  _gameobject = gameObject();
  _tranOfThis = transform();
  items_ = ItemsSystem(this);
  ITEM_SYSTEM = &items_;
  health_ = ZombieHealth();
  HEALTH = &health_;
  // The order matters: the freeze anchor falls back to the centre, which by then has its own
  // fallback.
  if (!_tranOfCenter) _tranOfCenter = transform();
  if (!_tranOfFreeze) _tranOfFreeze = _tranOfCenter;
  // The name given here must match the one used by InvokeRepeating and CancelInvoke in SetStatus.
  RegisterInvoke("Attack", [this] { Attack(); });
}

void Zombie::NewHealth() {
  // The record is replaced in place, so a HEALTH pointer taken earlier now reads the new values.
  health_ = ZombieHealth(this);
  HEALTH = &health_;
}

void Zombie::Init(Vector2 _startingPos, bool _specialStatus) {
  if (Random::Range(0, 100) < 50) TheSoundManager::ZombieGruzz();
  TheEventManager::ZombieEvent_Born(this);
  ALIVE = true;
  SPECIAL_STATUS = _specialStatus;
  bMoveBack = false;
  IsFreezing = false;
  // Spreads the pace of a crowd: a base speed of 2 gives something between 1 and 3.
  fSpeedMove = DATA->GetSpeed() * Random::Range(0.5f, 1.5f);
  fReloadAttackTime = DATA->fReloadAttackTime;
  // z repeats y here and in Move; keep the two in step.
  _tranOfThis->SetPosition({_startingPos.x, _startingPos.y, _startingPos.y});
  vCurrentPos = _startingPos;
  _tranOfThis->localScale = Vector3::One();
  if (m_animator) m_animator->speed = 1;
  vTargetPos = {-20, _startingPos.y};
  if (SPECIAL_STATUS && !DATA->bIsBoss) {
    _tranOfThis->localScale = {1.5f, 1.5f, 1.5f};
    if (m_animator) m_animator->speed = 2.5f;
    // Replaces the random pace above: with a base speed of 0.5 a special walker gets 2 and a
    // special flier 1.25.
    fSpeedMove = DATA->GetSpeed() * (DATA->bIsFlying ? 2.5f : 4.0f);
  }
  // The kind's own hook runs after the common values are set, so it can override them, and before
  // the first status plays.
  Init();
  SetStatus(ZOMBIE_STATUS::moving);
  ZombieField::Moved(this);  // if it is on the field: its new place and size
}

namespace {
// The zombie itself may still wait in its pool (inactive); parts switched off are
// not drawn.
void HighestPoint(const Transform* t, const Transform* root, float& top) {
  if (t != root && !t->gameObject()->activeSelf()) return;
  if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>(); r && r->sprite) {
    const Vector2 b = r->Bounds();
    // Both upper corners are tested, because on a tilted part either may be the higher. With
    // pivotX 0.5 the factors are -0.5 and 0.5; with pivotY 0 the top lies the full height above
    // the pivot.
    for (float fx : {-r->sprite->pivotX, 1 - r->sprite->pivotX}) {
      const Vector3 w = t->TransformPoint({fx * b.x, (1 - r->sprite->pivotY) * b.y, 0});
      // Going back into the root's space takes out the root's own scale, so a special zombie
      // enlarged to 1.5 measures the same as a plain one.
      top = std::max(top, root->InverseTransformPoint(w).y);
    }
  }
  for (const Transform* c : t->children()) HighestPoint(c, root, top);
}
}  // namespace

float Zombie::TopOfLook() {
  // A negative value means not measured yet. Starting from 0 keeps the result from falling below
  // the feet and marks a zombie without sprites as measured too.
  if (topOfLook_ < 0) {
    topOfLook_ = 0;
    HighestPoint(transform(), transform(), topOfLook_);
  }
  return topOfLook_;
}

void Zombie::Update() {
  if (ALIVE && eStatus == ZOMBIE_STATUS::moving) Move();
}

void Zombie::Move() {
  Vector3 p = _tranOfThis->GetPosition();
  vCurrentPos = {p.x, p.y};
  float dt = Time::deltaTime();
  // Knock-back runs at triple speed: at fSpeedMove 1 the 0.1 s of IeMoveBack cover about 0.3
  // units. A frozen zombie has speed 0 and stays put either way.
  Vector2 next = bMoveBack ? Vector2::MoveTowards(vCurrentPos, -vTargetPos, 3 * fSpeedMove * dt)
                           : Vector2::MoveTowards(vCurrentPos, vTargetPos, fSpeedMove * dt);
  _tranOfThis->SetPosition({next.x, next.y, next.y});
}

void Zombie::SetStatus(ZOMBIE_STATUS s) {
  // A dead zombie ignores status changes, so the death steps run once per life, until Init sets
  // ALIVE again.
  if (!ALIVE) return;
  eStatus = s;
  switch (s) {
    case ZOMBIE_STATUS::attack:
      // Drops a timer already running, so setting attack twice does not double the rate. The first
      // blow comes after one full reload time.
      CancelInvoke("Attack");
      InvokeRepeating("Attack", DATA->fReloadAttackTime, DATA->fReloadAttackTime);
      AnimatorPlay(s);
      break;
    case ZOMBIE_STATUS::die: {
      ALIVE = false;
      // Must stay ahead of StartRoutine(IeBossDie()), or the boss's own ending would be stopped
      // with the rest. Routines ended here never reach their cleanup, hence RemoveObjFreeze below;
      // a burning flame is taken off in OnDisable.
      StopAllRoutines();
      CancelInvoke();
      AnimatorPlay(s);
      Vector3 pos = _tranOfThis->GetPosition();
      if (!IsFlying()) SpawnPooled(POOL::blood_of_zombie, pos);
      SpawnPooled(POOL::zombie_blood_exploison, _tranOfCenter->GetPosition());
      TheSoundManager::ZombieExplosion();
      RemoveObjFreeze();
      if (IsBoss()) {
        if (m_animator) m_animator->speed = 0;
        if (TheObjectPoolingManager::Instance)
          Instantiate(TheObjectPoolingManager::Instance->prefabBigBlood, _tranOfCenter->GetPosition());
        // A boss stays in view for 3 seconds and reports its death only then, so the wave count
        // waits for it.
        StartRoutine(IeBossDie());
      } else {
        // Announced before the zombie is parked at (100, 100), while its transform still holds the
        // place of death.
        TheEventManager::ZombieEvent_Die(this);
        _tranOfThis->SetPosition({100, 100, 0});
        _gameobject->SetActive(false);
      }
      break;
    }
    case ZOMBIE_STATUS::moving: AnimatorPlay(s); break;
  }
}

Routine Zombie::IeBossDie() {
  co_await WaitForSeconds(3.0f);
  if (TheObjectPoolingManager::Instance) {
    Instantiate(TheObjectPoolingManager::Instance->prefabExplosionBoss, _tranOfCenter->GetPosition());
    Instantiate(TheObjectPoolingManager::Instance->prefabBloodBoss, {vCurrentPos.x, vCurrentPos.y, 0});
  }
  TheSoundManager::PlaySound(TheSoundManager::SOUND::sfx_zombie_gruzz_boss);
  TheEventManager::ZombieEvent_Die(this);
  _gameobject->SetActive(false);
}

void Zombie::Attack() {
  MainCode_Gameplay* g = MainCode_Gameplay::Instance;
  // The timer keeps ticking while frozen or paused; such blows are skipped, not saved up.
  if (!g || g->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing || IsFreezing) return;
  if (!IsFlying()) TheSoundManager::ZombieAttack();
  TheEventManager::ZombieEvent_OnZombieAttack(HEALTH->fDamage);
}

void Zombie::HitBullet(TheEnumManager::WEAPON eWeapon, Vector2 _posOfBullet, float _range, int _damage) {
  if (!ALIVE) return;
  Vector3 c = _tranOfCenter->GetPosition();
  _disFromBullet = Vector2::Distance({c.x, c.y}, _posOfBullet);
  // With a range of 2, a boss is hit from up to 3 units away.
  _disToGetDamage = IsBoss() ? 1.5f * _range : _range;
  if (_disFromBullet > _disToGetDamage) return;
  if (eWeapon == TheEnumManager::WEAPON::firegun) {
    StartRoutine(IeHitFire(_damage));
  } else {
    // Started before the damage: if the blow kills, StopAllRoutines in SetStatus ends this routine
    // too, and Init later clears bMoveBack.
    StartRoutine(IeMoveBack());
    HEALTH->ReduceHp(static_cast<float>(_damage));
  }
}

Routine Zombie::IeMoveBack() {
  if (eStatus != ZOMBIE_STATUS::moving) co_return;
  bMoveBack = true;
  co_await _waitmoveback;
  bMoveBack = false;
}

Routine Zombie::IeHitFire(int _damage) {
  // One burn at a time; another flame hit during it adds nothing.
  if (_hitFire) co_return;
  _hitFire = true;
  _fire = TakePooled(POOL::fire_of_enemies);
  if (_fire) {
    Vector3 s = SPECIAL_STATUS ? vScaleOfFire * 1.3f : vScaleOfFire;
    _fire->transform.SetParent(_tranOfCenter, false);
    _fire->transform.localPosition = {0, 0, 0};
    _fire->transform.localScale = s;
    _fire->SetActive(true);
  }
  for (int i = 0; i < 15; ++i) {
    // Integer division drops the remainder: damage 100 gives 15 ticks of 6, so 90 in all over 3.75
    // s.
    HEALTH->ReduceHp(static_cast<float>(_damage / 15));
    co_await _delay;
  }
  RemoveFire();
}

void Zombie::RemoveFire() {
  if (_fire) {
    // Detached first, so the pooled flame does not stay a child of this zombie. Calling this with
    // no flame is harmless, which lets both the routine and OnDisable use it.
    _fire->transform.SetParent(nullptr);
    _fire->transform.SetPosition({100, 100, 0});
    _fire->SetActive(false);
    _fire = nullptr;
  }
  _hitFire = false;
}

void Zombie::EffectFromSupport(TheEnumManager::SUPPORT kind, Vector2 _pos) {
  if (!TheWeaponManager::Instance) return;
  _supportdata = TheWeaponManager::Instance->GetSupport(kind);
  if (!_supportdata) return;
  // Measured from the feet, with no extra reach for bosses, unlike HitBullet.
  _disFromSupportPos = Vector2::Distance(vCurrentPos, _pos);
  _disOfSupport = _supportdata->GetRange();
  if (_disFromSupportPos > _disOfSupport) return;
  switch (kind) {
    case TheEnumManager::SUPPORT::grenade:
    case TheEnumManager::SUPPORT::big_bomb: HEALTH->ReduceHp(static_cast<float>(_supportdata->GetDamage())); break;
    case TheEnumManager::SUPPORT::freeze: StartRoutine(IeGetFreeze(_supportdata->GetTime())); break;
    case TheEnumManager::SUPPORT::poison:
      StartRoutine(IeGetPoison(_supportdata->GetTime(), _supportdata->GetDamage()));
      break;
  }
}

Routine Zombie::IeGetFreeze(float _time) {
  // Speed 0 marks a zombie already frozen. A second freeze would remember 0 as the speed to
  // restore and leave it stuck.
  if (fSpeedMove == 0) co_return;
  IsFreezing = true;
  _effectFreeze = TakePooled(POOL::effect_freeze);
  if (_effectFreeze) {
    Vector3 s = SPECIAL_STATUS ? vScaleOfFree * 1.3f : vScaleOfFree;
    _effectFreeze->transform.SetParent(_tranOfFreeze, false);
    _effectFreeze->transform.localPosition = {0, 0, 0};
    _effectFreeze->transform.localScale = s;
    _effectFreeze->SetActive(true);
  }
  float remembered = fSpeedMove;
  fSpeedMove = 0;
  if (m_animator) m_animator->speed = 0;
  co_await WaitForSeconds(_time);
  RemoveObjFreeze();
  fSpeedMove = remembered;
  if (m_animator) m_animator->speed = 1;
}

void Zombie::RemoveObjFreeze() {
  if (_effectFreeze) {
    _effectFreeze->transform.SetParent(nullptr);
    _effectFreeze->transform.SetPosition({100, 100, 0});
    _effectFreeze->SetActive(false);
    _effectFreeze = nullptr;
  }
  IsFreezing = false;
}

Routine Zombie::IeGetPoison(float _time, int _basedamage) {
  float tick = HEALTH->iOriginalHp * 0.01f + static_cast<float>(_basedamage);
  // _time sets the number of ticks, 0.8 s apart: 2.5 gives 3 ticks. With 200 original health and
  // base damage 3 each tick takes 5, so 15 in all.
  for (int i = 0; static_cast<float>(i) < _time; ++i) {
    co_await _wait;
    HEALTH->ReduceHp(tick);
  }
}

void Zombie::ShowHpBar(float f) {
  if (IsBoss()) {
    if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->m_BossHpBar.ShowBar(f);
    return;
  }
  if (!_tranOfHpBar) return;
  vHpScale.x = f;
  _tranOfHpBar->localScale = vHpScale;
}

void Zombie::SetBossActive(SceneObject* obj, bool active, float delay) {
  // A handle is passed instead of the pointer, because the object may be destroyed during the
  // delay; the lookup then yields null and nothing happens.
  if (obj) StartRoutine(IeSetActive(obj->handle(), active, delay));
}

Routine Zombie::IeSetActive(ObjectHandle obj, bool active, float delay) {
  co_await WaitForSeconds(delay);
  if (SceneObject* o = world().Get(obj)) o->SetActive(active);
}

void Zombie::OnEnable() {
  ZombieField::Enter(this);  // landings reach it through the field
  TheEventManager::OnSupportCompleted.Subscribe<&Zombie::EffectFromSupport>(this);
}

void Zombie::OnDisable() {
  ZombieField::Leave(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&Zombie::EffectFromSupport>(this);
  CancelInvoke();
  // Routines stop first, then what they left attached is removed, so the zombie returns to its
  // pool without flame or ice.
  StopAllRoutines();
  RemoveFire();
  RemoveObjFreeze();
}

void NormalZombie::AnimatorPlay(ZOMBIE_STATUS s) {
  if (!m_animator) return;
  switch (s) {
    case ZOMBIE_STATUS::attack:
      if (!aniAttack.empty()) m_animator->Play(aniAttack);
      break;
    case ZOMBIE_STATUS::die:
      if (!aniDie.empty()) m_animator->Play(aniDie);
      break;
    case ZOMBIE_STATUS::moving:
      // A random starting phase keeps a crowd from stepping in unison.
      if (!aniMove.empty()) m_animator->Play(aniMove, -1, Random::Range(0.0f, 1.0f));
      break;
  }
}
