/*
 * Builds the daily check-in popup out of UI nodes and hands the pieces to a CheckIn component.
 * BuildTrack makes one day cell and returns it as a Track of pointers; BuildCheckInPopup collects
 * these in LIST_TRACK from left to right, then adds the arrows, the page counter and the reward
 * calendar.
 */
#include "progress/CheckIn.h"
#include "progress/ContentLoader.h"
#include "shell/MapClips.h"
#include "shell/Popups.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"
#include "engine/Language.h"

namespace {
constexpr Vector2 kPanel{1480, 800};
constexpr Vector2 kCell{270, 360};
constexpr float kCellGap = 310;
constexpr float kCellsY = -40;

Button* ArrowButton(Transform* parent, const std::string& name, std::string_view icon, Vector2 pos) {
  Button* b = UiKit::AddButton(parent, name, "", pos, UiKit::Tone::Blue, {120, 120});
  Image* img = UiKit::AddImage(b->transform(), "Icon", icon, {0, 4}, {84, 84});
  img->raycastTarget = false;
  return b;
}

CheckIn::Track BuildTrack(Transform* page, int i) {
  CheckIn::Track t;
  // The offset centres a row of four: i = 0 to 3 gives x = -465, -155, 155 and 465.
  SceneObject* root = UiKit::AddNode(page, "Track_" + std::to_string(i + 1), {(i - 1.5f) * kCellGap, 0}, kCell);
  Transform* r = &root->transform;
  // Behind today's cell, turning.
  Image* ray = UiKit::AddImage(r, "Ray", "ui/ray", {0, 0}, {520, 520}, Color(1, 0.9f, 0.5f, 0.4f));
  // At 520 wide the ray reaches past the 310 cell gap over its neighbours, so it must not take
  // their presses.
  ray->raycastTarget = false;
  t.objRay = ray->gameObject();

  Image* cell = UiKit::AddImage(r, "buGetReward", "map/checkin_cell", {0, 0}, kCell, UiKit::kPanelDarkTint);
  // The cell's own image is the press area; the texts and badges below are its children and move
  // with it.
  t.buGetReward = cell->gameObject()->AddComponent<Button>();
  t.buGetReward->targetGraphic = cell;
  Transform* c = cell->transform();
  t.txtDay = UiKit::AddText(c, "txtDay", Tr("天数 {}", {"1"}), {0, 136}, {240, 60}, 40);
  t.imaIcon = UiKit::AddImage(c, "imaIcon", "", {0, 6}, {170, 170});
  t.imaIcon->preserveAspect = true;
  t.imaIcon->raycastTarget = false;
  t.txtValue = UiKit::AddText(c, "txtValue", "+0", {0, -128}, {240, 64}, 50);
  t.txtValue->color = Color::Bytes(255, 226, 120);

  Image* note = UiKit::AddImage(c, "objNote", "map/checkin_today", {80, 194}, {150, 64}, Color::Bytes(200, 50, 40));
  note->raycastTarget = false;
  UiKit::AddText(note->transform(), "Text", "今日", {0, 3}, {140, 56}, 34);
  t.objNote = note->gameObject();

  // A day gone by: the cell under its day's name shaded and stamped.
  Image* past =
      UiKit::AddImage(c, "objPast", "ui/panel_dark", {0, -36}, {kCell.x - 16, kCell.y - 88}, Color(0, 0, 0, 0.55f));
  // The shade is 272 tall around y = -36, so its top edge at 100 stays under the day's name, which
  // starts at 106. Presses go through it to the cell.
  past->raycastTarget = false;
  UiKit::AddImage(past->transform(), "Stamp", "publisher/stamp", {0, 30}, {150, 150}, Color::Bytes(216, 50, 44))
      ->raycastTarget = false;
  UiKit::AddText(past->transform(), "Text", "已过", {0, -92}, {200, 60}, 40);
  t.objPast = past->gameObject();
  t.objPast->SetActive(false);
  return t;
}
}  // namespace

SceneObject* BuildCheckInPopup(Transform* canvas) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, std::string(EnumName(PopupId::check_in)), "每日签到", kPanel);
  Transform* p = f.panel->transform();
  f.title->transform()->localPosition.y = kPanel.y / 2 - 100;
  CheckIn* ci = f.root->AddComponent<CheckIn>();
  ci->buClose = f.close;
  UiKit::AddText(p, "Hint", "每天来领取当天的奖励，错过的日子不能补领。", {0, kPanel.y / 2 - 162}, {1200, 50}, 32);

  SceneObject* page = UiKit::AddNode(p, "Page", {0, kCellsY}, {4 * kCellGap, kCell.y});
  for (int i = 0; i < CheckIn::kDaysPerPage; ++i) ci->LIST_TRACK.push_back(BuildTrack(&page->transform, i));
  // The pop-in plays on the page node alone, so the panel, title and arrows stay still.
  ci->m_animator = AddPopInAnimator(page);

  // The arrows sit at x = -670 and 670, 120 wide, so their inner edges at 610 just clear the outer
  // cells, which end at 600.
  ci->buBackPage = ArrowButton(p, "buBackPage", "icon/back", {-kPanel.x / 2 + 70, kCellsY});
  ci->buNextPage = ArrowButton(p, "buNextPage", "icon/next", {kPanel.x / 2 - 70, kCellsY});
  ci->txtCountPage = UiKit::AddText(p, "txtCountPage", "1/9", {0, -kPanel.y / 2 + 90}, {300, 60}, 46);

  const GameContent& content = GameContent::Current();
  // Until the content is loaded the calendar is left as CheckIn created it.
  if (content.loaded) ci->LIST_REWARD = CheckIn::CalendarOf(GameContent::Pointers(content.rewards));
  return f.root;
}
