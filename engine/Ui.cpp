/*
 * Lays out and draws the UI trees, and turns pointer events into clicks, scrolling and slider
 * moves. Drawing and hit testing share one walk, Gather and then Visit, so what is painted last is
 * hit first. A press remembers the button, list or slider under it; moves and the release act on
 * those pointers, which ForgetObject must drop when their object goes. Clicks are only queued
 * during input and run later by DispatchClicks. Virtual coordinates start at the top left with y
 * down, while local and world y go up.
 */
#include "engine/Ui.h"

#include <algorithm>

#include "engine/Language.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

// The canvas scale divides by this and WorldToVirtual multiplies by it, so one canvas pixel is one
// virtual pixel unless a transform in between is scaled.
constexpr float kUiPixelsPerUnit = 100.0f;

// ---------------------------------------------------------------- widgets

void Canvas::OnAttach() {
  world().canvases.push_back(this);
  transform()->localScale = {1.0f / kUiPixelsPerUnit, 1.0f / kUiPixelsPerUnit, 1};
  transform()->size = {World::kVirtualWidth, World::kVirtualHeight};
}
void Canvas::OnDetach() { world().Unregister(world().canvases, this); }
void Canvas::Awake() {}

int Button::AddListener(Listener fn) {
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}
void Button::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}
void Button::RemoveAllListeners() { listeners_.clear(); }
void Button::Click() {
  // Runs a copy, so a listener may add or remove listeners, itself included. One removed during
  // the click still runs this time, and one added waits for the next.
  auto snapshot = listeners_;
  for (auto& [id, fn] : snapshot)
    if (fn) fn();
}
void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Image>();
}

// Generation 0 shows the text as written. Otherwise the translation is kept until the generation
// or the source text changes, so drawing each frame does not look it up again.
const std::string& Text::Shown() const {
  const int now = Language::Generation();
  if (now == 0) return text;
  if (shownIn_ != now || shownFor_ != text) {
    shownFor_ = text;
    shown_ = Language::Translate(text.c_str());
    shownIn_ = now;
  }
  return shown_;
}

void Slider::SetValue(float v) {
  value_ = std::clamp(v, minValue, maxValue);
  // Equal limits would divide by zero; the slider then shows empty.
  const float t = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = t;
  if (handle) {
    const Transform* along = fill ? fill->transform() : transform();
    // Left end of the track in the handle's parent space. It suits a handle beside a fill whose
    // pivot is in the middle, or, without a fill, a child of the slider. A fill 200 wide at x 0
    // starts at -100, so t = 0.25 puts the handle at -50.
    const float x0 = fill ? along->localPosition.x - along->size.x * 0.5f : -along->size.x * 0.5f;
    handle->localPosition.x = x0 + t * along->size.x;
  }
}

// The inverse of SetValue, measured on the whole fill rectangle, which fillAmount does not shrink.
// For a track from 100 to 300, a pointer at 150 gives a quarter of the range; beyond the ends it
// gives the limits. A track without width keeps the current value.
float Slider::ValueAt(float virtualX) const {
  ClipRect r;
  if (!UiSystem::VirtualRect(fill ? fill->transform() : transform(), r) || r.x1 <= r.x0) return value_;
  const float t = std::clamp((virtualX - r.x0) / (r.x1 - r.x0), 0.0f, 1.0f);
  return minValue + t * (maxValue - minValue);
}

// The content's starting height; scrolling is always set as an offset from it, so steps do not add
// up errors.
void ScrollView::Awake() { baseY_ = content ? content->localPosition.y : 0; }
float ScrollView::MaxScroll() const { return std::max(0.0f, contentHeight - transform()->size.y); }
float ScrollView::verticalNormalizedPosition() const {
  float m = MaxScroll();
  // 1 is the top and 0 the bottom: scrolled 75 of 300 gives 0.75. Content that fits reports 1.
  return m > 0 ? 1.0f - scroll_ / m : 1.0f;
}
void ScrollView::SetVerticalNormalizedPosition(float v) {
  scroll_ = (1.0f - std::clamp(v, 0.0f, 1.0f)) * MaxScroll();
  if (content) content->localPosition.y = baseY_ + scroll_;
}
void ScrollView::ScrollBy(float dy) {
  if (!vertical) return;
  // A positive dy moves the content up and shows what lies lower.
  scroll_ = std::clamp(scroll_ + dy, 0.0f, MaxScroll());
  if (content) content->localPosition.y = baseY_ + scroll_;
}

// ---------------------------------------------------------------- geometry

Vector2 UiSystem::WorldToVirtual(Vector3 w) {
  return {w.x * kUiPixelsPerUnit + World::kVirtualWidth * 0.5f, World::kVirtualHeight * 0.5f - w.y * kUiPixelsPerUnit};
}

Vector3 UiSystem::VirtualToWorld(Vector2 v) {
  return {(v.x - World::kVirtualWidth * 0.5f) / kUiPixelsPerUnit,
          (World::kVirtualHeight * 0.5f - v.y) / kUiPixelsPerUnit, 0};
}

namespace {
// The rectangle around the pivot, which is the local origin: width 100 with pivot 0.25 runs from
// -25 to 75.
void LocalRect(const Transform* t, float& x0, float& y0, float& x1, float& y1) {
  x0 = -t->pivot.x * t->size.x;
  x1 = (1 - t->pivot.x) * t->size.x;
  y0 = -t->pivot.y * t->size.y;
  y1 = (1 - t->pivot.y) * t->size.y;
}

void Corners(const Affine2D& m, float x0, float y0, float x1, float y1, Vector2 out[4]) {
  // Goes round from the bottom left in local space, so entries 0 and 2 are opposite corners.
  Vector2 c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i) {
    Vector2 w = m.Apply(c[i]);
    out[i] = UiSystem::WorldToVirtual({w.x, w.y, 0});
  }
}

bool Intersect(const ClipRect& a, const ClipRect& b, ClipRect& out) {
  // The new value is complete before it is assigned, so out may be one of the inputs, as it is in
  // Visit.
  out = {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  // Rectangles that do not meet give one of zero size, not one turned inside out.
  if (out.x1 < out.x0) out.x1 = out.x0;
  if (out.y1 < out.y0) out.y1 = out.y0;
  return true;
}

bool Inside(const ClipRect& r, Vector2 p) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }
}  // namespace

// The upright box around the four corners, so for a turned element it is larger than the element.
// ScrollView clipping uses this box. The result is always true.
bool UiSystem::VirtualRect(const Transform* t, ClipRect& out) {
  float x0, y0, x1, y1;
  LocalRect(t, x0, y0, x1, y1);
  Vector2 q[4];
  Corners(t->WorldMatrix(), x0, y0, x1, y1, q);
  out = {q[0].x, q[0].y, q[0].x, q[0].y};
  for (auto& p : q) {
    out.x0 = std::min(out.x0, p.x);
    out.y0 = std::min(out.y0, p.y);
    out.x1 = std::max(out.x1, p.x);
    out.y1 = std::max(out.y1, p.y);
  }
  return true;
}

// ---------------------------------------------------------------- traversal

static void EmitImage(const Image& img, const Transform* t, int clip, bool pressed, DrawList& out) {
  Color col = img.color;
  if (pressed) col = col * Color(0.82f, 0.82f, 0.82f, 1);
  // A fillAmount of zero hides every image type, not only Filled.
  if (col.a <= 0 || img.fillAmount <= 0) return;
  Affine2D m = t->WorldMatrix();
  float x0, y0, x1, y1;
  LocalRect(t, x0, y0, x1, y1);
  const Sprite* s = img.sprite ? img.sprite : SpriteAtlas::White();
  // Fits the sprite's proportions inside the rectangle, centred: a square sprite in 200 x 100 is
  // drawn 100 x 100. The built-in white sprite is left to stretch.
  if (img.preserveAspect && img.sprite && s->h > 0 && (y1 - y0) > 0) {
    float want = s->w / s->h, have = (x1 - x0) / (y1 - y0);
    if (have > want) {
      float w = (y1 - y0) * want, cx = (x0 + x1) / 2;
      x0 = cx - w / 2;
      x1 = cx + w / 2;
    } else {
      float h = (x1 - x0) / want, cy = (y0 + y1) / 2;
      y0 = cy - h / 2;
      y1 = cy + h / 2;
    }
  }
  DrawCommand c;
  c.ui = true;
  c.clip = clip;
  c.color = col;
  c.sprite = s;
  c.objectId = t->gameObject()->Id();
  float u0 = s->x, u1 = s->x + s->w, v0 = s->y, v1 = s->y + s->h;
  bool sliced =
      img.type == Image::Type::Sliced && (s->border[0] > 0 || s->border[1] > 0 || s->border[2] > 0 || s->border[3] > 0);
  if (sliced) {
    // Nine quads; borders keep their pixel size (clamped to half the rectangle).
    float bl = std::min(s->border[0], (x1 - x0) / 2), br = std::min(s->border[2], (x1 - x0) / 2);
    float bb = std::min(s->border[1], (y1 - y0) / 2), bt = std::min(s->border[3], (y1 - y0) / 2);
    float xs[4] = {x0, x0 + bl, x1 - br, x1}, ys[4] = {y0, y0 + bb, y1 - bt, y1};
    // The picture side keeps the full border even where the drawn one was clamped, so a tight
    // corner is squeezed, not cut off.
    float us[4] = {u0, u0 + s->border[0], u1 - s->border[2], u1};
    // Page rows grow downwards while local y grows upwards.
    float vs[4] = {v1, v1 - s->border[1], v0 + s->border[3], v0};
    for (int iy = 0; iy < 3; ++iy)
      for (int ix = 0; ix < 3; ++ix) {
        // Drops empty cells: borders of 30 and 30 in a width of 40 are clamped to 20 each, which
        // leaves the middle column no width.
        if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
        DrawCommand q = c;
        q.u0 = us[ix];
        q.u1 = us[ix + 1];
        q.v0 = vs[iy + 1];
        q.v1 = vs[iy];
        Corners(m, xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], q.p);
        out.commands.push_back(q);
      }
    return;
  }
  // Cuts the quad and its part of the picture by the same share, so the picture is uncovered, not
  // stretched: at 0.25, a quad from 0 to 100 ends at 25 and shows the first quarter of the sprite.
  if (img.type == Image::Type::Filled && img.fillAmount < 1) {
    float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (img.fillMethod == Image::FillMethod::Horizontal) {
      if (!img.fillFromEnd) {
        x1 = x0 + (x1 - x0) * f;
        u1 = u0 + (u1 - u0) * f;
      } else {
        x0 = x1 - (x1 - x0) * f;
        u0 = u1 - (u1 - u0) * f;
      }
    } else {
      if (!img.fillFromEnd) {
        y1 = y0 + (y1 - y0) * f;
        // Filling from the bottom keeps v1, the page row at the bottom edge, and brings the top
        // row v0 down towards it.
        v0 = v1 - (v1 - v0) * f;
      } else {
        y0 = y1 - (y1 - y0) * f;
        v1 = v0 + (v1 - v0) * f;
      }
    }
  }
  c.u0 = u0;
  c.u1 = u1;
  c.v0 = v0;
  c.v1 = v1;
  Corners(m, x0, y0, x1, y1, c.p);
  out.commands.push_back(c);
}

static void EmitText(const Text& txt, const Transform* t, int clip, DrawList& out) {
  if (txt.text.empty() || txt.color.a <= 0) return;
  ClipRect r;
  UiSystem::VirtualRect(t, r);
  Affine2D m = t->WorldMatrix();
  // The canvas's own scale cancels against the pixels per unit: size 24 stays 24 on a plain canvas
  // and becomes 48 under a transform scaled by 2.
  float scale = m.Scale().y * kUiPixelsPerUnit;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.ui = true;
  c.clip = clip;
  c.color = txt.color;
  // A pointer, not a copy: the Text must live, with its string unchanged, until the draw list has
  // been used.
  c.text = &txt.Shown();
  c.fontSize = txt.fontSize * scale;
  c.align = txt.alignment;
  c.outline = txt.outline;
  c.outlineWidth = txt.outlineWidth * scale;
  c.bold = txt.bold;
  c.objectId = t->gameObject()->Id();
  // Only two opposite corners of the upright box are filled in, so a turned transform does not
  // turn its text.
  c.p[0] = {r.x0, r.y0};
  c.p[2] = {r.x1, r.y1};
  out.commands.push_back(c);
}

// Parents come before children and siblings in order, so order_ runs from back to front. An
// inactive object hides its whole subtree. Without a draw list the walk only records order and
// clips, for HitTest. A clip is an index into clips, -1 for none.
void UiSystem::Visit(Transform* t, int clip, DrawList* out, std::vector<ClipRect>& clips) {
  SceneObject* o = t->gameObject();
  if (!o->activeInHierarchy()) return;
  int childClip = clip;
  for (const auto& cp : o->components()) {
    Component* c = cp.get();
    if (!c->enabled() || c->IsDestroyed()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c)) {
      order_.push_back({g, clip});
      if (out) {
        if (auto* img = dynamic_cast<Image*>(g)) {
          bool pressed = pressedButton_ && pressedButton_->targetGraphic == img && pressedButton_->pressed_;
          EmitImage(*img, t, clip, pressed, *out);
        } else if (auto* txt = dynamic_cast<Text*>(g)) {
          EmitText(*txt, t, clip, *out);
        }
      }
    } else if (dynamic_cast<ScrollView*>(c)) {
      ClipRect r;
      VirtualRect(t, r);
      // Cut by the outer view here, so a child needs to carry just one index however deep the
      // views are nested.
      if (clip >= 0) Intersect(clips[static_cast<size_t>(clip)], r, r);
      clips.push_back(r);
      // Only children get the new clip; graphics on the scroll view's own object keep the outer
      // one.
      childClip = static_cast<int>(clips.size()) - 1;
    }
  }
  for (size_t i = 0; i < t->children().size(); ++i) Visit(t->children()[i], childClip, out, clips);
}

void UiSystem::Gather() {
  sortedCanvases_.clear();
  for (Canvas* c : world_.canvases) {
    if (!c->IsActiveAndEnabled()) continue;
    Transform* p = c->transform()->parent();
    if (p && p->gameObject()->GetComponentInParent<Canvas>()) continue;  // nested: drawn by its root
    sortedCanvases_.push_back(c);
  }
  // Stable, so canvases of equal order stay in the order they were registered and do not swap
  // between frames.
  std::stable_sort(sortedCanvases_.begin(), sortedCanvases_.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void UiSystem::CollectDraw(DrawList& out) {
  Gather();
  order_.clear();
  for (Canvas* c : sortedCanvases_) Visit(c->transform(), -1, &out, out.clips);
}

// Walks the tree afresh, so the answer fits the present layout and not the last frame drawn.
// Returns null when nothing that takes the pointer is there.
Graphic* UiSystem::HitTest(Vector2 v) {
  Gather();
  order_.clear();
  gatherClips_.clear();
  for (Canvas* c : sortedCanvases_) Visit(c->transform(), -1, nullptr, gatherClips_);
  Vector3 w = VirtualToWorld(v);
  // Backwards, so the topmost graphic wins; those that are not raycast targets let the pointer
  // through.
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Graphic* g = it->g;
    if (!g->raycastTarget) continue;
    if (it->clip >= 0 && !Inside(gatherClips_[static_cast<size_t>(it->clip)], v)) continue;
    const Transform* t = g->transform();
    // Tested in the element's own space, so a turned element is hit by its real shape and not by
    // its upright box.
    Vector3 local = t->WorldMatrix().Inverse().Apply(w);
    float x0, y0, x1, y1;
    LocalRect(t, x0, y0, x1, y1);
    if (local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1) return g;
  }
  return nullptr;
}

// ---------------------------------------------------------------- events

template <class T>
static T* UpChain(SceneObject* o) {
  // Finds the nearest active T from the object upwards; a disabled one is passed over and the
  // search goes on. The object holding the canvas is still looked at before the walk stops there.
  // This is how a label inside a button presses the button.
  for (Transform* t = &o->transform; t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<T>())
      if (c->IsActiveAndEnabled()) return c;
    if (t->gameObject()->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void UiSystem::OnInput(const InputEvent& e) {
  if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) return;
  Vector2 v = world_.VirtualFromScreen(e.screen);
  switch (e.type) {
    case InputEvent::Type::Press: {
      Graphic* g = HitTest(v);
      Button* b = g ? UpChain<Button>(g->gameObject()) : nullptr;
      if (pressedButton_) pressedButton_->pressed_ = false;
      pressedButton_ = (b && b->interactable) ? b : nullptr;
      if (pressedButton_) pressedButton_->pressed_ = true;
      // A button that is not interactable can still be selected, though it is not pressed.
      selected_ = b ? b->gameObject() : nullptr;
      dragView_ = g ? UpChain<ScrollView>(g->gameObject()) : nullptr;
      dragSlider_ = g ? UpChain<Slider>(g->gameObject()) : nullptr;
      if (dragSlider_ && !dragSlider_->interactable) dragSlider_ = nullptr;
      if (dragSlider_) {
        dragView_ = nullptr;  // the knob moves, not the list around it
        // The knob jumps to the press at once, without waiting for a move.
        MoveSlider(v.x, false);
      }
      pressPoint_ = lastPoint_ = v;
      dragging_ = false;
      break;
    }
    case InputEvent::Type::Move: {
      if (dragSlider_ && world_.input().pointerHeld) MoveSlider(v.x, false);
      if (dragView_ && world_.input().pointerHeld) {
        // Measured from the press point, so slow travel adds up. Once past the threshold the press
        // is dropped, and a swipe that began on a button does not click it.
        if (!dragging_ && Vector2::Distance(v, pressPoint_) > kDragThreshold) {
          dragging_ = true;
          if (pressedButton_) pressedButton_->pressed_ = false;
          pressedButton_ = nullptr;
        }
        // Virtual y goes down, so a pointer moving up from 300 to 290 gives +10 and the content
        // follows it.
        if (dragging_) dragView_->ScrollBy(lastPoint_.y - v.y);
      }
      // Kept up to date below the threshold too, so the list does not jump by the earlier travel
      // when dragging starts.
      lastPoint_ = v;
      break;
    }
    case InputEvent::Type::Wheel: {
      // The list under the pointer scrolls; a notch moves it a card or so.
      Graphic* g = HitTest(v);
      if (ScrollView* view = g ? UpChain<ScrollView>(g->gameObject()) : nullptr) view->ScrollBy(-e.wheel * kWheelStep);
      break;
    }
    case InputEvent::Type::Release: {
      if (dragSlider_) MoveSlider(v.x, true);
      dragSlider_ = nullptr;
      if (pressedButton_) {
        Graphic* g = HitTest(v);
        Button* b = g ? UpChain<Button>(g->gameObject()) : nullptr;
        // Counts only if the pointer is released over the button that was pressed and it is still
        // interactable.
        if (b == pressedButton_ && b->interactable) clicks_.push_back(b);
        pressedButton_->pressed_ = false;
      }
      pressedButton_ = nullptr;
      dragView_ = nullptr;
      dragging_ = false;
      break;
    }
    default: break;
  }
}

void UiSystem::MoveSlider(float virtualX, bool released) {
  Slider* s = dragSlider_;
  const float before = s->value();
  s->SetValue(s->ValueAt(virtualX));
  // During a drag only real changes are reported; the release is reported even with the same
  // value, so a listener can tell that the drag has ended.
  if (s->onValueChanged && (released || s->value() != before)) s->onValueChanged(s->value(), released);
}

void UiSystem::DispatchClicks() {
  if (clicks_.empty()) return;
  std::vector<Button*> now;
  // Takes the queue first, so a click queued by a listener waits for the next call and does not
  // alter the list being walked.
  now.swap(clicks_);
  for (Button* b : now)
    if (!b->IsDestroyed() && b->IsActiveAndEnabled() && b->interactable) b->Click();
}

// Must run while the object's components can still be read, as each remembered pointer is asked
// for its object. Clicks already queued for it are dropped as well.
void UiSystem::ForgetObject(SceneObject* o) {
  auto on = [o](Component* c) { return c && c->gameObject() == o; };
  if (on(pressedButton_)) pressedButton_ = nullptr;
  if (on(dragView_)) dragView_ = nullptr;
  if (on(dragSlider_)) dragSlider_ = nullptr;
  if (selected_ == o) selected_ = nullptr;
  std::erase_if(clicks_, [&](Button* b) { return on(b); });
}

}  // namespace engine
