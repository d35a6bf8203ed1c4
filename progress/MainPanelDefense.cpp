// The defense tab of the armory: the list of defense lines and the detail panel.
#include <string>

#include "audio/TheSoundManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"
#include "progress/TheWeaponManager.h"
#include "progress/TrackDefense.h"
#include "engine/Language.h"

using SOUND = TheSoundManager::SOUND;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using Panel = MainCode_Weapon::MainPanelDefense;

namespace {
// A full bar is 400 hit points.
constexpr float kDefenseForFullBar = 400.0f;

// Gives null both for no selection and for an entry without data, so callers need one check.
DefenseData* Shown(const TrackDefense* track) { return track ? track->DEFENSE_DATA : nullptr; }
}  // namespace

void Panel::Init() {
  if (TheWeaponManager* wm = TheWeaponManager::Instance)
    armory::FillList(wm->LIST_DEFENSE, objPrefab, GROUP_CONTAIN, LIST_TRACK,
                     [](const DefenseData& d) { return EnumName(d.DATA().eDefense); });
  // The list must be filled first; its first entry becomes the initial selection.
  if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
}

void Panel::ShowTrack(TrackDefense* track) {
  // Binding comes before the null checks because the handlers read CURRENT_TRACK when pressed, not
  // now.
  armory::Rebind(buUpgrade, [this] { Upgrade(); });
  armory::Rebind(buFix, [this] { Fix(); });
  armory::Rebind(buUnlockNow, [this] { UnlockNow(); });
  if (!track) return;
  armory::Highlight(LIST_TRACK, track);
  // Set before the data check, since StateOfButtons() and the button handlers work from it.
  CURRENT_TRACK = track;
  DefenseData* defense = track->DEFENSE_DATA;
  if (!defense) return;

  const DefenseData::DeData& d = defense->DATA();
  armory::SetText(txtUnlockState,
                  armory::UnlockState(defense->bUNLOCKED(), defense->bIsOnlyCoinUnlock, defense->iLevelToUnlock));
  armory::SetText(txtWeaponName, defense->strName);
  if (imaWeaponIcon) imaWeaponIcon->sprite = defense->sprIcon;

  // The top level has no successor, so the next-level bar is emptied instead of asking for the
  // value of a level past the last.
  const bool top = d.eLevel == ITEM_LEVEL::level_7;
  // A line with 100 hit points fills 0.25 of the bar, and one with 400 fills it completely.
  armory::SetFill(imaBarOfDefense, static_cast<float>(defense->GetDefense(d.eLevel)) / kDefenseForFullBar);
  armory::SetFill(
      imaBarOfDefenseNextLevel,
      top ? 0.0f
          : static_cast<float>(defense->GetDefense(static_cast<ITEM_LEVEL>(ToInt(d.eLevel) + 1))) / kDefenseForFullBar);
  if (imaLevelOfDefense && MainCode_Weapon::Instance)
    imaLevelOfDefense->sprite = MainCode_Weapon::Instance->StarSprite(d.eLevel);
  armory::SetText(txtPriceToUpgrade, std::to_string(defense->GetPriceToUpgrade(d.eLevel)));
  armory::SetText(txtPriteToUnlock, std::to_string(defense->iPriteToUnlock));
  StateOfButtons();
}

void Panel::StateOfButtons() {
  DefenseData* defense = Shown(CURRENT_TRACK);
  if (!defense) return;
  const bool unlocked = defense->bUNLOCKED();
  // Exactly one of the two buttons is asked to show: unlock for a locked line, upgrade for an
  // unlocked one.
  armory::Show(buUnlockNow, !unlocked);
  armory::Show(buUpgrade, unlocked);
  const bool top = defense->DATA().eLevel == ITEM_LEVEL::level_7;
  armory::SetButtonState(buUpgrade, top ? Translatable("满级") : Translatable("升级"), !top);
}

void Panel::Upgrade() {
  if (!armory::InputAllowed()) return;
  DefenseData* defense = Shown(CURRENT_TRACK);
  if (!defense) return;
  // A reference into the stored record, so raising the level below changes what will be saved.
  DefenseData::DeData& d = defense->DATA();
  // The level test also protects the increment below from going past the last level.
  if (!defense->bUNLOCKED() || d.eLevel == ITEM_LEVEL::level_7) {
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    return;
  }
  // The price is read at the current level before it rises: going from level_3 to level_4 costs
  // the level_3 entry. A failed payment leaves the level as it was.
  if (armory::PayGems(defense->GetPriceToUpgrade(d.eLevel))) {
    d.eLevel = static_cast<ITEM_LEVEL>(ToInt(d.eLevel) + 1);
    // Redraws the bars, stars and next price from the new level.
    ShowTrack(CURRENT_TRACK);
    TheSoundManager::PlaySound(SOUND::ui_upgrade);
  }
  StateOfButtons();
}

// Repairing has no rule; the button only takes part in the tutorial gate.
void Panel::Fix() {
  if (!armory::InputAllowed()) return;
}

void Panel::UnlockNow() {
  if (!armory::InputAllowed()) return;
  // The unlock rules live in the list entry; the panel just forwards the press to the selected
  // one.
  if (CURRENT_TRACK) CURRENT_TRACK->UnlockNow();
}
