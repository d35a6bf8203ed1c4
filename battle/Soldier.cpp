/*
 * Connects the soldier and his weapon slot buttons through events. The soldier sets up his guns
 * and defense in Start, plays the animation he is told to, and answers an empty gun by choosing
 * the first equipped one. A slot button binds itself to one equipped gun, asks the soldier's
 * weapon manager to switch when pressed, and updates its ammo text and size from the shot and
 * weapon-change events.
 */
#include "battle/Soldier.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "battle/HandOfWeapon.h"
#include "battle/TheSpriteManager.h"
#include "core/TheEventManager.h"
#include "progress/GunData.h"
#include "progress/RewardData.h"
#include "progress/TheWeaponManager.h"

using SOLDIER_STATUS = TheEnumManager::SOLDIER_STATUS;

void Soldier::Awake() {
  TakeInstanceIfFree();
  // Victory gems follow what is left of the defense line.
  RewardData::FactorDefenseHook = [] { return Instance ? Instance->DEFENSE_MANAGER.GetFactorDefense() : 1.0f; };
  if (!_tranOfSoldier) _tranOfSoldier = transform();
  if (!_tranOfBody) _tranOfBody = transform();
  if (!m_SkeAnim) m_SkeAnim = GetComponent<SkeletonAnimation>();
}

// The hook set in Awake stays behind; while Instance is null it yields 1.0.
void Soldier::OnDestroy() { ReleaseInstance(); }

void Soldier::Start() {
  // Gives Init an empty list to read when there is no weapon manager.
  static const std::vector<GunData*> kNone;
  const auto& equipped = TheWeaponManager::Instance ? TheWeaponManager::Instance->LIST_EQUIPED_WEAPON : kNone;
  WEAPON_MANAGER.Init(equipped, this);
  DEFENSE_MANAGER.Init();
  if (objHandToThrow) objHandToThrow->SetActive(false);
  TheEventManager::OnWeaponNoBullet.Subscribe<&Soldier::HandleNoBullet>(this);
  TheEventManager::OnZombieAttack.Subscribe<&Soldier::HandleZombieAttack>(this);
  subscribed_ = true;
  PlayAnimator(SOLDIER_STATUS::idie);
}

void Soldier::OnDisable() {
  // Start does the subscribing, so a soldier disabled before Start has nothing to undo.
  if (!subscribed_) return;
  TheEventManager::OnWeaponNoBullet.Unsubscribe<&Soldier::HandleNoBullet>(this);
  TheEventManager::OnZombieAttack.Unsubscribe<&Soldier::HandleZombieAttack>(this);
  subscribed_ = false;
}

void Soldier::Update() {
  if (IsMoving) PlayAnimator(SOLDIER_STATUS::walk);
}

void Soldier::PlayAnimator(SOLDIER_STATUS status) {
  switch (status) {
    case SOLDIER_STATUS::walk:
      if (m_Animator) m_Animator->SetInteger("AnimationState", MOVE);
      if (m_SkeAnim) m_SkeAnim->SetAnimation(0, skelAnim_move, false);
      break;
    case SOLDIER_STATUS::shooting:
      if (m_Animator) {
        // Starts the shake from its beginning, so a shot fired during the last shake is still
        // seen.
        m_Animator->Play(aniShake, -1, 0);
        m_Animator->SetInteger("AnimationState", SHAKE);
      }
      if (m_SkeAnim) m_SkeAnim->SetAnimation(0, skelAnim_Shake, false);
      break;
    case SOLDIER_STATUS::idie:
      if (m_Animator) m_Animator->SetInteger("AnimationState", IDIE);
      if (m_SkeAnim) m_SkeAnim->SetAnimation(0, skelAnim_idel, false);
      break;
  }
}

void Soldier::SetPosForHandGun(SceneObject* hand) {
  // Parent first: the offset set next is measured from the body.
  hand->transform.SetParent(_tranOfBody, false);
  hand->transform.localPosition = {-0.847f, 1.696f, 0};
}

Vector2 Soldier::GetCurrentPos() const {
  Vector3 p = _tranOfSoldier->GetPosition();
  return {p.x, p.y};
}

void Soldier::HandleNoBullet(GunData*) {
  // front() on an empty list is undefined, hence the test.
  if (!TheWeaponManager::Instance || TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.empty()) return;
  WEAPON_MANAGER.ChooseWeapon(TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.front()->DATA().eWeapon);
}

void Soldier::PlayerAnimationThrow(TheEnumManager::SUPPORT support) {
  if (sprSpriteOfItemsSupport && TheSpriteManager::Instance)
    sprSpriteOfItemsSupport->sprite = TheSpriteManager::Instance->GetSpriteOfSupport(support);
  StartRoutine(IeThrow());
}

Routine Soldier::IeThrow() {
  TheSoundManager::PlaySound(TheSoundManager::SOUND::sfx_throw);
  if (objHandToThrow) objHandToThrow->SetActive(true);
  HandOfWeapon* hand = WEAPON_MANAGER.CURRENT_WEAPON;
  // While inactive the hand gets no Update, so a held touch cannot fire the gun during the throw.
  if (hand) hand->gameObject()->SetActive(false);
  co_await WaitForSeconds(0.2f);
  if (objHandToThrow) objHandToThrow->SetActive(false);
  // The gun shown again is the one current now (a gun switch may have happened meanwhile).
  if (HandOfWeapon* now = WEAPON_MANAGER.CURRENT_WEAPON) now->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- slot buttons

void ButtonChooseWeapon::Awake() {
  m_tranform = transform();
  if (!buChoose) buChoose = GetComponent<Button>();
  RegisterInvoke("Choose", [this] { Choose(); });
}

void ButtonChooseWeapon::Start() {
  const auto* wm = TheWeaponManager::Instance;
  int equipped = wm ? static_cast<int>(wm->LIST_EQUIPED_WEAPON.size()) : 0;
  // With 2 guns equipped, slots 0 and 1 stay and slot 2 hides. Without a manager the count is 0,
  // so this return also guards the use of wm below.
  if (iIndexOfWeapon >= equipped) {
    gameObject()->SetActive(false);
    return;
  }
  GUN_DATA = wm->LIST_EQUIPED_WEAPON[static_cast<size_t>(iIndexOfWeapon)];
  if (buChoose) buChoose->AddListener([this] { Choose(); });
  // The child order in the scene matters: 0 is the icon, 1 the ammo text.
  if (transform()->ChildCount() > 1) txtAmmo = transform()->GetChild(1)->gameObject()->GetComponent<Text>();
  if (transform()->ChildCount() > 0) imaIcon = transform()->GetChild(0)->gameObject()->GetComponent<Image>();
  ShowAmmo();
  if (imaIcon) imaIcon->sprite = GUN_DATA->sprIcon;
  // The battle opens with the first slot's gun, chosen under the name registered in Awake.
  if (iIndexOfWeapon == 0) Invoke("Choose", 0.2f);
}

void ButtonChooseWeapon::ShowAmmo() {
  if (!txtAmmo || !GUN_DATA) return;
  // A default gun shows no number; BeginShot never takes from its total.
  txtAmmo->text = GUN_DATA->DATA().bIsDefaultGun ? std::string() : std::to_string(GUN_DATA->DATA().iCurrentAmmo);
}

void ButtonChooseWeapon::Choose() {
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  if (Soldier::Instance && GUN_DATA) Soldier::Instance->WEAPON_MANAGER.ChooseWeapon(GUN_DATA->DATA().eWeapon);
}

void ButtonChooseWeapon::HandleWeaponShot(GunData* gun) {
  // Guns are compared by address, so the other slots keep their text.
  if (gun == GUN_DATA) ShowAmmo();
}

void ButtonChooseWeapon::HandleChangedWeapon(GunData* gun) {
  // The chosen slot stands at full size, the rest at 0.9.
  float s = gun == GUN_DATA ? 1.0f : 0.9f;
  transform()->localScale = {s, s, 1};
}

void ButtonChooseWeapon::OnEnable() {
  TheEventManager::OnWeaponShot.Subscribe<&ButtonChooseWeapon::HandleWeaponShot>(this);
  TheEventManager::OnChangedWeapon.Subscribe<&ButtonChooseWeapon::HandleChangedWeapon>(this);
}

// Also reached when Start hides a surplus slot, which then stops hearing the events.
void ButtonChooseWeapon::OnDisable() {
  TheEventManager::OnWeaponShot.Unsubscribe<&ButtonChooseWeapon::HandleWeaponShot>(this);
  TheEventManager::OnChangedWeapon.Unsubscribe<&ButtonChooseWeapon::HandleChangedWeapon>(this);
}
