/*
 * Builds screen elements as scene objects with components already attached and styled. Nearly all
 * of them go through Child, which creates and places the object, and pictures also go through
 * ApplySprite, which picks sprite or fallback colour. Larger pieces are made from smaller ones: a
 * slider is a bar, and a popup is a dimmer, a panel, a title and perhaps a button. Styling depends
 * on order, because a helper sets defaults that its caller then overrides.
 */
#include "core/UiKit.h"

namespace UiKit {

namespace {
SceneObject* Child(Transform* parent, std::string name, Vector2 pos, Vector2 size) {
  SceneObject* o = parent->gameObject()->world().CreateObject(std::move(name), parent);
  o->transform.localPosition = {pos.x, pos.y, 0};
  o->transform.size = size;
  return o;
}

// A sprite that is found is tinted white so its own colours show; the fallback colour applies only
// when the name is empty or unknown. One border above zero is enough to make the image sliced.
void ApplySprite(Image* img, std::string_view sprite, Color fallback) {
  const Sprite* s = sprite.empty() ? nullptr : SpriteAtlas::Find(sprite);
  img->sprite = s;
  img->color = s ? Color::White() : fallback;
  bool bordered = s && (s->border[0] > 0 || s->border[1] > 0 || s->border[2] > 0 || s->border[3] > 0);
  img->type = bordered ? Image::Type::Sliced : Image::Type::Simple;
}
}  // namespace

Color ToneTint(Tone tone) {
  switch (tone) {
    case Tone::Green: return Color::Bytes(76, 168, 62);
    case Tone::Blue: return Color::Bytes(52, 120, 200);
    case Tone::Red: return Color::Bytes(196, 58, 48);
    case Tone::Gray: return Color::Bytes(120, 120, 124);
  }
  // Reached only by a value outside the enumerators; the switch covers each named tone.
  return Color::Gray();
}

std::string_view ToneSprite(Tone tone) {
  switch (tone) {
    case Tone::Green: return "ui/button_green";
    case Tone::Blue: return "ui/button_blue";
    case Tone::Red: return "ui/button_red";
    case Tone::Gray: return "ui/button_gray";
  }
  return "ui/button_gray";
}

SceneObject* AddCanvas(World& world, std::string name, int sortingOrder) {
  SceneObject* o = world.CreateObject(std::move(name));
  o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

SceneObject* AddMainCamera(World& world) {
  SceneObject* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  // This is half the visible height: 2 x 5.4 = 10.8 units, so 1080 reference pixels correspond to
  // 100 per unit.
  cam->AddComponent<Camera>()->orthographicSize = 5.4f;
  return cam;
}

SceneObject* AddSceneCanvas(World& world, std::string_view background, Color fallback) {
  SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  // The picture covers the whole screen, so it is taken out of tap detection.
  AddImage(&canvas->transform, "Background", background, {0, 0}, kScreenSize, fallback)->raycastTarget = false;
  return canvas;
}

SceneObject* AddNode(Transform* parent, std::string name, Vector2 pos, Vector2 size) {
  return Child(parent, std::move(name), pos, size);
}

Image* AddImage(Transform* parent, std::string name, std::string_view sprite, Vector2 pos, Vector2 size,
                Color fallback) {
  Image* img = Child(parent, std::move(name), pos, size)->AddComponent<Image>();
  ApplySprite(img, sprite, fallback);
  return img;
}

Image* AddPanel(Transform* parent, std::string name, Vector2 pos, Vector2 size, bool dark) {
  return AddImage(parent, std::move(name), dark ? "ui/panel_dark" : "ui/panel", pos, size,
                  dark ? kPanelDarkTint : kPanelTint);
}

namespace {
// The nearest picture above is a light panel's face.
bool OnLightPanel(const Transform* t) {
  // The climb starts at the parent itself and stops at the first image more than half opaque,
  // whatever it shows. A dimmer at alpha 0.65 therefore ends it with false. A panel drawn in its
  // fallback tint has no sprite and also gives false, so text on that brown gets the white style.
  for (; t; t = t->parent())
    if (auto* img = t->gameObject()->GetComponent<Image>(); img && img->color.a > 0.5f)
      return img->sprite && img->sprite->name == "ui/panel";
  return false;
}
}  // namespace

Text* AddText(Transform* parent, std::string name, std::string text, Vector2 pos, Vector2 size, float fontSize,
              TextAlign align) {
  Text* t = Child(parent, std::move(name), pos, size)->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = align;
  t->bold = true;
  // The choice is made once, at creation. Text moved under another picture later keeps the colour
  // it got here.
  if (OnLightPanel(parent)) {
    t->color = kInkColor;
  } else {
    t->color = kTextColor;
    t->outline = kOutlineColor;
    t->outlineWidth = kTextOutline;
  }
  return t;
}

void Lettered(Text* t, float outlineWidth) {
  t->color = kTextColor;
  t->outline = kOutlineColor;
  t->outlineWidth = outlineWidth;
}

// Image and Button sit on the same object, and the label is a child of it. The label's nearest
// picture is thus the button, not the panel behind, so it comes out white even on a light panel.
Button* AddButton(Transform* parent, std::string name, std::string label, Vector2 pos, Tone tone, Vector2 size) {
  Image* img = AddImage(parent, std::move(name), ToneSprite(tone), pos, size, ToneTint(tone));
  Button* b = img->gameObject()->AddComponent<Button>();
  b->targetGraphic = img;
  // The label box is smaller than the button and raised by 4: a 360 x 112 button gets a 336 x 96
  // label.
  Text* t =
      AddText(&img->gameObject()->transform, "Text", std::move(label), {0, 4}, {size.x - 24, size.y - 16}, kButtonFont);
  t->outlineWidth = kButtonOutline;
  return b;
}

Text* ButtonLabel(const Button* button) {
  if (!button) return nullptr;
  // Only direct children are looked at, in child order. A text added deeper down is not found.
  for (Transform* ch : button->gameObject()->transform.children())
    if (Text* t = ch->gameObject()->GetComponent<Text>()) return t;
  return nullptr;
}

Bar AddBar(Transform* parent, std::string name, Vector2 pos, Vector2 size, Color fillColor, float fill) {
  Bar bar;
  bar.frame = AddImage(parent, std::move(name), "ui/bar_frame", pos, size, kPanelDarkTint);
  bar.frame->raycastTarget = false;
  constexpr float kInset = 6;
  // The inset is taken from both sides: a 300 x 40 bar gets a 288 x 28 fill.
  bar.fill = AddImage(&bar.frame->gameObject()->transform, "Fill", "ui/bar_fill", {0, 0},
                      {size.x - 2 * kInset, size.y - 2 * kInset}, Color::White());
  // The fill sprite is neutral; the colour tells bars apart.
  bar.fill->color = fillColor;
  bar.fill->type = Image::Type::Filled;
  bar.fill->fillMethod = Image::FillMethod::Horizontal;
  bar.fill->fillAmount = fill;
  bar.fill->raycastTarget = false;
  return bar;
}

Slider* AddSlider(Transform* parent, std::string name, Vector2 pos, Vector2 size, Color fillColor) {
  Bar bar = AddBar(parent, std::move(name), pos, size, fillColor, 0);
  Slider* s = bar.frame->gameObject()->AddComponent<Slider>();
  // The fill is attached before the value is set, so that the slider has its image when SetValue
  // runs.
  s->fill = bar.fill;
  s->SetValue(0);
  return s;
}

Image* AddDimmer(Transform* parent, float alpha) {
  // The empty sprite name skips the lookup, so the image is a plain rectangle in the given black.
  Image* img = AddImage(parent, "Dimmer", "", {0, 0}, kScreenSize, Color(0, 0, 0, alpha));
  img->raycastTarget = true;
  return img;
}

PopupFrame AddPopupFrame(Transform* parent, std::string name, std::string title, Vector2 size, bool withClose) {
  PopupFrame f;
  f.root = Child(parent, std::move(name), {0, 0}, kScreenSize);
  f.dimmer = AddDimmer(&f.root->transform);
  f.panel = AddPanel(&f.root->transform, "Panel", {0, 0}, size);
  Transform* p = &f.panel->gameObject()->transform;
  // Below the frame's top border, clear of the close button.
  f.title =
      AddText(p, "Title", std::move(title), {0, size.y / 2 - 110}, {size.x - 2 * kCloseSize.x - 80, 100}, kTitleFont);
  // AddText picks dark ink on a light panel, so the title is turned white and outlined afterwards.
  Lettered(f.title, kTitleOutline);
  if (withClose) {
    // Over the panel's top-right corner, the usual place for a close button.
    Vector2 at{size.x / 2 - 30, size.y / 2 - 30};
    // The centre lies 30 inside the corner and the button is 96 wide, so it sticks out of the
    // panel by 18 on both sides.
    Image* img = AddImage(p, "buClose", "ui/close", at, kCloseSize, ToneTint(Tone::Red));
    f.close = img->gameObject()->AddComponent<Button>();
    f.close->targetGraphic = img;
    // The painted close sprite carries its own cross; the plain fallback needs one.
    if (!img->sprite) AddText(&img->gameObject()->transform, "Text", "X", {0, 2}, kCloseSize, kButtonFont);
  }
  return f;
}

}  // namespace UiKit
