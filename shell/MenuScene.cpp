// The title screen: the battlefield at dusk, the game's name on a steel plate, a big
// play button and the loading bar under it.
#include "shell/MainCode_Menu.h"
#include "shell/MenuKit.h"
#include "shell/Scenes.h"
#include "core/UiKit.h"
#include "engine/Language.h"

namespace {

constexpr Color kTitleFill = Color::Bytes(255, 204, 64);
constexpr Color kTitleOutline = Color::Bytes(110, 20, 14);

// A title line with a dark drop shadow under it, so it stands off the plate.
Text* AddTitleText(Transform* parent, const char* name, const char* text, Vector2 at, Vector2 size, float font,
                   float outline) {
  Text* shadow = UiKit::AddText(parent, std::string(name) + "Shadow", text, {at.x + 6, at.y - 8}, size, font);
  shadow->color = Color(0, 0, 0, 0.55f);
  shadow->outline = Color(0, 0, 0, 0.55f);
  shadow->outlineWidth = outline;
  Text* t = UiKit::AddText(parent, name, text, at, size, font);
  t->outlineWidth = outline;
  return t;
}

SceneObject* BuildLogo(Transform* root) {
  SceneObject* logo = UiKit::AddNode(root, "objLogoGame", {0, 250}, {1240, 480});
  Transform* l = &logo->transform;
  UiKit::AddImage(l, "Plate", "menu/title_plate", {0, 0}, {1240, 480}, Color::Bytes(60, 66, 74))->raycastTarget = false;
  // The English name is three words: a smaller size keeps it on the plate.
  const float font = Language::Current() == "zh" ? 168 : 128;
  Text* title = AddTitleText(l, "Title", "坚守防线", {0, 58}, {1000, 190}, font, 9);
  title->color = kTitleFill;
  title->outline = kTitleOutline;
  // The ribbon gives the English name under the Chinese one; in English it would only
  // repeat the title, so it tells what the game is.
  AddTitleText(l, "Subtitle", Language::Current() == "zh" ? "HOLD THE LINE" : "ZOMBIE DEFENSE", {0, -150}, {720, 80},
               58, 4);
  return logo;
}

SceneObject* BuildLoading(Transform* root, MainCode_Menu* menu) {
  SceneObject* loading = UiKit::AddNode(root, "objLoadingPopup", {0, -400}, {900, 140});
  Transform* t = &loading->transform;
  UiKit::AddText(t, "Text", "加载中...", {0, 56}, {600, 60}, 40);
  UiKit::Bar bar = UiKit::AddBar(t, "Bar", {0, -10}, {900, 52}, Color::White(), 0);
  if (const Sprite* stripes = SpriteAtlas::Find("menu/loading_fill"))
    bar.fill->sprite = stripes;
  else
    bar.fill->color = Color::Bytes(242, 179, 34);
  menu->imaLoadingRender = bar.fill;
  return loading;
}

}  // namespace

void BuildMenuScene(World& world) {
  UiKit::AddMainCamera(world);
  auto* menu = world.CreateObject("MainCode_Menu")->AddComponent<MainCode_Menu>();

  SceneObject* canvas = UiKit::AddSceneCanvas(world, "ui/title_bg", Color::Bytes(34, 44, 38));
  Transform* root = &canvas->transform;

  menu->objLogoGame = BuildLogo(root);

  menu->buPlay =
      MenuKit::AddIconButton(root, "buPlay", "开始游戏", "menu/play_badge", {0, -150}, UiKit::Tone::Green, {600, 190});
  Text* label = UiKit::ButtonLabel(menu->buPlay);
  label->fontSize = 72;
  label->outlineWidth = UiKit::kTitleOutline;

  menu->objLoadingPopup = BuildLoading(root, menu);

  UiKit::AddText(root, "txtVersion", "v" + AppPaths::Version(), {800, -515}, {280, 40}, 26, TextAlign::MiddleRight);
}
