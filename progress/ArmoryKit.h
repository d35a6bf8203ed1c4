#pragma once
// Small helpers shared by the armory's panels, entries and slots.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"

namespace armory {

// "Transparent" pictures keep their place but show nothing.
inline constexpr Color kTransparent{1, 1, 1, 0};
// Tabs not on show.
inline constexpr Color kTabGray = Color::Bytes(160, 160, 160, 255);

// The tutorial gate of every gated armory action.
bool InputAllowed();
// True while the armory tutorial has begun and is not completed yet.
bool WeaponTutorialRunning();

// Takes the gems and announces the new count; with too few gems it opens the
// no-gem note instead and takes nothing.
bool PayGems(int price);
void NoteNoGem();

void Show(const Component* c, bool on);
// A bar's fill, kept within 0..1.
void SetFill(Image* bar, float amount);
// "状态：已解锁", or how the item can be unlocked.
std::string UnlockState(bool unlocked, bool onlyForGems, int levelToUnlock);
// The entry shown is white, the others gray.
template <class Track>
void Highlight(const std::vector<Track*>& list, const Track* shown) {
  for (Track* t : list)
    if (Image* face = t->template GetComponent<Image>()) face->color = t == shown ? Color::White() : Color::Gray();
}
void SetColor(Image* image, Color color);
void SetText(Text* text, std::string value);
// The label and tint of a two-state button: white when it can act, gray when not.
void SetButtonState(Button* button, std::string label, bool white);
// A fresh list entry from its template (null without one), and its place in the list:
// under the list's parent at scale 1, active, its name followed by `suffix`.
SceneObject* NewEntry(const Prefab* prefab);
void PlaceEntry(SceneObject* entry, Transform* parent, std::string_view suffix);

// One entry per item, in order: made, shown with its item (Track::Init), placed and
// named after the item, so that a tutorial step can point at it.
template <class Track, class Item, class NameOf>
void FillList(const std::vector<Item*>& items, const Prefab* prefab, Transform* parent, std::vector<Track*>& out,
              NameOf nameOf) {
  for (Item* item : items) {
    if (!item) continue;
    SceneObject* o = NewEntry(prefab);
    Track* track = o ? o->GetComponent<Track>() : nullptr;
    if (!track) continue;
    out.push_back(track);
    track->Init(item);
    PlaceEntry(o, parent, nameOf(*item));
  }
}

// Drops every listener and binds one.
void Rebind(Button* button, std::function<void()> fn);
// The image of a named child of the button, or null.
Image* ChildImage(const Button* button, std::string_view name);

}  // namespace armory
