/*
 * Wraps small scene and payment steps, mostly with null checks, so that armory panels can call
 * them on fields left unset. PayGems is the one that changes the player's record; it then posts
 * OnUpdatedBoard, which Board answers by showing the new count. List entries are made by NewEntry,
 * filled by their own Init and put in place by PlaceEntry, in the order FillList uses.
 */
#include "progress/ArmoryKit.h"

#include <algorithm>

#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "core/GameUi.h"
#include "core/TutorialGate.h"
#include "core/UiKit.h"
#include "progress/Amounts.h"
#include "progress/PlayerRecord.h"
#include "engine/Language.h"

namespace armory {

bool InputAllowed() { return TutorialAllowsInput(); }

// The leading :: picks the global function; without it the function would call itself forever.
bool WeaponTutorialRunning() { return ::WeaponTutorialRunning(); }

bool PayGems(int price) {
  TheDataManager::ThePlayerData* pd = PlayerRecord();
  // A missing record is treated like too few gems. A price equal to the count passes: 50 gems at a
  // price of 50 leave 0.
  if (!pd || pd->iGem < price) {
    NoteNoGem();
    return false;
  }
  pd->iGem = SubClamped(pd->iGem, price);
  TheEventManager::PostEvent_OnUpdatedBoard();
  return true;
}

void NoteNoGem() {
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  if (GameUi::Instance) GameUi::Instance->ShowNote(NoteId::no_gem);
}

void Show(const Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void SetFill(Image* bar, float amount) {
  if (bar) bar->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

std::string UnlockState(bool unlocked, bool onlyForGems, int levelToUnlock) {
  if (unlocked) return Translatable("状态：已解锁");
  if (onlyForGems) return Translatable("仅使用宝石解锁");
  return Tr("按级别解锁 {}", {std::to_string(levelToUnlock)});
}

void SetColor(Image* image, Color color) {
  if (image) image->color = color;
}

void SetText(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void SetButtonState(Button* button, std::string label, bool white) {
  if (!button) return;
  SetText(UiKit::ButtonLabel(button), std::move(label));
  SetColor(button->targetGraphic, white ? Color::White() : Color::Gray());
}

SceneObject* NewEntry(const Prefab* prefab) {
  World* w = World::CurrentOrNull();
  return w && prefab ? w->Instantiate(prefab, {0, 0, 0}) : nullptr;
}

void PlaceEntry(SceneObject* entry, Transform* parent, std::string_view suffix) {
  if (!entry) return;
  entry->name += "_";
  entry->name += suffix;
  // The parent comes first, so the position and scale set below are relative to it.
  if (parent) entry->transform.SetParent(parent, false);
  entry->transform.localPosition = {0, 0, 0};
  entry->transform.localScale = {1, 1, 1};
  entry->SetActive(true);
}

void Rebind(Button* button, std::function<void()> fn) {
  if (!button) return;
  // Dropping the old listeners keeps repeated binding from running several callbacks on one click.
  button->RemoveAllListeners();
  button->AddListener(std::move(fn));
}

Image* ChildImage(const Button* button, std::string_view name) {
  if (!button) return nullptr;
  Transform* t = button->transform()->Find(name);
  return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

}  // namespace armory
