#include "engine/Sprite.h"

#include <deque>
#include <map>

namespace engine {
namespace {
bool g_paint = true;
std::deque<AtlasPage>& Pages() {
  static std::deque<AtlasPage> p;
  return p;
}
std::deque<Sprite>& Store() {
  static std::deque<Sprite> s;
  return s;
}
std::map<std::string, Sprite*, std::less<>>& Index() {
  static std::map<std::string, Sprite*, std::less<>> m;
  return m;
}
}  // namespace

void SpriteAtlas::SetPaintingEnabled(bool on) { g_paint = on; }
bool SpriteAtlas::PaintingEnabled() { return g_paint; }

int SpriteAtlas::AddPage(int width, int height) {
  AtlasPage p;
  p.width = width;
  p.height = height;
  if (g_paint) p.pixels.assign(static_cast<size_t>(width) * height, 0u);
  Pages().push_back(std::move(p));
  return static_cast<int>(Pages().size()) - 1;
}

AtlasPage& SpriteAtlas::Page(int index) { return Pages().at(static_cast<size_t>(index)); }
int SpriteAtlas::PageCount() { return static_cast<int>(Pages().size()); }

Sprite* SpriteAtlas::AddSprite(Sprite sprite) {
  Store().push_back(std::move(sprite));
  Sprite* s = &Store().back();
  Index()[s->name] = s;
  return s;
}

const Sprite* SpriteAtlas::Find(std::string_view name) {
  auto& m = Index();
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const Sprite* SpriteAtlas::White() {
  static Sprite white{"white", -1, 0, 0, 4, 4, 0.5f, 0.5f, 100.0f, {0, 0, 0, 0}};
  return &white;
}

void SpriteAtlas::ForEachSprite(void (*fn)(const Sprite&, void*), void* user) {
  for (const Sprite& s : Store()) fn(s, user);
}

size_t SpriteAtlas::SpriteCount() { return Store().size(); }

void SpriteAtlas::Clear() {
  Pages().clear();
  Store().clear();
  Index().clear();
}

}  // namespace engine
