#pragma once
// The UI kit every screen builder uses, so that all screens share one look.
//
// Everything is created under a parent transform that sits on a canvas, in
// reference pixels (1920 x 1080, origin at the centre, y up); `pos` is the centre of
// the element in its parent, `size` its rectangle. Sprites are looked up by name;
// when a name is not registered the element is drawn as a solid rectangle in the
// fallback tint, so screens work before (and without) their art.
//
//   SceneObject* canvas = UiKit::AddCanvas(world, "Canvas", 0);
//   UiKit::PopupFrame f = UiKit::AddPopupFrame(&canvas->transform, "setting", "设置");
//   Button* ok = UiKit::AddButton(&f.panel->gameObject()->transform, "buOk", "确定", {0, -200});
//   UiKit::ButtonLabel(ok)->text = "好";
#include <string>
#include <string_view>

#include "core/Engine.h"

namespace UiKit {

// ---- style
enum class Tone { Green, Blue, Red, Gray };

inline constexpr Vector2 kScreenSize{1920, 1080};
inline constexpr Vector2 kButtonSize{360, 112};
inline constexpr Vector2 kPopupSize{1000, 680};
inline constexpr Vector2 kCloseSize{96, 96};
inline constexpr float kTitleFont = 64;
inline constexpr float kButtonFont = 46;
inline constexpr float kBodyFont = 40;
inline constexpr Color kTextColor = Color::White();
// Text laid straight on a light panel (the cream face of "ui/panel") is dark ink
// without an outline: white on cream does not read.
inline constexpr Color kInkColor = Color::Bytes(74, 46, 22);
inline constexpr Color kOutlineColor = Color::Bytes(28, 22, 18);
inline constexpr float kTextOutline = 3;  // thinner does not hold white text on a light picture
inline constexpr float kButtonOutline = 3;
inline constexpr float kTitleOutline = 4;
inline constexpr float kDimmerAlpha = 0.65f;

// Fallback tints when a sprite is missing.
inline constexpr Color kPanelTint = Color::Bytes(86, 70, 52);
inline constexpr Color kPanelDarkTint = Color::Bytes(40, 36, 34);
Color ToneTint(Tone tone);
// "ui/button_green", "ui/button_blue", "ui/button_red", "ui/button_gray".
std::string_view ToneSprite(Tone tone);

// ---- elements
// A root object with a canvas (children in reference pixels).
SceneObject* AddCanvas(World& world, std::string name, int sortingOrder);
// A scene's main camera (tagged "MainCamera", showing the 19.2 x 10.8 units of the
// screen) and its canvas "Canvas" (order 0) with a full-screen background picture.
SceneObject* AddMainCamera(World& world);
SceneObject* AddSceneCanvas(World& world, std::string_view background, Color fallback);
// An empty rectangle to group children.
SceneObject* AddNode(Transform* parent, std::string name, Vector2 pos, Vector2 size = kScreenSize);
// An image of the named sprite (9-sliced when the sprite has borders); a missing
// sprite leaves Image::sprite null and uses `fallback` as the colour.
Image* AddImage(Transform* parent, std::string name, std::string_view sprite, Vector2 pos, Vector2 size,
                Color fallback = Color::White());
// A 9-slice panel: "ui/panel", or "ui/panel_dark" when dark.
Image* AddPanel(Transform* parent, std::string name, Vector2 pos, Vector2 size, bool dark = false);
// Bold white text with a dark outline unless told otherwise; dark ink (kInkColor)
// when the nearest picture it is laid on is a light panel.
Text* AddText(Transform* parent, std::string name, std::string text, Vector2 pos, Vector2 size,
              float fontSize = kBodyFont, TextAlign align = TextAlign::MiddleCenter);
// White with a dark outline, whatever lies under it (a title on its ribbon).
void Lettered(Text* text, float outlineWidth = kButtonOutline);
// A button image with a child label text (bold white, dark outline).
Button* AddButton(Transform* parent, std::string name, std::string label, Vector2 pos, Tone tone = Tone::Green,
                  Vector2 size = kButtonSize);
// The button's label (its first child text), or null.
Text* ButtonLabel(const Button* button);
// A horizontal bar: a dark frame and a fill image (Image::Type::Filled) inset in it.
struct Bar {
  Image* frame = nullptr;
  Image* fill = nullptr;
};
Bar AddBar(Transform* parent, std::string name, Vector2 pos, Vector2 size, Color fillColor, float fill = 1.0f);
// A 0..1 slider drawn as a bar; value 0.
Slider* AddSlider(Transform* parent, std::string name, Vector2 pos, Vector2 size, Color fillColor);
// A full-screen translucent black image that swallows taps meant for what lies below.
Image* AddDimmer(Transform* parent, float alpha = kDimmerAlpha);
// A popup: a full-screen root (dimmed), a centred panel, its title on top and, when
// asked, a close button in the panel's top-right corner. Children of the popup
// usually go under the panel.
struct PopupFrame {
  SceneObject* root = nullptr;
  Image* dimmer = nullptr;
  Image* panel = nullptr;
  Text* title = nullptr;
  Button* close = nullptr;  // null without a close button
};
PopupFrame AddPopupFrame(Transform* parent, std::string name, std::string title, Vector2 size = kPopupSize,
                         bool withClose = true);

}  // namespace UiKit
