#include "engine/Render.h"

#include <algorithm>
#include <cstring>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

template <class T>
static void RegisterIn(std::vector<T*>& list, T* item) {
  list.push_back(item);
}
template <class T>
static void UnregisterFrom(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// ---------------------------------------------------------------- camera

void Camera::OnAttach() { RegisterIn(world().cameras, this); }
void Camera::OnDetach() { UnregisterFrom(world().cameras, this); }

Vector2 Camera::WorldToVirtual(Vector3 w) const {
  Vector3 c = transform()->GetPosition();
  float ppu = PixelsPerUnit();
  return {(w.x - c.x) * ppu + World::kVirtualWidth * 0.5f, World::kVirtualHeight * 0.5f - (w.y - c.y) * ppu};
}

Vector3 Camera::VirtualToWorld(Vector2 v) const {
  Vector3 c = transform()->GetPosition();
  float ppu = PixelsPerUnit();
  return {(v.x - World::kVirtualWidth * 0.5f) / ppu + c.x, (World::kVirtualHeight * 0.5f - v.y) / ppu + c.y, 0};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return VirtualToWorld(world().VirtualFromScreen({screen.x, screen.y}));
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
  Vector2 s = world().ScreenFromVirtual(WorldToVirtual(w));
  return {s.x, s.y, 0};
}

Camera* Camera::main() {
  World* w = World::CurrentOrNull();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : w->cameras) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Camera* World::MainCamera() const { return Camera::main(); }

// ---------------------------------------------------------------- renderers

void SpriteRenderer::OnAttach() { RegisterIn(world().spriteRenderers, this); }
void SpriteRenderer::OnDetach() { UnregisterFrom(world().spriteRenderers, this); }
Vector2 SpriteRenderer::Bounds() const {
  return sprite ? Vector2{sprite->WorldWidth(), sprite->WorldHeight()} : Vector2{};
}
void LineRenderer::OnAttach() { RegisterIn(world().lineRenderers, this); }
void LineRenderer::OnDetach() { UnregisterFrom(world().lineRenderers, this); }
void TextMesh::OnAttach() { RegisterIn(world().textMeshes, this); }
void TextMesh::OnDetach() { UnregisterFrom(world().textMeshes, this); }
void ParticleBurst::OnAttach() {
  RegisterIn(world().particleBursts, this);
  particles_.reserve(static_cast<size_t>(std::max(count, 1)));
}
void ParticleBurst::OnDetach() { UnregisterFrom(world().particleBursts, this); }

void ParticleBurst::OnEnable() { Emit(); }

void ParticleBurst::Emit() {
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vector2 dir = Random::OnUnitCircle();
    p.pos = dir * Random::Range(0.0f, radius);
    p.vel = dir * Random::Range(speedMin, speedMax);
    p.life = Random::Range(lifeMin, lifeMax);
    p.rot = Random::Range(0.0f, 360.0f);
    p.spin = Random::Range(-180.0f, 180.0f);
    particles_.push_back(p);
  }
}

void ParticleBurst::Update() {
  float dt = useUnscaledTime ? world().time().UnscaledDeltaTime() : world().time().DeltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    p.pos += p.vel * dt;
    p.rot += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

int ParticleBurst::AliveCount() const { return static_cast<int>(particles_.size()); }

// ---------------------------------------------------------------- collection

namespace {
// Sorting moves small keys, not the commands: a command is over a hundred bytes.
struct SortKey {
  uint64_t rank;  // sorting order, then larger z first
  uint64_t seq;   // the renderer's id: a stable order among equals
  uint32_t index;
};

// Orders floats as unsigned integers do.
uint32_t FloatRank(float f) {
  f += 0.0f;  // -0 and +0 are one depth
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

uint64_t Rank(int order, float z) {
  const uint32_t o = static_cast<uint32_t>(order) ^ 0x80000000u;
  return (static_cast<uint64_t>(o) << 32) | static_cast<uint64_t>(~FloatRank(z));
}

struct Collector {
  std::vector<DrawCommand> commands;
  std::vector<SortKey> keys;
  DrawCommand& Add(int order, float z, uint64_t seq) {
    keys.push_back({Rank(order, z), seq, static_cast<uint32_t>(commands.size())});
    return commands.emplace_back();
  }
  void Drop() {  // the last command added shows nothing
    commands.pop_back();
    keys.pop_back();
  }
};

Collector& Scratch() {
  static Collector s = [] {
    Collector c;
    c.commands.reserve(4096);
    c.keys.reserve(4096);
    return c;
  }();
  return s;
}

// A quad wholly outside the reference screen shows nothing: the window shows no more.
bool OffScreen(const DrawCommand& c) {
  float x0 = c.p[0].x, x1 = x0, y0 = c.p[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c.p[i].x);
    x1 = std::max(x1, c.p[i].x);
    y0 = std::min(y0, c.p[i].y);
    y1 = std::max(y1, c.p[i].y);
  }
  return x1 < 0 || y1 < 0 || x0 > World::kVirtualWidth || y0 > World::kVirtualHeight;
}

// World to virtual pixels for one frame's camera (Camera::WorldToVirtual without
// looking the camera's position up for every point).
struct View {
  float cx, cy, ppu;
  explicit View(const Camera& cam) {
    Vector3 c = cam.transform()->GetPosition();
    cx = c.x;
    cy = c.y;
    ppu = cam.PixelsPerUnit();
  }
  Vector2 operator()(float x, float y) const {
    return {(x - cx) * ppu + World::kVirtualWidth * 0.5f, World::kVirtualHeight * 0.5f - (y - cy) * ppu};
  }
};

void QuadFromRect(DrawCommand& cmd, const Affine2D& m, const View& view, float x0, float y0, float x1, float y1) {
  // The corners share their axes: origin plus multiples of the two columns.
  const float ox = m.a * x0 + m.c * y0 + m.tx, oy = m.b * x0 + m.d * y0 + m.ty;
  const float ux = m.a * (x1 - x0), uy = m.b * (x1 - x0);
  const float vx = m.c * (y1 - y0), vy = m.d * (y1 - y0);
  cmd.p[0] = view(ox, oy);
  cmd.p[1] = view(ox + ux, oy + uy);
  cmd.p[2] = view(ox + ux + vx, oy + uy + vy);
  cmd.p[3] = view(ox + vx, oy + vy);
}

void SpriteUV(DrawCommand& cmd, const Sprite* s, bool flipX, bool flipY) {
  cmd.u0 = s->x;
  cmd.u1 = s->x + s->w;
  cmd.v0 = s->y;
  cmd.v1 = s->y + s->h;
  if (flipX) std::swap(cmd.u0, cmd.u1);
  if (flipY) std::swap(cmd.v0, cmd.v1);
}

// A sprite's quad without its transparent margin: the rectangle (x0, y0)-(x1, y1) in
// local units shrinks by the trim, mirrored when flipped (page rows grow down).
void TrimmedQuad(DrawCommand& cmd, const Sprite* s, bool flipX, bool flipY, float& x0, float& y0, float& x1,
                 float& y1) {
  const float* t = s->trim;
  cmd.u0 = s->x + t[0];
  cmd.u1 = s->x + s->w - t[2];
  cmd.v0 = s->y + t[3];
  cmd.v1 = s->y + s->h - t[1];
  const float unit = 1.0f / s->pixelsPerUnit;
  x0 += (flipX ? t[2] : t[0]) * unit;
  x1 -= (flipX ? t[0] : t[2]) * unit;
  y0 += (flipY ? t[3] : t[1]) * unit;
  y1 -= (flipY ? t[1] : t[3]) * unit;
  if (flipX) std::swap(cmd.u0, cmd.u1);
  if (flipY) std::swap(cmd.v0, cmd.v1);
}
}  // namespace

void CollectWorldDraw(World& world, DrawList& out) {
  Camera* cam = Camera::main();
  if (!cam) return;
  out.background = cam->backgroundColor;
  const View view(*cam);
  Collector& items = Scratch();
  items.commands.clear();
  items.keys.clear();
  for (SpriteRenderer* r : world.spriteRenderers) {
    if (!r->sprite || !r->IsActiveAndEnabled() || r->color.a <= 0) continue;
    Affine2D m = r->transform()->WorldMatrix();
    const Sprite* s = r->sprite;
    float w = s->WorldWidth(), h = s->WorldHeight();
    DrawCommand& c = items.Add(r->sortingOrder, m.tz, r->Id());
    c.sprite = s;
    c.color = r->color;
    c.objectId = r->gameObject()->Id();
    float x0 = -s->pivotX * w, y0 = -s->pivotY * h, x1 = (1 - s->pivotX) * w, y1 = (1 - s->pivotY) * h;
    TrimmedQuad(c, s, r->flipX, r->flipY, x0, y0, x1, y1);
    QuadFromRect(c, m, view, x0, y0, x1, y1);
    if (OffScreen(c)) items.Drop();
  }
  for (LineRenderer* l : world.lineRenderers) {
    if (!l->IsActiveAndEnabled() || l->positions.size() < 2) continue;
    for (size_t i = 0; i + 1 < l->positions.size(); ++i) {
      Vector2 a = l->positions[i], b = l->positions[i + 1];
      Vector2 d = (b - a).Normalized();
      Vector2 n{-d.y * l->width * 0.5f, d.x * l->width * 0.5f};
      DrawCommand& c = items.Add(l->sortingOrder, l->positions[i].z, l->Id());
      c.sprite = l->sprite ? l->sprite : SpriteAtlas::White();
      c.color = l->color;
      c.objectId = l->gameObject()->Id();
      SpriteUV(c, c.sprite, false, false);
      Vector2 q[4] = {a - n, b - n, b + n, a + n};
      for (int j = 0; j < 4; ++j) c.p[j] = view(q[j].x, q[j].y);
      if (OffScreen(c)) items.Drop();
    }
  }
  for (ParticleBurst* pb : world.particleBursts) {
    if (!pb->IsActiveAndEnabled() || !pb->sprite) continue;
    Affine2D base = pb->transform()->WorldMatrix();
    for (const auto& p : pb->particles()) {
      float t = p.life > 0 ? p.age / p.life : 1;
      float sc = pb->startScale + (pb->endScale - pb->startScale) * t;
      Color col{pb->startColor.r + (pb->endColor.r - pb->startColor.r) * t,
                pb->startColor.g + (pb->endColor.g - pb->startColor.g) * t,
                pb->startColor.b + (pb->endColor.b - pb->startColor.b) * t,
                pb->startColor.a + (pb->endColor.a - pb->startColor.a) * t};
      Vector2 origin = base.Apply(p.pos);
      Affine2D m = Affine2D::FromTRS({origin.x, origin.y, base.tz}, p.rot, {sc, sc, 1});
      const Sprite* s = pb->sprite;
      float w = s->WorldWidth(), h = s->WorldHeight();
      DrawCommand& c = items.Add(pb->sortingOrder, base.tz, pb->Id());
      c.sprite = s;
      c.color = col;
      c.objectId = pb->gameObject()->Id();
      float x0 = -w / 2, y0 = -h / 2, x1 = w / 2, y1 = h / 2;
      TrimmedQuad(c, s, false, false, x0, y0, x1, y1);
      QuadFromRect(c, m, view, x0, y0, x1, y1);
      if (OffScreen(c)) items.Drop();
    }
  }
  for (TextMesh* t : world.textMeshes) {
    if (!t->IsActiveAndEnabled() || t->text.empty()) continue;
    Vector3 pos = t->transform()->GetPosition();
    Vector2 sc = t->transform()->LossyScale();
    Vector2 v = view(pos.x, pos.y);
    float size = t->fontSize * std::fabs(sc.y);
    DrawCommand& c = items.Add(t->sortingOrder, pos.z, t->Id());
    c.kind = DrawCommand::Kind::Text;
    c.text = &t->text;
    c.fontSize = size;
    c.color = t->color;
    c.outline = t->outline;
    c.outlineWidth = t->outlineWidth;
    c.align = TextAlign::MiddleCenter;
    c.bold = t->bold;
    c.objectId = t->gameObject()->Id();
    float half = size * 8;
    c.p[0] = {v.x - half, v.y - size};
    c.p[2] = {v.x + half, v.y + size};
  }
  std::sort(items.keys.begin(), items.keys.end(),
            [](const SortKey& a, const SortKey& b) { return a.rank != b.rank ? a.rank < b.rank : a.seq < b.seq; });
  out.commands.reserve(out.commands.size() + items.keys.size());
  for (const SortKey& k : items.keys) out.commands.push_back(items.commands[k.index]);
}

void World::CollectDraw(DrawList& out) {
  out.Clear();
  CollectWorldDraw(*this, out);
  ui_->CollectDraw(out);
  padPointer_.CollectDraw(input_, *this, out);
}

}  // namespace engine
