#pragma once
// The UI canvas: drawn over the world in the 1920 x 1080 virtual screen. A canvas
// object sits at the world origin scaled by 0.01, so its children are laid out in
// pixels (origin at the centre, y up) and still have world positions.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Sprite.h"

namespace engine {

class World;
class Camera;

class Canvas : public Component {
 public:
  enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera };
  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;
  void Awake() override;

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

// Anything drawn on a canvas.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  enum class Type : uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : uint8_t { Horizontal, Vertical };
  const Sprite* sprite = nullptr;  // null draws a solid rectangle
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  bool fillFromEnd = false;  // fill from the right / top
  bool preserveAspect = false;
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  Color outline = Color::Clear();
  float outlineWidth = 0;
  // The text in the player's language (engine::Language), kept until the text or the
  // language changes.
  const std::string& Shown() const;

 private:
  mutable std::string shown_, shownFor_;
  mutable int shownIn_ = 0;
};

class Button : public Component {
 public:
  using Listener = std::function<void()>;
  bool interactable = true;
  Image* targetGraphic = nullptr;  // tinted while pressed
  int AddListener(Listener fn);
  void RemoveListener(int id);
  void RemoveAllListeners();
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  // Runs every listener (a snapshot: listeners may rebind during the call).
  void Click();
  bool pressed() const { return pressed_; }
  void Awake() override;

 private:
  friend class UiSystem;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
  bool pressed_ = false;
};

// A 0..1 bar: drives the fill amount of its fill image. An interactable slider
// follows the pointer pressed on it (one of its raycast graphics) until release.
class Slider : public Component {
 public:
  using Listener = std::function<void(float value, bool released)>;
  Image* fill = nullptr;
  Transform* handle = nullptr;  // optional knob, moved along the fill
  float minValue = 0, maxValue = 1;
  bool interactable = false;
  // Called as the player drags the value (released false) and once more when the
  // pointer lets go (released true); never for SetValue.
  Listener onValueChanged;
  float value() const { return value_; }
  void SetValue(float v);
  // The value under a virtual-pixel x, across the fill (or the slider) rectangle.
  float ValueAt(float virtualX) const;

 private:
  float value_ = 0;
};

// Clips its children to its own rectangle and scrolls its content by dragging.
class ScrollView : public Component {
 public:
  Transform* content = nullptr;  // laid out from its top edge downwards
  bool vertical = true;
  bool horizontal = false;
  float contentHeight = 0;  // pixels; the scroll range is contentHeight - view height
  // 1 = top, 0 = bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  void ScrollBy(float dy);
  float MaxScroll() const;
  float scroll() const { return scroll_; }
  void Awake() override;

 private:
  float scroll_ = 0;  // pixels scrolled down from the top
  float baseY_ = 0;
};

// Hit testing, presses, clicks, the current selection, drags and UI drawing.
class UiSystem {
 public:
  explicit UiSystem(World& world) : world_(world) {}
  void OnInput(const InputEvent& e);
  void DispatchClicks();
  void CollectDraw(DrawList& out);
  void ForgetObject(SceneObject* o);
  SceneObject* currentSelected() const { return selected_; }
  void SetSelected(SceneObject* o) { selected_ = o; }
  // The topmost raycast graphic at a virtual-pixel point, or null.
  Graphic* HitTest(Vector2 virtualPoint);
  // Pixel rectangle (virtual screen, axis-aligned bounds) of a UI element.
  static bool VirtualRect(const Transform* t, ClipRect& out);
  // Converts between a UI element's world position and virtual pixels.
  static Vector2 WorldToVirtual(Vector3 world);
  static Vector3 VirtualToWorld(Vector2 virt);
  static constexpr float kDragThreshold = 12.0f;
  static constexpr float kWheelStep = 120.0f;  // virtual pixels per wheel notch

 private:
  struct Entry {
    Graphic* g;
    int clip;
  };
  void Gather();
  void MoveSlider(float virtualX, bool released);
  void Visit(Transform* t, int clip, DrawList* out, std::vector<ClipRect>& clips);

  World& world_;
  std::vector<Entry> order_;
  std::vector<ClipRect> gatherClips_;
  std::vector<Canvas*> sortedCanvases_;
  Button* pressedButton_ = nullptr;
  ScrollView* dragView_ = nullptr;
  Slider* dragSlider_ = nullptr;
  Vector2 pressPoint_, lastPoint_;
  bool dragging_ = false;
  std::vector<Button*> clicks_;
  SceneObject* selected_ = nullptr;
};

}  // namespace engine
