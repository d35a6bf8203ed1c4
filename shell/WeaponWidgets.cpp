// Shared pieces of the armory screen and the templates of its list entries.
#include "progress/ArmoryKit.h"
#include "progress/TrackDefense.h"
#include "progress/TrackWeapon.h"
#include "shell/WeaponLayout.h"

namespace weapon_layout {

// Puts the image on the object itself and resizes that object, where AddPicture makes a child. If
// the atlas lacks the sprite, the face falls back to the panel tint instead of white. A sprite
// with a border at index 0 or 2 is drawn sliced, so that its edges keep their shape at other
// sizes.
Image* AddFace(SceneObject* o, std::string_view sprite, Vector2 size) {
  o->transform.size = size;
  Image* img = o->AddComponent<Image>();
  const Sprite* s = SpriteAtlas::Find(sprite);
  img->sprite = s;
  img->color = s ? Color::White() : UiKit::kPanelTint;
  if (s && (s->border[0] > 0 || s->border[2] > 0)) img->type = Image::Type::Sliced;
  return img;
}

Image* AddPicture(Transform* parent, std::string name, std::string_view sprite, Vector2 pos, Vector2 size) {
  Image* img = UiKit::AddImage(parent, std::move(name), sprite, pos, size);
  // The size acts as a box to fit into: a picture of other proportions is not stretched to fill
  // it.
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

Button* AddPriceButton(Transform* parent, std::string name, std::string label, Vector2 pos, UiKit::Tone tone,
                       Text*& price) {
  Button* b = UiKit::AddButton(parent, std::move(name), std::move(label), pos, tone, kPriceButtonSize);
  Transform* t = b->transform();
  // The label may be missing; gem and price are added either way. Moving it up by 24 frees the
  // lower half of the button for them.
  if (Text* l = UiKit::ButtonLabel(b)) {
    l->transform()->localPosition = {0, 24, 0};
    l->transform()->size = {kPriceButtonSize.x - 40, 56};
    l->fontSize = 40;
  }
  // Over the button's lower lip, not on it.
  AddPicture(t, "Gem", "icon/gem", {-52, -20}, {44, 44});
  // Left-aligned just right of the gem.
  price = UiKit::AddText(t, "Price", "0", {38, -20}, {120, 44}, 34, TextAlign::MiddleLeft);
  return b;
}

namespace {
// Makes the part of a bar that grows. The inset keeps it inside the frame: a bar of 220 by 44 gets
// a fill of 204 by 28. It starts at 0, so a bar looks empty until someone sets fillAmount.
Image* BarFill(Transform* frame, std::string name, std::string_view sprite, Vector2 size, Color tint) {
  constexpr float kInset = 8;
  Image* fill =
      UiKit::AddImage(frame, std::move(name), sprite, {0, 0}, {size.x - 2 * kInset, size.y - 2 * kInset}, tint);
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  return fill;
}
}  // namespace

DoubleBar AddDoubleBar(Transform* parent, std::string name, Vector2 pos, Vector2 size, std::string_view fill) {
  Image* frame = UiKit::AddImage(parent, std::move(name), "ui/bar_frame", pos, size, UiKit::kPanelDarkTint);
  frame->raycastTarget = false;
  DoubleBar bar;
  // The next level shows as a yellow stretch beyond the current value.
  bar.next = BarFill(frame->transform(), "NextLevel", "ui/bar_fill_yellow", size, Color(1, 1, 1, 0.85f));
  // Added second so that it lies over the next level's fill. With this at 0.4 and the other at
  // 0.6, yellow stays visible from 0.4 to 0.6; in the reverse order it would cover the current
  // value.
  bar.now = BarFill(frame->transform(), "Fill", fill, size, Color::White());
  return bar;
}

// Returns the fill, not the frame, because the fill is what callers change later.
Image* AddSingleBar(Transform* parent, std::string name, Vector2 pos, Vector2 size, std::string_view fill) {
  Image* frame = UiKit::AddImage(parent, std::move(name), "ui/bar_frame", pos, size, UiKit::kPanelDarkTint);
  frame->raycastTarget = false;
  return BarFill(frame->transform(), "Fill", fill, size, Color::White());
}

// Right-aligned so that texts of different length end at the same x. A caption at x = 60 ends at
// 60 + 75 = 135, just short of a bar at 262 that is 220 wide and starts at 152.
Text* AddCaption(Transform* parent, std::string text, Vector2 pos) {
  return UiKit::AddText(parent, "Caption", std::move(text), pos, {150, 50}, 36, TextAlign::MiddleRight);
}

Transform* AddListFrame(Transform* tab) {
  Image* frame = UiKit::AddPanel(tab, "List", kListPos, kListSize, true);
  return frame->transform();
}

Transform* AddDetailPanel(Transform* tab) {
  Image* panel = UiKit::AddPanel(tab, "Detail", kDetailPos, kDetailSize);
  return panel->transform();
}

// Shared by the gun and defense tabs. The stars and state objects take their names from the
// caller, while the name and icon objects are called the same in both tabs. The stars show level 1
// until another sprite is set.
DetailHeader AddDetailHeader(Transform* d, Vector2 iconSize, std::string starsName, std::string stateName) {
  DetailHeader h;
  h.name = UiKit::AddText(d, "txtWeaponName", "", {0, 232}, {700, 84}, 60);
  h.name->outlineWidth = UiKit::kTitleOutline;
  h.icon = AddPicture(d, "imaWeaponIcon", "", {-205, 92}, iconSize);
  h.stars = AddPicture(d, std::move(starsName), "ui/level_stars_1", {-205, -42}, {280, 44});
  h.state = UiKit::AddText(d, std::move(stateName), "", {-205, -96}, {420, 50}, 34);
  return h;
}

// Frame and face are siblings of equal size: the frame is only the backdrop, the face takes the
// taps. The face is transparent rather than inactive, so it can still be hit, and a caller may
// give it a picture of its own, as the defense slots do.
Button* AddSlot(Transform* parent, std::string name, Vector2 pos, Vector2 size, Vector2 iconSize) {
  // The name is copied here and moved two statements later; swapping the two would build this
  // string from a moved-from name.
  Image* frame = UiKit::AddImage(parent, name + "Frame", "ui/slot", pos, size, UiKit::kPanelDarkTint);
  frame->raycastTarget = false;
  Image* face = UiKit::AddImage(parent, std::move(name), "", pos, size, armory::kTransparent);
  Button* b = face->gameObject()->AddComponent<Button>();
  b->targetGraphic = face;
  Image* icon = AddPicture(face->transform(), "Icon", "", {0, 8}, iconSize);
  // Icon and close mark stay active but invisible; giving them an opaque colour is enough to show
  // them.
  icon->color = armory::kTransparent;
  // Placed 18 in from the top right corner: (67, 47) for a slot of 170 by 130.
  Image* close = AddPicture(face->transform(), "Close", "ui/close", {size.x / 2 - 18, size.y / 2 - 18}, {46, 46});
  close->color = armory::kTransparent;
  return b;
}

// ---------------------------------------------------------------- entry templates

namespace {
// Where an entry's parts sit on its card.
struct EntryLook {
  const char* name;
  Vector2 cell, namePos, iconPos, iconSize, lockPos, lockSize, equipPos;
};
// The first pair is the card's size and equals the cellSize its tab gives the grid, 280 by 200
// here and 280 by 300 for defenses. Change them together, or cards overlap or drift apart. The
// other positions count from the card's centre.
constexpr EntryLook kGunEntry{"TrackWeapon", {280, 200}, {0, 68}, {0, 4}, {200, 116}, {-96, -62}, {62, 62}, {78, -64}};
constexpr EntryLook kDefenseEntry{"TrackDefense", {280, 300},  {0, 112}, {0, 12},
                                  {150, 150},     {-92, -104}, {66, 66}, {78, -108}};

// A card that selects its item, with the item's name, picture, lock and equip button.
template <class Track>
Track* BuildEntry(World& w, const EntryLook& look, Image*& lock) {
  // Track can be any component with the fields set below; both entry kinds share this code without
  // a common base being needed.
  SceneObject* root = w.CreateObject(look.name);
  Image* face = AddFace(root, "armory/card", look.cell);
  Button* self = root->AddComponent<Button>();
  self->targetGraphic = face;
  auto* track = root->AddComponent<Track>();
  Transform* t = &root->transform;
  track->buThis = self;
  track->txtName = UiKit::AddText(t, "txtName", "", look.namePos, {256, 46}, 32);
  track->imaIcon = AddPicture(t, "imaIcon", "", look.iconPos, look.iconSize);
  // Handed out through the reference instead of stored, because the two kinds keep it differently:
  // TrackWeapon holds the image, TrackDefense its object.
  lock = AddPicture(t, "imaLock", "icon/lock", look.lockPos, look.lockSize);
  Image* equip =
      UiKit::AddImage(t, "buEquip", "armory/equip", look.equipPos, {112, 54}, UiKit::ToneTint(UiKit::Tone::Gray));
  // A second button inside the card, with its own graphic, so equipping is separate from
  // selecting.
  track->buEquip = equip->gameObject()->AddComponent<Button>();
  track->buEquip->targetGraphic = equip;
  // The sprite the equip button already shows, kept beside its alternative so that the component
  // can switch between them.
  track->sprButtonGray = SpriteAtlas::Find("armory/equip");
  track->sprButtonEquiped = SpriteAtlas::Find("armory/equiped");
  return track;
}

SceneObject* BuildGunEntry(World& w) {
  Image* lock = nullptr;
  auto* track = BuildEntry<TrackWeapon>(w, kGunEntry, lock);
  track->imaLock = lock;
  return track->gameObject();
}

SceneObject* BuildDefenseEntry(World& w) {
  Image* lock = nullptr;
  auto* track = BuildEntry<TrackDefense>(w, kDefenseEntry, lock);
  track->imaLock = lock->gameObject();
  return track->gameObject();
}
}  // namespace

// Safe to call on each build of the scene: a path that is already known is left alone.
void RegisterEntryTemplates() {
  if (!Prefabs::Find(kGunEntryPath)) Prefabs::Register(kGunEntryPath, BuildGunEntry);
  if (!Prefabs::Find(kDefenseEntryPath)) Prefabs::Register(kDefenseEntryPath, BuildDefenseEntry);
}

}  // namespace weapon_layout
