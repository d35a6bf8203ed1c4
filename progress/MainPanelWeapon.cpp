// The gun tab of the armory: the list of guns and the detail panel of the one shown.
#include <cmath>
#include <string>

#include "audio/TheSoundManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"
#include "progress/Amounts.h"
#include "progress/PlayerRecord.h"
#include "progress/TheWeaponManager.h"
#include "progress/TrackWeapon.h"
#include "engine/Language.h"

using SOUND = TheSoundManager::SOUND;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using Panel = MainCode_Weapon::MainPanelWeapon;

namespace {
// Bar lengths: a full damage bar is 420 points a shot; a full fire-rate bar is 20
// shots a second, about the fastest gun of the catalog.
constexpr float kDamageForFullBar = 420.0f;
constexpr float kShotsPerSecondForFullBar = 20.0f;
}  // namespace

void Panel::Init() {
  if (TheWeaponManager* wm = TheWeaponManager::Instance)
    armory::FillList(wm->LIST_WEAPON, objPrefab, GROUP_CONTAIN, LIST_TRACK,
                     [](const GunData& g) { return EnumName(g.DATA().eWeapon); });
  // Needs the filled list. Showing the first entry also binds the panel's buttons.
  if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
  if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(1);
  // Asked after the list is filled, because filling it on a first visit can start the tutorial.
  if (armory::WeaponTutorialRunning()) UnlockScrollRect(false);
}

void Panel::UnlockScrollRect(bool unlock) {
  if (m_ScrollRect) m_ScrollRect->vertical = unlock;
}

void Panel::ShowTrack(TrackWeapon* track) {
  armory::Highlight(LIST_TRACK, track);
  // Set before the early return, so a null track clears the selection and the upgrade and ammo
  // handlers do nothing.
  CURRENT_TRACK = track;
  armory::Rebind(buUpgrade, [this] { Upgrade(); });
  armory::Rebind(buBuyAmmo, [this] { BuyAmmo(); });
  if (!track || !track->GUN_DATA) return;
  // This listener captures the entry itself, so it is bound after the null check and acts on the
  // gun shown at that time. The entry must outlive the binding.
  armory::Rebind(buUnlockNow, [track] { track->UnlockNow(); });

  GunData* gun = track->GUN_DATA;
  const GunData::WeData& d = gun->DATA();
  armory::SetText(txtWeaponName, gun->strNAME);
  armory::SetText(txtAmmo, d.bIsDefaultGun ? std::string() : std::to_string(d.iCurrentAmmo));
  const bool unlocked = gun->bUNLOCKED();
  // A locked gun offers just the unlock button; an unlocked one offers upgrade and ammo instead.
  armory::Show(buUnlockNow, !unlocked);
  armory::Show(buUpgrade, unlocked);
  armory::Show(buBuyAmmo, unlocked);
  armory::SetText(txtUnlocked, armory::UnlockState(unlocked, gun->bIsOnlyCoinUnlock, gun->iLevelToUnlock));
  if (imaWeaponIcon) imaWeaponIcon->sprite = unlocked ? gun->sprIcon : gun->sprIcon_gray;

  // At the top level there is no next damage value to look up, so the preview bar is set to zero.
  const bool top = d.eLevel == ITEM_LEVEL::level_7;
  // A gun doing 105 damage fills a quarter of the bar.
  armory::SetFill(imaBarOfDamage, static_cast<float>(gun->GetDamage(d.eLevel)) / kDamageForFullBar);
  armory::SetFill(
      imaBarOfDamage_NextLevel,
      top ? 0.0f
          : static_cast<float>(gun->GetDamage(static_cast<ITEM_LEVEL>(ToInt(d.eLevel) + 1))) / kDamageForFullBar);
  // The time per shot is inverted into a rate, with zero or less giving an empty bar instead of a
  // division by zero. A time of 0.1 means 10 shots a second, which is half a bar.
  const float shotsPerSecond = gun->fTimeloadOrBullet > 0 ? 1.0f / gun->fTimeloadOrBullet : 0.0f;
  armory::SetFill(imaBarOfFireRate, shotsPerSecond / kShotsPerSecondForFullBar);
  if (imaLevelOfWeapon && MainCode_Weapon::Instance)
    imaLevelOfWeapon->sprite = MainCode_Weapon::Instance->StarSprite(d.eLevel);

  armory::SetText(txtPriceToUpgrade, std::to_string(gun->GetPriceToUpgrade(d.eLevel)));
  armory::SetText(txtPriceToBuyAmmo, std::to_string(gun->iPriceToBuyAmmo));
  armory::SetText(txtPriceToUnlock, std::to_string(gun->iPriceToUnlock));
  StateOfButtons();
}

void Panel::StateOfButtons() {
  GunData* gun = CURRENT_TRACK ? CURRENT_TRACK->GUN_DATA : nullptr;
  // ShowTrack() has already hidden both buttons of a locked gun, so their state does not matter.
  if (!gun || !gun->bUNLOCKED()) return;
  const GunData::WeData& d = gun->DATA();
  const bool top = d.eLevel == ITEM_LEVEL::level_7;
  armory::SetButtonState(buUpgrade, top ? Translatable("最高等级") : Translatable("升级"), !top);
  // Less-than also switches the button off when the gun holds more than its maximum.
  const bool roomForAmmo = d.iCurrentAmmo < gun->iMaxAmmo;
  armory::SetButtonState(buBuyAmmo, roomForAmmo ? Translatable("购买弹药") : Translatable("满级"), roomForAmmo);
}

void Panel::Upgrade() {
  if (!armory::InputAllowed()) return;
  GunData* gun = CURRENT_TRACK ? CURRENT_TRACK->GUN_DATA : nullptr;
  if (!gun) return;
  GunData::WeData& d = gun->DATA();
  if (!gun->bUNLOCKED() || d.eLevel == ITEM_LEVEL::level_7) {
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    return;
  }
  // Payment comes before the level changes, at the price of the current level; without it nothing
  // is altered.
  if (!armory::PayGems(gun->GetPriceToUpgrade(d.eLevel))) return;
  d.eLevel = static_cast<ITEM_LEVEL>(ToInt(d.eLevel) + 1);
  // Refreshes the damage bars, stars and price, which all depend on the level just raised.
  ShowTrack(CURRENT_TRACK);
  TheSoundManager::PlaySound(SOUND::ui_upgrade);
  StateOfButtons();
}

void Panel::BuyAmmo() {
  if (!armory::InputAllowed()) return;
  GunData* gun = CURRENT_TRACK ? CURRENT_TRACK->GUN_DATA : nullptr;
  if (!gun) return;
  GunData::WeData& d = gun->DATA();
  // Catches a gun filled exactly to its maximum. A count above the maximum passes here and is
  // turned away by the last branch below.
  if (!gun->bUNLOCKED() || d.iCurrentAmmo == gun->iMaxAmmo || d.bIsDefaultGun) {
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    return;
  }
  const int missing = SubClamped(gun->iMaxAmmo, d.iCurrentAmmo);
  bool sells = true;
  int rounds = 0, price = 0;
  // A full pack is sold when it fits: with a maximum of 100, a pack of 40 and 30 held, 70 are
  // missing, so 40 rounds go at the full price.
  if (missing >= gun->iAmmoToBuy) {
    rounds = gun->iAmmoToBuy;
    price = gun->iPriceToBuyAmmo;
  } else if (missing > 0) {
    // The last pack is partial and priced by the round, rounded up.
    rounds = missing;
    // The pack size is at least 2 here, as it exceeds a positive missing count, so the division
    // cannot hit zero. With 40 rounds for 50 gems and 10 missing, a round costs 1.25 and the total
    // of 12.5 becomes 13.
    const float perRound = static_cast<float>(gun->iPriceToBuyAmmo) / static_cast<float>(gun->iAmmoToBuy);
    price = static_cast<int>(std::ceil(perRound * static_cast<float>(missing)));
  } else {
    sells = false;  // already holds more than the most he may buy up to
  }
  // The sells test comes first, so no gems are taken when there is nothing to sell.
  if (sells && armory::PayGems(price)) {
    d.iCurrentAmmo = AddClamped(d.iCurrentAmmo, rounds);
    armory::SetText(txtAmmo, std::to_string(d.iCurrentAmmo));
    TheSoundManager::PlaySound(SOUND::ui_purchase);
  }
  // An equipped gun shows its ammo in its slot too, so that text is brought up to date. The
  // default gun has already returned above, which keeps its slot text blank.
  if (MainCode_Weapon::Instance)
    if (auto* slot = MainCode_Weapon::Instance->m_mainEquitpedWeapon.GetSubWeapon(gun))
      armory::SetText(slot->txtAmmo, std::to_string(d.iCurrentAmmo));
  // The purchase may have filled the gun up, which switches the ammo button off.
  StateOfButtons();
}
