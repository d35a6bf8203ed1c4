#include "shell/TutorialSystem.h"

#include <algorithm>
#include <cmath>

#include "progress/TheDataManager.h"
#include "core/UiKit.h"
#include "shell/TutorialPlacement.h"
#include "engine/Language.h"

namespace {

using TUTORIAL = TheTutorialManager::TUTORIAL;

constexpr const char* kTemplatePath = "Tutorial/TutorialSystem";
// Above the popups (200), so a step can point into a popup.
constexpr int kOverlayOrder = 250;
constexpr float kRingMargin = 60;        // pixels around the target
constexpr float kUiPixelsPerUnit = 100;  // a canvas is scaled by 0.01
constexpr float kRingMin = 150;          // small targets still get a ring that shows
constexpr Vector2 kHalfScreen{960, 540};
constexpr float kHintFont = 42;
constexpr float kHintPadding = 110;  // the bubble's rim and some air around the text
constexpr float kHintLine = 110;     // the bubble's height for one line

bool UnderCanvas(const Transform* t) {
  for (; t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return true;
  return false;
}

Transform* Resolve(const std::string& path) {
  const size_t slash = path.find('/');
  SceneObject* root = World::Current().Find(std::string_view(path).substr(0, slash));
  if (!root) return nullptr;
  if (slash == std::string::npos) return &root->transform;
  Transform* t = root->transform.Find(std::string_view(path).substr(slash + 1));
  return t && t->gameObject()->activeInHierarchy() ? t : nullptr;
}

// Canvas pixels (origin at the centre, y up) of a UI element's rectangle.
HintRect CanvasRect(const Transform* t) {
  ClipRect r;
  UiSystem::VirtualRect(t, r);
  return {{r.x0 - kHalfScreen.x, kHalfScreen.y - r.y1}, {r.x1 - kHalfScreen.x, kHalfScreen.y - r.y0}};
}

const Canvas* CanvasOf(const Transform* t) {
  for (; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
  return nullptr;
}

// Whether `a` is drawn over `b`: a later canvas, or later in the same canvas's
// depth-first order (and not one of b's ancestors, drawn under it).
bool DrawnOver(const Transform* a, const Transform* b) {
  const Canvas *ca = CanvasOf(a), *cb = CanvasOf(b);
  if (ca != cb) return ca && cb && ca->sortingOrder > cb->sortingOrder;
  if (b->IsChildOf(a)) return false;
  if (a->IsChildOf(b)) return true;
  std::vector<const Transform*> up;
  for (const Transform* p = b; p; p = p->parent()) up.push_back(p);
  for (const Transform* p = a; p->parent(); p = p->parent()) {
    const auto at = std::find(up.begin(), up.end(), p->parent());
    if (at == up.end()) continue;
    // p and the step below the common ancestor on b's side are siblings.
    const Transform* q = *(at - 1);
    return p->GetSiblingIndex() > q->GetSiblingIndex();
  }
  return false;
}

// Nothing drawn over it: what the pointer finds at its centre is the element itself
// or lies under it (its panel, the screen's background), not a popup's shade.
bool Uncovered(const Transform* t) {
  const HintRect r = CanvasRect(t);
  const Vector2 c = r.Center();
  Graphic* top = World::Current().ui().HitTest({c.x + kHalfScreen.x, kHalfScreen.y - c.y});
  return !top || top->transform()->IsChildOf(t) || !DrawnOver(top->transform(), t);
}

bool Related(const Transform* a, const Transform* b) { return a->IsChildOf(b) || b->IsChildOf(a); }

// The bubble is as wide as its text needs: a Chinese character takes about its font
// size, Latin letters and digits about half of it.
Vector2 BubbleSize(const std::string& text) {
  float line = 0, widest = 0;
  int lines = 1;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (b == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    } else {
      line += (n >= 3 ? 1.0f : 0.58f) * kHintFont;
    }
    i += n;
  }
  widest = std::max(widest, line);
  return {std::max(widest + kHintPadding, 220.0f), kHintLine + static_cast<float>(lines - 1) * kHintFont * 1.25f};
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
  for (const Transform* p = t->parent(); p && !view; p = p->parent())
    view = p->gameObject()->GetComponent<ScrollView>();
  if (!view || !view->IsActiveAndEnabled()) return;
  ClipRect box, rect;
  UiSystem::VirtualRect(view->transform(), box);
  UiSystem::VirtualRect(t, rect);
  constexpr float kMargin = 12;
  if (rect.y1 > box.y1)
    view->ScrollBy(std::min(rect.y1 - box.y1 + kMargin, rect.y0 - box.y0));
  else if (rect.y0 < box.y0)
    view->ScrollBy(rect.y0 - box.y0 - kMargin);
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
  placed_ = false;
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
  // Looked at again when the target moves and after taps (a tab switched, a popup
  // opened), and twice a second in case the screen changed by itself.
  replaceIn_ -= Time::unscaledDeltaTime();
  if (!placed_ || replaceIn_ <= 0 || Input::GetMouseButtonUp(0) || Vector2::Distance(centerPx, placedAt_) > 4 ||
      Vector2::Distance(ringSize, placedRing_) > 4) {
    replaceIn_ = 0.5f;
    Place(t, centerPx, ringSize);
    placedAt_ = centerPx;
    placedRing_ = ringSize;
    placed_ = true;
  }
  if (hand) {
    // The hand taps towards the target along its own diagonal.
    const Vector2 f = placement_.handFlip;
    const Vector2 at = placement_.handCenter - centerPx - Vector2(f.x, -f.y) * (12 * beat);
    hand->localScale = {f.x, f.y, 1};
    hand->localPosition = {at.x, at.y, 0};
  }
  if (bubble) {
    const float shake = 14.0f * jump * std::sin(nudge_ * 60.0f);
    const Vector2 at = placement_.bubbleCenter - centerPx;
    bubble->localPosition = {at.x + shake, at.y, 0};
  }
}

// Looks at what else is on screen now and puts the hand and the hint where they
// cover none of it.
void TutorialAnchor::Place(const Transform* t, Vector2 centerPx, Vector2 ringSize) {
  HintScene scene;
  scene.ring = HintRect::Around(centerPx, ringSize);
  scene.handSize = hand ? hand->size : Vector2{};
  scene.bubbleSize = bubble ? bubble->size : Vector2{};
  scene.prefer = hintAt;
  const Transform* self = this->transform();
  std::vector<Button*> buttons;
  World::Current().FindObjectsOfType(buttons);
  for (Button* b : buttons) {
    const Transform* bt = b->transform();
    if (!b->enabled() || Related(bt, t) || bt->IsChildOf(self) || !UnderCanvas(bt) || !Uncovered(bt)) continue;
    scene.controls.push_back(CanvasRect(bt));
  }
  std::vector<Text*> texts;
  World::Current().FindObjectsOfType(texts);
  for (Text* x : texts) {
    const Transform* xt = x->transform();
    if (x->text.empty() || x->color.a <= 0 || Related(xt, t) || xt->IsChildOf(self) || !Uncovered(xt)) continue;
    scene.texts.push_back(CanvasRect(xt));
  }
  std::vector<Image*> images;
  World::Current().FindObjectsOfType(images);
  for (Image* x : images) {
    const Transform* xt = x->transform();
    if (x->color.a <= 0.05f || xt->IsChildOf(self) || t->IsChildOf(xt) || !UnderCanvas(xt)) continue;
    const HintRect r = CanvasRect(xt);
    const Vector2 size = r.max - r.min;
    if (size.x > 0.4f * 1920 || size.y > 0.4f * 1080 || !Uncovered(xt)) continue;  // a panel, a backdrop
    scene.pictures.push_back(r);
  }
  placement_ = PlaceHint(scene);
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
      {TUTORIAL::check_in,
       "check_in/Panel/Page/Track_1/buGetReward",
       0.3f,
       Translatable("每天签到，领取今天的奖励！"),
       {},
       kUnderPopup},
      {TUTORIAL::check_in, "reward/Panel/buReceive", 0.3f, Translatable("点击领取"), {}, kUnderPopup},
      {TUTORIAL::level_selection, "ButtonLevel_1", 0.3f, Translatable("选择第一关")},
      {TUTORIAL::level_selection,
       "PopupDifficuft/Panel/buEasy",
       0.3f,
       Translatable("先从简单难度开始"),
       {},
       kUnderPopup},
      {TUTORIAL::level_selection, "PopupDifficuft/Panel/buStart", 0.2f, Translatable("出发！"), {}, kUnderPopup},
      {TUTORIAL::gameplay, "StartTarget", 0.6f, Translatable("射击木箱，开始战斗！"), {200, 200}},
      {TUTORIAL::weapon, "reward/Panel/buReceive", 0.3f, Translatable("解锁了新武器！点击领取"), {}, kUnderPopup},
      {TUTORIAL::weapon,
       "TrackWeapon_shotgun/buEquip",
       0.3f,
       Translatable("装备霰弹枪"),
       {},
       {},
       Equipped(WEAPON::shotgun)},
      {TUTORIAL::weapon, "buStart", 0.3f, Translatable("带上它去战斗！")},
      {TUTORIAL::equip_fn90, "reward/Panel/buReceive", 0.3f, Translatable("解锁了FN P90！点击领取"), {}, kUnderPopup},
      {TUTORIAL::equip_fn90,
       "TrackWeapon_fn_p90/buEquip",
       0.3f,
       Translatable("装备FN P90"),
       {},
       {},
       Equipped(WEAPON::fn_p90)},
      {TUTORIAL::equip_fn90, "buStart", 0.3f, Translatable("带上它去战斗！")},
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
    const Vector2 size = BubbleSize(Tr(entry.hint));  // as wide as the language shown needs
    Image* bubble = UiKit::AddImage(&o->transform, "Bubble", "tutorial/bubble", {0, 0}, size);
    bubble->type = Image::Type::Sliced;
    bubble->raycastTarget = false;
    Text* t = UiKit::AddText(&bubble->gameObject()->transform, "Hint", entry.hint, {0, 0},
                             {size.x - kHintPadding / 3, size.y - 20}, kHintFont);
    // Dark ink on the light bubble.
    t->color = UiKit::kInkColor;
    t->outline = Color::Clear();
    t->outlineWidth = 0;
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
