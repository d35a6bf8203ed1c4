// The explosives tab of the armory: supports sold one at a time up to their cap.
#include <string>

#include "audio/TheSoundManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"
#include "progress/TrackSupport.h"

using SOUND = TheSoundManager::SOUND;
using Panel = MainCode_Weapon::MainPanelSupport;

namespace {
// Previews the result of a purchase: 3 held is shown as "3+1".
std::string WithOneMore(int count) { return std::to_string(count) + "+1"; }
SupportData* Shown(const TrackSupport* track) { return track ? track->SUPPORT_DATA : nullptr; }
}  // namespace

void Panel::Init() {
  if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
}

void Panel::ShowTrack(TrackSupport* track) {
  armory::Highlight(LIST_TRACK, track);
  // Stored even when null, which clears the selection and makes Buy() ignore presses.
  CURRENT_TRACK = track;
  armory::Rebind(buUpgrade, [this] { Upgrade(); });
  armory::Rebind(buBuy, [this] { Buy(); });
  SupportData* support = Shown(track);
  if (!support) return;
  armory::SetText(txtName, support->strName);
  // Written as if one more could be bought; StateOfButtons() at the end corrects the text when the
  // cap is reached.
  armory::SetText(txtValue, WithOneMore(support->DATA().iCurrentValue));
  armory::SetText(txtContent, support->strContent);
  armory::SetText(txtPriceToBuy, std::to_string(support->iPrice));
  if (imaMainIcon) imaMainIcon->sprite = support->sprIcon;
  StateOfButtons();
}

void Panel::StateOfButtons() {
  SupportData* support = Shown(CURRENT_TRACK);
  if (!support) return;
  const int held = support->DATA().iCurrentValue;
  // With a cap of 5, holding 4 keeps the button active beside "4+1", while holding 5 disables it
  // and shows a plain "5".
  if (held < support->iMaxValue) {
    armory::SetButtonState(buBuy, "购买", true);
  } else {
    armory::SetButtonState(buBuy, "满级", false);
    armory::SetText(txtValue, std::to_string(held));
  }
}

void Panel::Buy() {
  if (!armory::InputAllowed()) return;
  SupportData* support = Shown(CURRENT_TRACK);
  if (!support) return;
  // A reference into the stored support data, so the increment after payment changes the real
  // count.
  int& held = support->DATA().iCurrentValue;
  if (held >= support->iMaxValue) {
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    return;
  }
  if (armory::PayGems(support->iPrice)) {
    held += 1;
    armory::SetText(txtValue, WithOneMore(held));
    // CURRENT_TRACK cannot be null here, because Shown() returned data from it.
    CURRENT_TRACK->ShowInfo();
    TheSoundManager::PlaySound(SOUND::ui_purchase);
  }
  // Must follow the text update above: after the last purchase it turns "5+1" back into "5".
  StateOfButtons();
}

// Supports grow stronger on the upgrade board, not here.
void Panel::Upgrade() {
  if (!armory::InputAllowed()) return;
  TheSoundManager::PlaySound(SOUND::ui_click_next);
}
