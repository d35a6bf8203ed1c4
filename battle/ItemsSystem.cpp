/*
 * Keeps each item's enum value and its sprite renderer in step. SetItem stores the value and shows
 * the matching sprite; RemoveHat and RemoveShield clear the value, hide the worn sprite and let a
 * pooled object take over its picture.
 */
#include "battle/ItemsSystem.h"

#include "battle/Pools.h"
#include "battle/RemoveItem.h"
#include "battle/TheSpriteManager.h"
#include "battle/Zombie.h"

using namespace engine;

ItemsSystem::ItemsSystem(Zombie* zombie)
    : ZOMBIE(zombie),
      sprItem_Hat(zombie->sprItem_Hat),
      sprItem_Shield(zombie->sprItem_Shield),
      sprItem_Weapon(zombie->sprItem_Weapon) {}

namespace {
// The lookup runs just for a real item, so the NO_ values never reach the sprite tables.
template <class Lookup>
void ShowOrHide(SpriteRenderer* r, bool real, Lookup lookup) {
  if (!r) return;
  if (real) r->sprite = lookup();
  r->gameObject()->SetActive(real);
}
}  // namespace

void ItemsSystem::SetItem(TheEnumManager::HAT_OF_ZOMBIE hat) {
  // A zombie without this renderer is stored as hatless, so HasHat and what is seen agree.
  if (!sprItem_Hat) {
    eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
    return;
  }
  eHat = hat;
  ShowOrHide(sprItem_Hat, HasHat(), [hat]() -> const Sprite* {
    auto* m = TheSpriteManager::Instance;
    auto* e = m ? m->ITEM_FOR_ZOMBIE.GetHat(hat) : nullptr;
    return e ? e->sprSprite : nullptr;
  });
}

void ItemsSystem::SetItem(TheEnumManager::WEAPON_OF_ZOMBIE weapon) {
  if (!sprItem_Weapon) {
    eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
    return;
  }
  eWeapon = weapon;
  ShowOrHide(sprItem_Weapon, HasWeapon(), [weapon]() -> const Sprite* {
    auto* m = TheSpriteManager::Instance;
    auto* e = m ? m->ITEM_FOR_ZOMBIE.GetWeapon(weapon) : nullptr;
    return e ? e->sprSprite : nullptr;
  });
}

void ItemsSystem::SetItem(TheEnumManager::SHIELD_OF_ZOMBIE shield) {
  if (!sprItem_Shield) {
    eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
    return;
  }
  eShield = shield;
  ShowOrHide(sprItem_Shield, HasShield(), [shield]() -> const Sprite* {
    auto* m = TheSpriteManager::Instance;
    auto* e = m ? m->ITEM_FOR_ZOMBIE.GetShield(shield) : nullptr;
    return e ? e->sprSprite : nullptr;
  });
}

// Sprite and position are set before the pooled object is activated, so it does not appear with
// old values. With no pooled object the item simply vanishes.
void ItemsSystem::DropItem(SpriteRenderer* r) {
  r->gameObject()->SetActive(false);
  SceneObject* o = TakePooled(TheEnumManager::POOLING_OBJECT::remove_item);
  if (!o) return;
  o->transform.SetPosition(r->transform()->GetPosition());
  if (auto* ri = o->GetComponent<RemoveItem>()) ri->SetItem(r->sprite);
  o->SetActive(true);
}

void ItemsSystem::RemoveHat() {
  // Makes a second removal harmless: nothing is dropped twice.
  if (!HasHat()) return;
  eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
  if (sprItem_Hat) DropItem(sprItem_Hat);
}

void ItemsSystem::RemoveShield() {
  if (!HasShield()) return;
  eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
  if (sprItem_Shield) DropItem(sprItem_Shield);
}
