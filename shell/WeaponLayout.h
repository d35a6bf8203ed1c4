#pragma once
// The armory screen's layout, shared by its builder files (shell/Weapon*.cpp): each
// tab has a list on the left, a detail panel on the right and, for guns and
// defenses, a row of slots along the bottom.
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "progress/MainCode_Weapon.h"
#include "core/UiKit.h"

namespace weapon_layout {

inline constexpr Vector2 kListPos{-470, -5};
inline constexpr Vector2 kListSize{920, 650};
inline constexpr Vector2 kDetailPos{470, -5};
inline constexpr Vector2 kDetailSize{920, 650};
inline constexpr float kSlotRowY = -440;
inline constexpr float kButtonRowY = -190;
inline constexpr Vector2 kPriceButtonSize{330, 120};

// Entry templates, registered once.
inline constexpr const char* kGunEntryPath = "Armory/TrackWeapon";
inline constexpr const char* kDefenseEntryPath = "Armory/TrackDefense";
void RegisterEntryTemplates();

// The tab panels; each returns its panel object (the tab's objPanel).
SceneObject* BuildGunTab(Transform* canvas, MainCode_Weapon& c);
SceneObject* BuildDefenseTab(Transform* canvas, MainCode_Weapon& c);
SceneObject* BuildSupportTab(Transform* canvas, MainCode_Weapon& c);

// ---- shared pieces
// An image on the object itself (the face of an entry or a slot).
Image* AddFace(SceneObject* o, std::string_view sprite, Vector2 size);
// An image that only decorates (taps go through it).
Image* AddPicture(Transform* parent, std::string name, std::string_view sprite, Vector2 pos, Vector2 size);
// A button with its label on top and a gem price under it; `price` is the price text.
Button* AddPriceButton(Transform* parent, std::string name, std::string label, Vector2 pos, UiKit::Tone tone,
                       Text*& price);
// A bar with a lighter fill behind the main one (the next level's value).
struct DoubleBar {
  Image* now = nullptr;
  Image* next = nullptr;
};
DoubleBar AddDoubleBar(Transform* parent, std::string name, Vector2 pos, Vector2 size, std::string_view fill);
// A bar with one fill.
Image* AddSingleBar(Transform* parent, std::string name, Vector2 pos, Vector2 size, std::string_view fill);
// A caption left of a bar or value.
Text* AddCaption(Transform* parent, std::string text, Vector2 pos);
// The left list's frame and the right detail panel of a tab.
Transform* AddListFrame(Transform* tab);
Transform* AddDetailPanel(Transform* tab);
// The top of a detail panel: the item's name, its picture, its level stars and how
// it is unlocked.
struct DetailHeader {
  Text* name = nullptr;
  Image* icon = nullptr;
  Image* stars = nullptr;
  Text* state = nullptr;
};
DetailHeader AddDetailHeader(Transform* detail, Vector2 iconSize, std::string starsName, std::string stateName);
// A slot frame with its button on top; the button has the child images "Icon" and "Close".
Button* AddSlot(Transform* parent, std::string name, Vector2 pos, Vector2 size, Vector2 iconSize);

}  // namespace weapon_layout
