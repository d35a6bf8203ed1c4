#include "shell/TutorialSystem.h"

#include <algorithm>
#include <cmath>

#include "progress/TheDataManager.h"
#include "shell/UiKit.h"

namespace {

using TUTORIAL = TheTutorialManager::TUTORIAL;

constexpr const char* kTemplatePath = "Tutorial/TutorialSystem";
// Above the popups (200), so a step can point into a popup.
constexpr int kOverlayOrder = 250;
constexpr float kRingMargin = 60;  // pixels around the target
constexpr float kUiPixelsPerUnit = 100;  // a canvas is scaled by 0.01
constexpr float kRingMin = 150;           // small targets still get a ring that shows
constexpr Vector2 kHalfScreen{960, 540};

bool UnderCanvas(const Transform* t) {
  for (; t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return true;
  return false;
}

// The hand's offset from the ring's centre on the side given by the signs.
Vector2 HandOffset(Vector2 ringSize, float sx, float sy) {
  return {sx * (ringSize.x * 0.36f + 80), -sy * (ringSize.y * 0.36f + 85)};
}

// Lower right of the ring first; mirrored where the hand would leave the screen.
Vector2 HandSide(Vector2 centerPx, Vector2 ringSize) {
  for (float sy : {1.0f, -1.0f})
    for (float sx : {1.0f, -1.0f}) {
      const Vector2 c = centerPx + HandOffset(ringSize, sx, sy);
      if (std::fabs(c.x) + 80 <= 960 && std::fabs(c.y) + 85 <= 540) return {sx, sy};
    }
  return {1, 1};
}

Transform* Resolve(const std::string& path) {
  const size_t slash = path.find('/');
  SceneObject* root = World::Current().Find(std::string_view(path).substr(0, slash));
  if (!root) return nullptr;
  if (slash == std::string::npos) return &root->transform;
  Transform* t = root->transform.Find(std::string_view(path).substr(slash + 1));
  return t && t->gameObject()->activeInHierarchy() ? t : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- anchor

bool TutorialAnchor::Measure(const Transform* t, Vector2& center, Vector2& size) const {
  const Vector2 scale = t->LossyScale();
  Vector2 local;  // the rectangle's centre in the target's own units
  if (UnderCanvas(t)) {
    local = {(0.5f - t->pivot.x) * t->size.x, (0.5f - t->pivot.y) * t->size.y};
    size = {t->size.x * scale.x, t->size.y * scale.y};
  } else if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>(); r && r->sprite) {
    const Vector2 b = r->Bounds();
    local = {(0.5f - r->sprite->pivotX) * b.x, (0.5f - r->sprite->pivotY) * b.y};
    size = {b.x * scale.x, b.y * scale.y};
  } else {
    size = {1, 1};
  }
  const Vector3 c = t->TransformPoint({local.x, local.y, 0});
  center = {c.x, c.y};
  if (sizeOverride.x > 0) size = sizeOverride / kUiPixelsPerUnit;
  size = {std::fabs(size.x), std::fabs(size.y)};
  return true;
}

bool TutorialAnchor::FindTarget(Vector2& center, Vector2& size) const {
  const Transform* t = Resolve(target);
  return t && Measure(t, center, size);
}

// A list entry below the fold is brought into its list's view before it is ringed.
void TutorialAnchor::ScrollIntoView(const Transform* t) const {
  ScrollView* view = nullptr;
  for (const Transform* p = t->parent(); p && !view; p = p->parent()) view = p->gameObject()->GetComponent<ScrollView>();
  if (!view || !view->IsActiveAndEnabled()) return;
  ClipRect box, rect;
  UiSystem::VirtualRect(view->transform(), box);
  UiSystem::VirtualRect(t, rect);
  constexpr float kMargin = 12;
  if (rect.y1 > box.y1) view->ScrollBy(std::min(rect.y1 - box.y1 + kMargin, rect.y0 - box.y0));
  else if (rect.y0 < box.y0) view->ScrollBy(rect.y0 - box.y0 - kMargin);
}

// On screen and the topmost thing at its centre: nothing (a popup, the edge of a
// list) stands between the player and the target.
bool TutorialAnchor::CanBePressed(const Transform* t, Vector2 center) const {
  const Vector3 at{center.x, center.y, 0};
  Graphic* top = World::Current().ui().HitTest(UiSystem::WorldToVirtual(at));
  if (!UnderCanvas(t)) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector2 v = cam->WorldToVirtual(at);
    return !top && v.x >= 0 && v.x <= 1920 && v.y >= 0 && v.y <= 1080;
  }
  for (const Transform* p = t; p; p = p->parent()) {
    auto* button = p->gameObject()->GetComponent<Button>();
    if (button && button->IsActiveAndEnabled()) {
      if (!button->interactable) return false;
      break;
    }
  }
  return top && top->transform()->IsChildOf(t);
}

void TutorialAnchor::OnEnable() {
  phase_ = 0;
  nudge_ = 0;
  Follow();
}

void TutorialAnchor::Update() {
  phase_ += Time::unscaledDeltaTime();
  nudge_ = std::max(0.0f, nudge_ - Time::unscaledDeltaTime());
  Follow();
}

void TutorialAnchor::Follow() {
  auto* box = GetComponent<BoxCollider2D>();
  auto* step = GetComponent<StepTutorial>();
  const Transform* t = Resolve(target);
  if (t) ScrollIntoView(t);
  Vector2 center, size;
  const bool found = t && Measure(t, center, size) && CanBePressed(t, center);
  if (step) {
    step->bGone = !t;
    step->bShown = found;
    step->bSeen = step->bSeen || found;
  }
  for (Transform* part : {ring, hand, bubble})
    if (part && part->gameObject()->activeSelf() != found) part->gameObject()->SetActive(found);
  if (!found) {
    if (box) box->size = {0, 0};
    return;
  }
  transform()->SetPosition({center.x, center.y, transform()->GetPosition().z});
  const Vector2 px = size * kUiPixelsPerUnit;
  if (box) box->size = px;
  // The ring breathes and the hand taps, in real time: popups may freeze the battle.
  const float beat = 0.5f + 0.5f * std::sin(phase_ * 5.0f);
  const Vector2 ringSize{std::max(px.x + kRingMargin, kRingMin), std::max(px.y + kRingMargin, kRingMin)};
  const float jump = nudge_ / kNudgeTime;  // 1 just after a refused tap, down to 0
  if (ring) {
    ring->size = ringSize;
    const float s = 1.0f + 0.06f * beat + 0.25f * jump;
    ring->localScale = {s, s, 1};
  }
  const Vector2 centerPx = center * kUiPixelsPerUnit;
  if (hand) {
    // The fingertip (the picture's top-left corner) rests on the ring's lower right,
    // or on another side of it, mirrored, where the hand would leave the screen.
    const Vector2 side = HandSide(centerPx, ringSize);
    const float sx = side.x, sy = side.y;
    hand->localScale = {sx, sy, 1};
    const Vector2 at = HandOffset(ringSize, sx, sy) - Vector2(sx, -sy) * (12 * beat);
    hand->localPosition = {at.x, at.y, 0};
  }
  if (bubble) {
    Vector2 at;
    if (hintAt) {
      at = *hintAt;
    } else {
      // Above a target in the lower half of the screen, below one in the upper half.
      const float side = centerPx.y < 0 ? 1.0f : -1.0f;
      at = {centerPx.x, centerPx.y + side * (ringSize.y * 0.5f + bubble->size.y * 0.5f + 16)};
    }
    const Vector2 half = bubble->size * 0.5f;
    at.x = std::clamp(at.x, -kHalfScreen.x + half.x + 8, kHalfScreen.x - half.x - 8);
    at.y = std::clamp(at.y, -kHalfScreen.y + half.y + 8, kHalfScreen.y - half.y - 8);
    const float shake = 14.0f * jump * std::sin(nudge_ * 60.0f);
    bubble->localPosition = {at.x - centerPx.x + shake, at.y - centerPx.y, 0};
  }
}

// ---------------------------------------------------------------- content

namespace {

std::function<bool()> Equipped(TheEnumManager::WEAPON gun) {
  return [gun] {
    if (!TheDataManager::Instance) return false;
    const auto* we = TheDataManager::Instance->THE_DATA_PLAYER().GetWeapon(gun);
    return we && we->bEquiped;
  };
}

}  // namespace

const std::vector<TutorialStepSpec>& TutorialSteps() {
  constexpr Vector2 kUnderPopup{0, -470};
  using WEAPON = TheEnumManager::WEAPON;
  // Targets are the object names the screens give their controls.
  static const std::vector<TutorialStepSpec> steps = {
      // Hints of steps inside a popup sit under the popup's panel, clear of its content.
      {TUTORIAL::check_in, "check_in/Panel/Page/Track_1/buGetReward", 0.3f, "每天签到，领取今天的奖励！", {}, kUnderPopup},
      {TUTORIAL::check_in, "reward/Panel/buReceive", 0.3f, "点击领取", {}, kUnderPopup},
      {TUTORIAL::level_selection, "ButtonLevel_1", 0.3f, "选择第一关"},
      {TUTORIAL::level_selection, "PopupDifficuft/Panel/buEasy", 0.3f, "先从简单难度开始", {}, kUnderPopup},
      {TUTORIAL::level_selection, "PopupDifficuft/Panel/buStart", 0.2f, "出发！", {}, kUnderPopup},
      {TUTORIAL::gameplay, "StartTarget", 0.6f, "射击木箱，开始战斗！", {200, 200}},
      {TUTORIAL::weapon, "reward/Panel/buReceive", 0.3f, "解锁了新武器！点击领取", {}, kUnderPopup},
      {TUTORIAL::weapon, "TrackWeapon_shotgun/buEquip", 0.3f, "装备霰弹枪", {}, {}, Equipped(WEAPON::shotgun)},
      {TUTORIAL::weapon, "buStart", 0.3f, "带上它去战斗！"},
      {TUTORIAL::equip_fn90, "reward/Panel/buReceive", 0.3f, "解锁了FN P90！点击领取", {}, kUnderPopup},
      {TUTORIAL::equip_fn90, "TrackWeapon_fn_p90/buEquip", 0.3f, "装备FN P90", {}, {}, Equipped(WEAPON::fn_p90)},
      {TUTORIAL::equip_fn90, "buStart", 0.3f, "带上它去战斗！"},
  };
  return steps;
}

const std::vector<TUTORIAL>& TutorialOrder() {
  static const std::vector<TUTORIAL> order = {TUTORIAL::check_in, TUTORIAL::level_selection, TUTORIAL::gameplay,
                                              TUTORIAL::weapon, TUTORIAL::equip_fn90};
  return order;
}

// ---------------------------------------------------------------- template

namespace {

StepTutorial* BuildStep(World& w, Transform* group, const TutorialStepSpec& entry, int index) {
  SceneObject* o = UiKit::AddNode(group, "Step_" + std::to_string(index), {0, 0}, {10, 10});
  o->tag = "isTutorial";
  auto* step = o->AddComponent<StepTutorial>();
  step->eTutorial = entry.tutorial;
  step->fTimeDelay = entry.delay;
  step->isDone = entry.done;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  box->size = {0, 0};
  auto* anchor = o->AddComponent<TutorialAnchor>();
  anchor->target = entry.target;
  anchor->sizeOverride = entry.sizeOverride;
  anchor->hintAt = entry.hintAt;
  Image* ring = UiKit::AddImage(&o->transform, "Ring", "tutorial/ring", {0, 0}, {200, 200});
  ring->raycastTarget = false;
  anchor->ring = &ring->gameObject()->transform;
  if (!entry.hint.empty()) {
    Image* bubble = UiKit::AddImage(&o->transform, "Bubble", "tutorial/bubble", {0, 0}, {620, 110});
    bubble->type = Image::Type::Sliced;
    bubble->raycastTarget = false;
    Text* t = UiKit::AddText(&bubble->gameObject()->transform, "Hint", entry.hint, {0, 0}, {580, 90}, 42);
    t->color = Color::Bytes(70, 44, 20);
    anchor->bubble = &bubble->gameObject()->transform;
  }
  // Last, so the hand is drawn over the hint.
  Image* hand = UiKit::AddImage(&o->transform, "Hand", "tutorial/hand", {0, 0}, {160, 170});
  hand->raycastTarget = false;
  anchor->hand = &hand->gameObject()->transform;
  (void)w;
  o->SetActive(false);
  return step;
}

}  // namespace

SceneObject* BuildTutorialSystem(World& w) { return BuildTutorialSystem(w, TutorialSteps()); }

SceneObject* BuildTutorialSystem(World& w, const std::vector<TutorialStepSpec>& steps) {
  SceneObject* root = w.CreateObject("TutorialSystem");
  auto* manager = root->AddComponent<TheTutorialManager>();
  SceneObject* canvas = w.CreateObject("TutorialCanvas", &root->transform);
  canvas->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
  for (TUTORIAL kind : TutorialOrder()) {
    SceneObject* group = UiKit::AddNode(&canvas->transform, std::string(EnumName(kind)), {0, 0});
    TheTutorialManager::Tutorial t;
    t.eTutorial = kind;
    t.objGroup = group;
    int i = 0;
    for (const TutorialStepSpec& entry : steps)
      if (entry.tutorial == kind) t.LIST_STEP.push_back(BuildStep(w, &group->transform, entry, i++));
    manager->LIST_TUTORIAL.push_back(std::move(t));
  }
  // Steps built outside a template register themselves as they are made; none is on
  // screen until a tutorial starts.
  manager->CURRENT_STEP_TUTORIAL = nullptr;
  return root;
}

void RegisterTutorialSystem() {
  Prefabs::Register(kTemplatePath, [](World& w) { return BuildTutorialSystem(w); });
}
