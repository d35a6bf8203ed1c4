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
  item->world().Unregister(list, item);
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
  uint64_t rank;   // sorting order, then larger z first
  uint64_t seq;    // the renderer's id: a stable order among equals
  uint32_t index;  // collection order: a renderer's own commands in the order made
  uint32_t hint;   // where it stood in the last list, kNoHint for none
};
constexpr uint32_t kNoHint = UINT32_MAX;

bool Before(const SortKey& a, const SortKey& b) {
  if (a.rank != b.rank) return a.rank < b.rank;
  if (a.seq != b.seq) return a.seq < b.seq;
  return a.index < b.index;
}

void PrefetchBytes(const void* p, size_t bytes) {
  const char* c = static_cast<const char*>(p);
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
}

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

// Where each sprite renderer's quad stood in the last sorted list, by its place in
// the world's list: most frames move few of them, so that order is nearly sorted.
struct LastPlace {
  const SpriteRenderer* renderer = nullptr;
  uint32_t position = kNoHint;
};

struct Collector {
  std::vector<DrawCommand> commands;
  std::vector<SortKey> keys;
  std::vector<uint32_t> spriteOf;  // per command: its renderer's place in the list, or kNoHint
  std::vector<LastPlace> last;
  const World* lastWorld = nullptr;
  uint32_t lastTotal = 0;  // how many commands the last list held
  std::vector<SortKey> slots, hinted, rest, sorted;
  DrawCommand& Add(int order, float z, uint64_t seq, uint32_t sprite = kNoHint, uint32_t hint = kNoHint) {
    keys.push_back({Rank(order, z), seq, static_cast<uint32_t>(commands.size()), hint});
    spriteOf.push_back(sprite);
    static const DrawCommand kBlank{};
    return commands.emplace_back(kBlank);  // a copy costs less than building one afresh
  }
  void Drop() {  // the last command added shows nothing
    commands.pop_back();
    keys.pop_back();
    spriteOf.pop_back();
  }
  void Sort();
};

// Sorts by the order of Before (a total order, so the result is the same whatever
// order the keys come in): the keys with a hint are laid out in their last order
// and put right by insertion, which costs little while few moved; the rest are sorted
// apart and merged in. Insertion that runs long gives way to a full sort.
void Collector::Sort() {
  slots.assign(lastTotal, SortKey{0, 0, 0, kNoHint});
  rest.clear();
  for (const SortKey& k : keys) {
    if (k.hint < lastTotal && slots[k.hint].hint == kNoHint)
      slots[k.hint] = k;
    else
      rest.push_back(k);
  }
  hinted.clear();
  for (const SortKey& k : slots)
    if (k.hint != kNoHint) hinted.push_back(k);
  size_t moves = 0;
  const size_t budget = 8 * hinted.size() + 64;
  for (size_t i = 1; i < hinted.size() && moves <= budget; ++i) {
    if (!Before(hinted[i], hinted[i - 1])) continue;
    SortKey k = hinted[i];
    size_t j = i;
    for (; j > 0 && Before(k, hinted[j - 1]) && moves <= budget; --j, ++moves) hinted[j] = hinted[j - 1];
    hinted[j] = k;
  }
  if (moves > budget) std::sort(hinted.begin(), hinted.end(), Before);
  std::sort(rest.begin(), rest.end(), Before);
  sorted.resize(hinted.size() + rest.size());
  std::merge(hinted.begin(), hinted.end(), rest.begin(), rest.end(), sorted.begin(), Before);
}

Collector& Scratch() {
  static Collector s = [] {
    Collector c;
    c.commands.reserve(4096);
    c.keys.reserve(4096);
    c.spriteOf.reserve(4096);
    return c;
  }();
  return s;
}

// A quad wholly outside the reference screen shows nothing: the window shows no more.
bool OffScreen(const DrawCommand& c) {
  const Vector2* p = c.p;
  const float x0 = std::min(std::min(std::min(p[0].x, p[1].x), p[2].x), p[3].x);
  const float x1 = std::max(std::max(std::max(p[0].x, p[1].x), p[2].x), p[3].x);
  const float y0 = std::min(std::min(std::min(p[0].y, p[1].y), p[2].y), p[3].y);
  const float y1 = std::max(std::max(std::max(p[0].y, p[1].y), p[2].y), p[3].y);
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
  const Transform::ReadOnlyPass pass;  // nothing moves while the list is taken
  Collector& items = Scratch();
  items.commands.clear();
  items.keys.clear();
  items.spriteOf.clear();
  if (items.lastWorld != &world) items.last.clear();  // hints are about one world's list
  items.lastWorld = &world;
  const auto& sprites = world.spriteRenderers;
  const uint32_t count = static_cast<uint32_t>(sprites.size());
  for (uint32_t i = 0; i < count; ++i) {
    // The renderers and their objects lie all over the heap: ask for them ahead.
    if (i + 16 < count) PrefetchBytes(sprites[i + 16], sizeof(SpriteRenderer));
    if (i + 8 < count) PrefetchBytes(sprites[i + 8]->gameObject(), 192);  // flags and transform
    const SpriteRenderer* r = sprites[i];
    if (!r->sprite || !r->IsActiveAndEnabled() || r->color.a <= 0) continue;
    Affine2D m = r->transform()->WorldMatrix();
    const Sprite* s = r->sprite;
    float w = s->WorldWidth(), h = s->WorldHeight();
    const uint32_t hint = i < items.last.size() && items.last[i].renderer == r ? items.last[i].position : kNoHint;
    DrawCommand& c = items.Add(r->sortingOrder, m.tz, r->Id(), i, hint);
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
  items.Sort();
  out.commands.reserve(out.commands.size() + items.sorted.size());
  items.last.assign(sprites.size(), LastPlace{});
  items.lastTotal = static_cast<uint32_t>(items.sorted.size());
  for (uint32_t p = 0; p < items.sorted.size(); ++p) {
    const uint32_t index = items.sorted[p].index;
    out.commands.push_back(items.commands[index]);
    if (const uint32_t i = items.spriteOf[index]; i != kNoHint) items.last[i] = {sprites[i], p};
  }
}

void World::CollectDraw(DrawList& out) {
  out.Clear();
  CollectWorldDraw(*this, out);
  ui_->CollectDraw(out);
  padPointer_.CollectDraw(input_, *this, out);
}

}  // namespace engine
