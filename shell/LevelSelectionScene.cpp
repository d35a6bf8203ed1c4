// The level map scene: a board of fifteen level buttons on the map, the board
// arrows, the star counter, the shortcuts along the bottom and the difficulty popup.
#include <algorithm>
#include <cmath>
#include <string>

#include "shell/ButtonLevel.h"
#include "shell/MainCode_LevelSelection.h"
#include "shell/MapClips.h"
#include "shell/Scenes.h"
#include "core/UiKit.h"
#include "engine/Language.h"

namespace {

using Controller = MainCode_LevelSelection;

// The dots of the path and the board's spacing are both worked out from this size; with columns
// 280 apart it leaves 130 between buttons.
constexpr Vector2 kLevelButton{150, 150};
constexpr float kColumns[5] = {-560, -280, 0, 280, 560};
constexpr float kRows[3] = {230, 0, -230};
constexpr float kDotSpacing = 45;

const Sprite* Find(std::string_view name) { return SpriteAtlas::Find(name); }

// The slot's place on the board: rows left to right, then right to left, so the
// path winds from level to level.
Vector2 SlotPosition(int k) {
  // Odd rows run backwards. Slot 4 is at (560, 230), slot 5 right below it at (560, 0), slot 9 at
  // the left end and slot 10 below that. The tables cover k from 0 to 14.
  const int row = k / 5, col = row % 2 == 0 ? k % 5 : 4 - k % 5;
  return {kColumns[col], kRows[row]};
}

// A square button with an icon and a caption under it.
Button* IconButton(Transform* parent, const std::string& name, std::string_view icon, const std::string& caption,
                   Vector2 pos, UiKit::Tone tone, float size = 120) {
  Button* b = UiKit::AddButton(parent, name, "", pos, tone, {size, size});
  // The icon is a child and takes 0.7 of the button's size: 84 on the usual 120.
  Image* img = UiKit::AddImage(b->transform(), "Icon", icon, {0, 4}, {size * 0.7f, size * 0.7f});
  img->preserveAspect = true;
  img->raycastTarget = false;
  // The caption is centred 26 below the button's lower edge, so on a 110 button it sits at y =
  // -81. An empty caption adds no node.
  if (!caption.empty()) UiKit::AddText(b->transform(), "Caption", caption, {0, -size / 2 - 26}, {260, 48}, 34);
  return b;
}

// Adds the path, the marker and then the buttons, so the buttons are drawn over the other two. All
// hang under the board node, whose animator moves them as one.
void BuildBoard(Controller* c, Transform* root) {
  SceneObject* board = UiKit::AddNode(root, "Board", {0, 20}, {1400, 700});
  Transform* b = &board->transform;
  c->m_animatorOfLevelBoard = AddPopInAnimator(board);

  // Dots from level to level, in the gap between the two buttons.
  SceneObject* dots = UiKit::AddNode(b, "Path", {0, 0}, {1400, 700});
  // Stops one short, as the last slot has no next one: fifteen buttons make fourteen stretches of
  // dots.
  for (int k = 0; k + 1 < Controller::kLevelsPerBoard; ++k) {
    const Vector2 from = SlotPosition(k), to = SlotPosition(k + 1);
    const float len = std::hypot(to.x - from.x, to.y - from.y);
    // Dots keep 20 clear of the button's edge at both ends. Between neighbours in a row len is
    // 280, so they run from 95 to 185.
    const float start = kLevelButton.x / 2 + 20, end = len - start;
    // A span of 90 gives three dots at 95, 140 and 185. Going down a row, len is 230 and the span
    // 40, which gives one dot.
    const int n = std::max(1, static_cast<int>((end - start) / kDotSpacing) + 1);
    for (int d = 0; d < n; ++d) {
      // A single dot goes halfway; the separate case also avoids dividing by n - 1 = 0. Dividing
      // by len turns the distance into a share of the way.
      const float t = (n == 1 ? (start + end) / 2 : start + (end - start) * d / (n - 1)) / len;
      Image* dot = UiKit::AddImage(&dots->transform, "Dot", "map/path_dot",
                                   {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, {26, 26},
                                   Color::Bytes(236, 222, 176));
      dot->raycastTarget = false;
    }
  }

  // Starts outside the board, where it marks no level until the controller moves it through
  // tranRay.
  Image* marker = UiKit::AddImage(b, "Ray", "map/level_marker", {1000, 1000}, {260, 260}, Color(1, 0.85f, 0.3f, 0.5f));
  marker->raycastTarget = false;
  c->tranRay = marker->transform();

  SceneObject* group = UiKit::AddNode(b, "LevelButtons", {0, 0}, {1400, 700});
  c->GROUP_LEVEL_BUTTONS = &group->transform;
  // Buttons are added in slot order, so a child's index in the group is its slot, while the names
  // count from 1.
  for (int k = 0; k < Controller::kLevelsPerBoard; ++k) {
    Button* button = UiKit::AddButton(&group->transform, "ButtonLevel_" + std::to_string(k + 1), "", SlotPosition(k),
                                      UiKit::Tone::Blue, kLevelButton);
    // A first face only; ButtonLevel::Init picks the real one once the slot is bound to a level.
    button->targetGraphic->sprite = c->sprLockedLevelSprite;
    button->targetGraphic->type = Image::Type::Simple;
    Text* label = UiKit::ButtonLabel(button);
    label->fontSize = 64;
    label->outlineWidth = 4;
    label->transform()->localPosition = {0, 18, 0};
    // The component gets its button and label here but no level yet; that takes a call to Init.
    auto* level = button->gameObject()->AddComponent<ButtonLevel>();
    level->buButtonLevel = button;
    level->txtLevel = label;
  }
}

void BuildTopBar(Controller* c, Transform* root) {
  c->buHome = IconButton(root, "buHome", "icon/home", "", {-860, 470}, UiKit::Tone::Blue);
  Image* ribbon = UiKit::AddImage(root, "Ribbon", "ui/ribbon", {0, 462}, {700, 188}, Color::Bytes(232, 162, 30));
  // The ribbon is decoration and must not take presses.
  ribbon->raycastTarget = false;
  UiKit::AddText(root, "Title", "选择关卡", {0, 478}, {520, 100}, UiKit::kTitleFont)->outlineWidth =
      UiKit::kTitleOutline;

  Image* stars = UiKit::AddPanel(root, "TotalStar", {790, 470}, {280, 104}, true);
  // The counter is for reading only, so neither panel nor star takes presses.
  stars->raycastTarget = false;
  Image* star = UiKit::AddImage(stars->transform(), "Icon", "icon/star", {-82, 2}, {84, 84});
  star->raycastTarget = false;
  c->txtTotalStar =
      UiKit::AddText(stars->transform(), "txtTotalStar", "0", {40, 0}, {170, 80}, 56, TextAlign::MiddleLeft);
}

// The arrows' inner edges lie at 750 on each side, outside the board, which ends at 700.
void BuildBoardArrows(Controller* c, Transform* root) {
  c->buMapBack = IconButton(root, "buMapBack", "icon/back", "", {-820, 20}, UiKit::Tone::Green, 140);
  c->buMapNext = IconButton(root, "buMapNext", "icon/next", "", {820, 20}, UiKit::Tone::Green, 140);
  Image* pill = UiKit::AddPanel(root, "CountMap", {0, -318}, {220, 80}, true);
  pill->raycastTarget = false;
  c->txtCountMap = UiKit::AddText(pill->transform(), "txtCountMap", "1/1", {0, 0}, {200, 70}, 46);
}

// Each table row names the controller field that receives its button, so a shortcut is added with
// one row. The order of the rows is the order on screen.
void BuildBottomBar(Controller* c, Transform* root) {
  struct Shortcut {
    Button* Controller::*field;
    const char* name;
    const char* icon;
    const char* caption;
    UiKit::Tone tone;
  };
  const Shortcut shortcuts[] = {
      {&Controller::buShop, "buShop", "icon/shop", Translatable("商店"), UiKit::Tone::Green},
      {&Controller::buVideoReward, "buVideoReward", "icon/video", Translatable("视频奖励"), UiKit::Tone::Red},
      {&Controller::buUpgrade, "buUpgrade", "icon/upgrade", Translatable("升级"), UiKit::Tone::Green},
      {&Controller::buSetting, "buSetting", "icon/settings", Translatable("设置"), UiKit::Tone::Blue},
      {&Controller::buBugReport, "buBugReport", "icon/info", Translatable("问题反馈"), UiKit::Tone::Blue},
  };
  // Five buttons 300 apart run from -600 to 600, centred; another row in the table needs a new
  // start or step.
  float x = -600;
  for (const Shortcut& s : shortcuts) {
    // The member pointer picks the field, so the first pass sets c->buShop.
    c->*s.field = IconButton(root, s.name, s.icon, s.caption, {x, -418}, s.tone, 110);
    x += 300;
  }
}

// Builds the popup's nodes and fills the DifficuftPopup inside the controller. What depends on the
// level, such as stars, lock faces and preview, is set later by its ShowInfo.
void BuildDifficultyPopup(Controller* c, Transform* root) {
  constexpr Vector2 kPanel{1300, 800};
  SceneObject* popup = UiKit::AddNode(root, "PopupDifficuft", {0, 0});
  c->POPUP_DIFFICUFT = popup;
  // A reference, so the assignments below go straight into the controller.
  Controller::DifficuftPopup& d = c->m_DifficuftPopup;
  Transform* r = &popup->transform;
  // First child of the popup, so it lies behind the panel.
  UiKit::AddDimmer(r);
  Image* panel = UiKit::AddPanel(r, "Panel", {0, -20}, kPanel);
  Transform* p = panel->transform();
  // Set on the panel and not on the popup, so the dimmer doesn't move with the pop-in.
  AddPopInAnimator(panel->gameObject());
  Image* ribbon = UiKit::AddImage(p, "Ribbon", "ui/ribbon", {0, 380}, {760, 204}, Color::Bytes(232, 162, 30));
  ribbon->raycastTarget = false;
  d.txtLevel = UiKit::AddText(p, "txtLevel", Tr("关卡 {}", {"1"}), {0, 396}, {520, 100}, UiKit::kTitleFont);
  UiKit::Lettered(d.txtLevel, UiKit::kTitleOutline);  // on its ribbon

  Image* close = UiKit::AddImage(p, "buClose", "ui/close", {kPanel.x / 2 - 40, kPanel.y / 2 - 40}, UiKit::kCloseSize,
                                 UiKit::ToneTint(UiKit::Tone::Red));
  // Made from a bare image, so the button component and its target graphic have to be added by
  // hand.
  d.buClose = close->gameObject()->AddComponent<Button>();
  d.buClose->targetGraphic = close;

  // The level's battlefield, its frame over it, and its stars.
  Image* preview = UiKit::AddPanel(p, "Preview", {-290, 70}, {620, 380}, true);
  preview->raycastTarget = false;
  d.sprBackgroundLevel = UiKit::AddImage(preview->transform(), "sprBackgroundLevel", "", {0, 0}, {576, 324});
  d.sprFrameBackground = UiKit::AddImage(preview->transform(), "sprFrameBackground", "", {0, 0}, {576, 324});
  // Both pictures fill the same area, and the frame comes second so that it covers the
  // background's edge. ShowInfo gives them the level's sprites.
  d.sprBackgroundLevel->raycastTarget = d.sprFrameBackground->raycastTarget = false;
  d.imaStarOfLevel = UiKit::AddImage(p, "imaStarOfLevel", "ui/stars_0", {-290, -200}, {300, 110});
  d.imaStarOfLevel->raycastTarget = false;

  // These must be found before the table of choices below, which copies the sprite pointers.
  d.sprButton_Easy = Find("map/difficulty_easy");
  d.sprButton_Normal = Find("map/difficulty_normal");
  d.sprButton_Normal_lock = Find("map/difficulty_normal_lock");
  d.sprButton_Nightmare = Find("map/difficulty_nightmare");
  d.sprButton_Nightmare_lock = Find("map/difficulty_nightmare_lock");
  d.sprButtonDifficuft_Current = Find("ui/button_yellow");
  d.sprButtonDifficuft_Unlocked = Find("ui/button_green");
  d.SPRITE_OF_ZERO_STAR = Find("ui/stars_0");
  // One star goes to index 0, as the lookup by stars minus one in ShowInfo expects.
  for (int s = 1; s <= 3; ++s) d.LIST_STAR_SPRITE.push_back(Find("ui/stars_" + std::to_string(s)));

  struct Choice {
    Button* Controller::DifficuftPopup::*field;
    const char* name;
    const char* label;
    const Sprite* face;
    float y;
  };
  // Normal and nightmare start with their locked faces until ShowInfo has read the stars. Rows are
  // 150 apart and buttons 124 high, which leaves 26 between them.
  const Choice choices[] = {
      {&Controller::DifficuftPopup::buEasy, "buEasy", Translatable("简单"), d.sprButton_Easy, 190},
      {&Controller::DifficuftPopup::buNormal, "buNormal", Translatable("普通"), d.sprButton_Normal_lock, 40},
      {&Controller::DifficuftPopup::buNightmare, "buNightmare", Translatable("噩梦"), d.sprButton_Nightmare_lock, -110},
  };
  for (const Choice& ch : choices) {
    Button* b = UiKit::AddButton(p, ch.name, ch.label, {310, ch.y}, UiKit::Tone::Green, {400, 124});
    // The sprite replaces the green button face, and Simple draws it whole.
    b->targetGraphic->sprite = ch.face;
    b->targetGraphic->type = Image::Type::Simple;
    Text* label = UiKit::ButtonLabel(b);
    label->transform()->localPosition = {50, 4, 0};
    label->transform()->size = {260, 100};
    // "Nightmare" needs a smaller size to stay clear of the skull badge.
    label->fontSize = Language::Current() == "zh" ? 52 : 44;
    d.*ch.field = b;
  }
  Image* frame =
      UiKit::AddImage(p, "ButtonChoose", "map/difficulty_frame", {310, 190}, {440, 164}, Color(1, 0.85f, 0.2f, 0.6f));
  // The frame starts on the easy button and reaches 20 past it on each side. It is drawn over the
  // buttons, so presses must go through it.
  frame->raycastTarget = false;
  // Child of the same panel as the buttons, which lets MoveOnto copy a button's local position as
  // it is.
  d.m_tranOfButtonChoose = frame->transform();

  d.buStart = UiKit::AddButton(p, "buStart", "开始", {310, -270}, UiKit::Tone::Green, {400, 130});
  UiKit::ButtonLabel(d.buStart)->fontSize = 60;
  // Hidden until a level is chosen; the controller shows it through POPUP_DIFFICUFT.
  popup->SetActive(false);
}

}  // namespace

// Builds the map from back to front, all under one canvas, around a controller that lives on an
// object of its own. The controller comes first because the builders write into its fields.
void BuildLevelSelectionScene(World& world) {
  UiKit::AddMainCamera(world);

  SceneObject* canvas = UiKit::AddSceneCanvas(world, "map/background", Color::Bytes(52, 64, 40));
  Transform* root = &canvas->transform;

  auto* c = world.CreateObject("LevelSelection")->AddComponent<Controller>();
  c->sprCurrentLevelSprite = Find("ui/level_current");
  // Has to be set before BuildBoard, which gives this sprite to every level button.
  c->sprLockedLevelSprite = Find("map/level_locked");
  // Index 0 is the face for one star, matching the stars minus one used by ButtonLevel::Init.
  for (int s = 1; s <= 3; ++s) c->SPRITE_OF_LEVEL.push_back(Find("ui/level_star_" + std::to_string(s)));

  BuildBoard(c, root);
  BuildTopBar(c, root);
  BuildBoardArrows(c, root);
  BuildBottomBar(c, root);
  // Last, so that the popup and its dimmer cover everything else on the canvas.
  BuildDifficultyPopup(c, root);
}
