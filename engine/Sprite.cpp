/*
 * Holds atlas pages and their sprites in static containers, with an index from name to sprite.
 * Both live in deques, whose elements stay put as more are appended, so pointers and references
 * handed out last until Clear. A page's pixels may come and go: EnsurePixels fetches them on
 * demand, and ReleaseToCache drops them when they can be fetched again.
 */
#include "engine/Sprite.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <new>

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

void PixelBuffer::Free::operator()(uint32_t* p) const { std::free(p); }

void PixelBuffer::Reset(size_t count) {
  // The old pixels go before the new ones are allocated, so a failed allocation throws with the
  // buffer empty.
  data_.reset();
  size_ = 0;
  if (count == 0) return;
  void* p = std::calloc(count, sizeof(uint32_t));
  if (!p) throw std::bad_alloc();
  data_.reset(static_cast<uint32_t*>(p));
  size_ = count;
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& o) {
  if (this == &o) return *this;
  Reset(o.size_);
  if (size_) std::memcpy(data_.get(), o.data_.get(), size_ * sizeof(uint32_t));
  return *this;
}

bool AtlasPage::EnsurePixels() {
  const size_t want = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (want > 0 && pixels.size() == want) return true;
  if (!fetch) return false;
  auto once = std::move(fetch);  // whatever happens, it is not asked again
  fetch = nullptr;
  // Success also needs the fetch to have left exactly width x height pixels.
  return once(*this) && pixels.size() == want;
}

bool AtlasPage::ReleaseToCache() {
  // Pixels are dropped only with a way to get them back, a finished save and no current use.
  if (pixels.empty() || !refetch || !saved || !saved->load() || InUse()) return false;
  pixels.clear();
  // This rearms EnsurePixels. With refetch now empty, the page cannot be released again until
  // something sets it.
  fetch = std::move(refetch);
  refetch = nullptr;
  return true;
}

void SpriteAtlas::SetPaintingEnabled(bool on) { g_paint = on; }
bool SpriteAtlas::PaintingEnabled() { return g_paint; }

PixelRect PageRect(const Sprite& s) {
  const float k = s.page >= 0 && s.page < SpriteAtlas::PageCount() ? SpriteAtlas::Page(s.page).scale : 1;
  // Adding 0.5 before the cast rounds positions to the nearest pixel: x 5 at scale 0.5 gives 2.5,
  // then 3.
  return {static_cast<int>(s.x * k + 0.5f), static_cast<int>(s.y * k + 0.5f), PagePixels(s.w, k), PagePixels(s.h, k)};
}

int SpriteAtlas::AddPage(int width, int height, float scale) {
  AtlasPage p;
  p.width = width;
  p.height = height;
  p.scale = scale;
  // With painting off the page keeps its size but holds no pixels.
  if (g_paint) p.pixels.Reset(static_cast<size_t>(width) * height);
  Pages().push_back(std::move(p));
  return static_cast<int>(Pages().size()) - 1;
}

AtlasPage& SpriteAtlas::Page(int index) { return Pages().at(static_cast<size_t>(index)); }
int SpriteAtlas::PageCount() { return static_cast<int>(Pages().size()); }

Sprite* SpriteAtlas::AddSprite(Sprite sprite) {
  Store().push_back(std::move(sprite));
  Sprite* s = &Store().back();
  // A repeated name makes the index point at the newest sprite; the older one stays in the store,
  // still counted and visited.
  Index()[s->name] = s;
  return s;
}

const Sprite* SpriteAtlas::Find(std::string_view name) {
  auto& m = Index();
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

const Sprite* SpriteAtlas::White() {
  // Page -1 is no atlas page, so PageRect uses scale 1 for it. It lives outside the store and
  // survives Clear.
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
