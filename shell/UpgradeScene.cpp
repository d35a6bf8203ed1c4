// The upgrade board: rows of upgrade buttons on the left, the information board of
// the selected upgrade on the right, the star count in the top-right corner.
#include <string>
#include <vector>

#include "progress/ButtonUpgrade.h"
#include "progress/MainCode_Upgrade.h"
#include "shell/Scenes.h"
#include "core/UiKit.h"
#include "engine/Language.h"

using UPGRADE = TheEnumManager::KIND_OF_UPGRADE;

namespace {

constexpr Vector2 kButton{124, 124};
constexpr float kSpacing = 142;
constexpr float kFirstX = -745;
constexpr Vector2 kBoardAt{640, -40};
constexpr Vector2 kBoardSize{540, 860};

struct Row {
  const char* label;
  float y;
  std::vector<UPGRADE> upgrades;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {Translatable("支\n援"),
       250,
       {UPGRADE::freeze_time50, UPGRADE::freeze_range25, UPGRADE::posion_damage50, UPGRADE::posion_range25,
        UPGRADE::poision_time25, UPGRADE::grenade_damage25, UPGRADE::grenade_range25, UPGRADE::bigbom_damage25}},
      {Translatable("防\n线"),
       -20,
       {UPGRADE::home_defense15, UPGRADE::home_defense25, UPGRADE::metal_defense15, UPGRADE::metal_defense25,
        UPGRADE::thorn_defense15, UPGRADE::thorn_defense25}},
      {Translatable("战\n斗"),
       -290,
       {UPGRADE::weapon_damage5, UPGRADE::weapon_damage_10, UPGRADE::zombie_all_speed10,
        UPGRADE::zombie_infantry_speed20, UPGRADE::zombie_airforce_speed20, UPGRADE::zombie_damage20}},
  };
  return rows;
}

void AddHeader(Transform* root, MainCode_Upgrade* screen) {
  screen->buBack = UiKit::AddButton(root, "buBack", "返回", {-800, 475}, UiKit::Tone::Blue, {240, 100});
  Image* ribbon = UiKit::AddImage(root, "Ribbon", "ui/ribbon", {-20, 468}, {620, 166}, Color::Bytes(232, 162, 30));
  ribbon->raycastTarget = false;
  UiKit::AddText(root, "Title", "升级", {-20, 478}, {400, 100}, 68)->outlineWidth = UiKit::kTitleOutline;

  // Stars in use on the board out of all the stars won: said in words, since "10/57"
  // alone reads as ten to spend.
  Image* counter = UiKit::AddPanel(root, "StarCounter", {680, 475}, {500, 104}, true);
  Transform* c = counter->transform();
  UiKit::AddText(c, "Caption", "已用/获得", {-158, 0}, {160, 80}, 30);
  Image* star = UiKit::AddImage(c, "Star", "icon/star", {-38, 0}, {76, 76}, Color::Bytes(255, 206, 60));
  star->raycastTarget = false;
  screen->sprStar = star->sprite;
  screen->txtStar_Yellow = UiKit::AddText(c, "txtStar_Yellow", "0/0", {116, 2}, {210, 90}, 54);
  screen->txtStar_Yellow->color = Color::Bytes(255, 214, 80);
}

ButtonUpgrade* AddUpgradeButton(Transform* grid, UPGRADE kind, Vector2 at, const Sprite* star) {
  Image* socket = UiKit::AddImage(grid, "Socket", "upgrade/socket", at, {150, 150}, UiKit::kPanelDarkTint);
  socket->raycastTarget = false;
  Image* face = UiKit::AddImage(grid, std::string(EnumName(kind)), "", at, kButton, Color::White());
  face->preserveAspect = true;
  Button* b = face->gameObject()->AddComponent<Button>();
  b->targetGraphic = face;
  ButtonUpgrade* bu = face->gameObject()->AddComponent<ButtonUpgrade>();
  bu->eUpgrade = kind;
  Transform* t = face->transform();
  bu->imaStar = UiKit::AddImage(t, "imaStar", "", {-24, -96}, {44, 44}, Color::Bytes(255, 206, 60));
  bu->imaStar->sprite = star;
  bu->imaStar->raycastTarget = false;
  bu->txtValue = UiKit::AddText(t, "txtValue", "0", {22, -96}, {60, 50}, 40, TextAlign::MiddleLeft);
  return bu;
}

void AddGrid(Transform* root, MainCode_Upgrade* screen) {
  Transform* grid = &UiKit::AddNode(root, "Grid", {0, 0})->transform;
  Vector2 ringAt{};
  for (const Row& row : Rows()) {
    // Every strip is as wide as the longest row, its label in a column on the left.
    const float left = kFirstX - 165, right = kFirstX + kSpacing * 7 + 85;
    Image* strip = UiKit::AddPanel(grid, "Row", {(left + right) / 2, row.y - 14}, {right - left, 236}, true);
    strip->raycastTarget = false;
    // Two Chinese characters stand one above the other; English words need a smaller size.
    UiKit::AddText(grid, "RowLabel", row.label, {kFirstX - 118, row.y - 14}, {80, 180},
                   Language::Current() == "zh" ? 46 : 26);
    for (size_t i = 0; i < row.upgrades.size(); ++i) {
      const Vector2 at{kFirstX + kSpacing * static_cast<float>(i), row.y};
      AddUpgradeButton(grid, row.upgrades[i], at, screen->sprStar);
      if (row.upgrades[i] == UPGRADE::zombie_all_speed10) ringAt = at;
    }
  }
  // Over the buttons; the first selection moves it where it belongs.
  Image* ring =
      UiKit::AddImage(grid, "tranOfYellowCirle", "ui/selection_ring", ringAt, {168, 168}, Color(1, 0.85f, 0.2f, 0.6f));
  ring->raycastTarget = false;
  screen->tranOfYellowCirle = ring->transform();
}

void AddBoardInfo(Transform* root, MainCode_Upgrade* screen) {
  MainCode_Upgrade::BoardInfo& board = screen->m_BoardInfo;
  Image* panel = UiKit::AddPanel(root, "BoardInfo", kBoardAt, kBoardSize);
  Transform* p = panel->transform();
  board.txtName = UiKit::AddText(p, "txtName", "", {0, 320}, {460, 90}, 54);
  Image* socket = UiKit::AddImage(p, "Socket", "upgrade/socket", {0, 150}, {250, 250}, UiKit::kPanelDarkTint);
  socket->raycastTarget = false;
  board.imaIcon = UiKit::AddImage(p, "imaIcon", "", {0, 150}, {210, 210});
  board.imaIcon->preserveAspect = true;
  board.imaIcon->raycastTarget = false;
  // The longest line ("木屋防线耐久 +25%") stays clear of the frame.
  board.txtContent = UiKit::AddText(p, "txtContent", "", {0, -35}, {420, 110}, 38);

  UiKit::AddText(p, "Cost", "需要", {-110, -140}, {140, 70}, 42, TextAlign::MiddleRight);
  board.imaStar = UiKit::AddImage(p, "imaStar", "", {0, -140}, {70, 70}, Color::Bytes(255, 206, 60));
  board.imaStar->sprite = screen->sprStar;
  board.imaStar->raycastTarget = false;
  board.txtValueStar = UiKit::AddText(p, "txtValueStar", "", {105, -140}, {120, 70}, 52, TextAlign::MiddleLeft);
  UiKit::Lettered(board.txtValueStar);
  board.txtValueStar->color = Color::Bytes(255, 214, 80);

  // A little wider for the English "Upgrade".
  const bool chinese = Language::Current() == "zh";
  const Vector2 button{chinese ? 220.0f : 232.0f, 116};
  const float x = chinese ? 120 : 122;
  board.buUpgrade = UiKit::AddButton(p, "buUpgrade", "升级", {-x, -290}, UiKit::Tone::Green, button);
  board.buReset = UiKit::AddButton(p, "buReset", "退回", {x, -290}, UiKit::Tone::Red, button);
}

}  // namespace

void BuildUpgradeScene(World& world) {
  UiKit::AddMainCamera(world);

  SceneObject* canvas = UiKit::AddSceneCanvas(world, "upgrade/bg", Color::Bytes(24, 36, 50));
  Transform* root = &canvas->transform;

  // The controller sits on the canvas so its Start runs once every part exists.
  MainCode_Upgrade* screen = canvas->AddComponent<MainCode_Upgrade>();
  AddHeader(root, screen);
  AddGrid(root, screen);
  AddBoardInfo(root, screen);
  UiKit::AddText(root, "Hint", "星星不会被消耗：退回一项升级，它的星星就能再用。", {-310, -480}, {1260, 60}, 34);
}
