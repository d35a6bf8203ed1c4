#pragma once
// What gets drawn: world renderers (sprites, lines, world text, particle bursts), the
// orthographic camera, and the draw list handed to a back end each frame. The draw
// list is in virtual pixels of the 1920 x 1080 reference screen, origin top-left.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

enum class TextAlign : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct ClipRect {
  float x0, y0, x1, y1;
};

struct DrawCommand {
  enum class Kind : uint8_t { Quad, Text };
  Kind kind = Kind::Quad;
  bool ui = false;
  int clip = -1;  // index into DrawList::clips, -1 for none
  uint64_t objectId = 0;
  Color color;
  // Quad: the sprite's page rectangle (u, v in page pixels) mapped onto four corners
  // given in order bottom-left, bottom-right, top-right, top-left.
  const Sprite* sprite = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  Vector2 p[4];
  // Text: drawn inside the rectangle [p[0], p[2]] (top-left, bottom-right).
  const std::string* text = nullptr;
  float fontSize = 0;
  TextAlign align = TextAlign::MiddleCenter;
  Color outline = Color::Clear();
  float outlineWidth = 0;
  bool bold = false;
};

struct DrawList {
  std::vector<DrawCommand> commands;
  std::vector<ClipRect> clips;
  Color background = Color::Black();
  void Clear() {
    commands.clear();
    clips.clear();
  }
};

class Camera : public Component {
 public:
  float orthographicSize = 5.4f;
  Color backgroundColor = Color::Bytes(20, 24, 30);

  float PixelsPerUnit() const { return 540.0f / orthographicSize; }
  // World point to virtual pixels and back; screen points are window pixels.
  Vector2 WorldToVirtual(Vector3 world) const;
  Vector3 VirtualToWorld(Vector2 virt) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The camera tagged "MainCamera" (first active), else the first active camera.
  static Camera* main();

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

class SpriteRenderer : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  int sortingOrder = 0;
  // Size in world units of the sprite (before the transform's scale).
  Vector2 Bounds() const;

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

class LineRenderer : public Component {
 public:
  std::vector<Vector3> positions;  // world space
  float width = 0.1f;
  Color color = Color::White();
  const Sprite* sprite = nullptr;  // stretched along each segment; null = solid
  int sortingOrder = 0;
  void SetPositions(std::initializer_list<Vector3> points) { positions.assign(points); }

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

// Text placed in the world (damage numbers); fontSize is in virtual pixels.
class TextMesh : public Component {
 public:
  std::string text;
  float fontSize = 36;
  Color color = Color::White();
  Color outline = Color::Black();
  float outlineWidth = 2;
  TextAlign align = TextAlign::MiddleCenter;
  int sortingOrder = 100;
  bool bold = true;

 protected:
  void OnAttach() override;
  void OnDetach() override;
};

// A burst of sprite particles emitted each time the object is enabled.
class ParticleBurst : public Component {
 public:
  const Sprite* sprite = nullptr;
  int count = 12;
  float radius = 0.1f;
  float speedMin = 1, speedMax = 3;
  float lifeMin = 0.3f, lifeMax = 0.6f;
  float startScale = 1, endScale = 0.2f;
  float gravity = 0;
  Color startColor = Color::White(), endColor = Color(1, 1, 1, 0);
  int sortingOrder = 50;
  bool useUnscaledTime = false;

  void Emit();
  int AliveCount() const;
  void OnEnable() override;
  void Update() override;

  struct Particle {
    Vector2 pos, vel;
    float age = 0, life = 1, rot = 0, spin = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void OnAttach() override;
  void OnDetach() override;

 private:
  std::vector<Particle> particles_;
};

// Appends the world's draw commands (sorted: sorting order, then larger z first) and
// every canvas on top.
void CollectWorldDraw(class World& world, DrawList& out);

}  // namespace engine
