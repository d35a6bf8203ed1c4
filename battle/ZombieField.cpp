#include "battle/ZombieField.h"

#include <algorithm>
#include <cmath>

#include "battle/Zombie.h"
#include "core/TheEventManager.h"

namespace {
constexpr float kCell = 1.0f;  // units of x per cell
constexpr size_t kMostCells = 4096;

ZombieField& TheField() {
  static ZombieField field;
  return field;
}

// How far a zombie's centre may stray from its feet: twice as far as when it came on
// (poses bob, lean and lunge around that), at least half a unit.
float ReachOf(const Zombie* z) {
  const Vector3 feet = z->_tranOfThis->GetPosition();
  const Vector3 centre = z->_tranOfCenter ? z->_tranOfCenter->GetPosition() : feet;
  return std::max(0.5f, 2 * Vector2::Distance({feet.x, feet.y}, {centre.x, centre.y}));
}
}  // namespace

void ZombieField::Enter(Zombie* z) {
  ZombieField& f = TheField();
  if (z->fieldSlot_ >= 0) return;
  const Vector3 feet = z->_tranOfThis->GetPosition();
  const float reach = ReachOf(z);
  z->fieldSlot_ = static_cast<int>(f.entries_.size());
  f.entries_.push_back({z, z->_tranOfThis, ++f.nextOrder_, reach, {feet.x, feet.y}});
  f.unfiled_.push_back(static_cast<uint32_t>(z->fieldSlot_));  // asked one by one until filed
  f.maxReach_ = std::max(f.maxReach_, reach);
  f.maxSpeed_ = std::max(f.maxSpeed_, std::fabs(z->fSpeedMove));
  ++f.live_;
  f.Listen();
}

void ZombieField::Leave(Zombie* z) {
  ZombieField& f = TheField();
  if (z->fieldSlot_ < 0) return;
  f.entries_[static_cast<size_t>(z->fieldSlot_)].zombie = nullptr;
  z->fieldSlot_ = -1;
  if (--f.live_ > 0) return;
  TheEventManager::OnBulletCompleted.Unsubscribe<&ZombieField::Landing>(&f);
  f.entries_.clear();
  f.unfiled_.clear();
  f.filed_.clear();
  f.maxReach_ = f.maxSpeed_ = 0;
  f.stale_ = true;
}

void ZombieField::Moved(Zombie* z) {
  ZombieField& f = TheField();
  if (z->fieldSlot_ < 0) return;
  Entry& e = f.entries_[static_cast<size_t>(z->fieldSlot_)];
  e.reach = ReachOf(z);
  f.maxReach_ = std::max(f.maxReach_, e.reach);
  f.maxSpeed_ = std::max(f.maxSpeed_, std::fabs(z->fSpeedMove));
  f.stale_ = true;
}

size_t ZombieField::Count() { return TheField().live_; }

void ZombieField::Listen() {
  // Checked each time: tests clear the bus between worlds.
  using Handler = decltype(TheEventManager::OnBulletCompleted)::Handler;
  if (!TheEventManager::OnBulletCompleted.Has(Handler::Bind<&ZombieField::Landing>(this)))
    TheEventManager::OnBulletCompleted.Subscribe<&ZombieField::Landing>(this);
}

// Drops the zombies that left, takes every zombie's feet and sorts them into cells.
void ZombieField::File() {
  size_t kept = 0;
  for (Entry& e : entries_)
    if (e.zombie) {
      e.zombie->fieldSlot_ = static_cast<int>(kept);
      entries_[kept++] = e;
    }
  entries_.resize(kept);
  unfiled_.clear();
  float lo = 0, hi = 0;
  bool any = false;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const Vector3 p = e.root->GetPosition();
    e.feet = {p.x, p.y};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      unfiled_.push_back(i);
      continue;
    }
    lo = any ? std::min(lo, p.x) : p.x;
    hi = any ? std::max(hi, p.x) : p.x;
    any = true;
  }
  minX_ = lo;
  cellWidth_ = std::max(kCell, (hi - lo) / static_cast<float>(kMostCells - 1));
  const size_t cells = any ? static_cast<size_t>((hi - lo) / cellWidth_) + 1 : 1;
  cellStart_.assign(cells + 1, 0);
  auto cellOf = [&](float x) {
    return std::min(cells - 1, static_cast<size_t>(std::max(0.0f, (x - minX_) / cellWidth_)));
  };
  for (const Entry& e : entries_)
    if (std::isfinite(e.feet.x) && std::isfinite(e.feet.y)) ++cellStart_[cellOf(e.feet.x) + 1];
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  filed_.resize(cellStart_[cells]);
  std::vector<uint32_t>& next = scratch_;
  next.assign(cellStart_.begin(), cellStart_.end() - 1);
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (std::isfinite(e.feet.x) && std::isfinite(e.feet.y)) filed_[next[cellOf(e.feet.x)]++] = i;
  }
  // A landing finds at most every zombie: room for that now, not while hitting.
  near_.reserve(entries_.size());
  found_.reserve(entries_.size());
  stale_ = false;
}

void ZombieField::Landing(TheEnumManager::WEAPON weapon, Vector2 at, float range, int damage) {
  const uint64_t step = Time::frameCount();
  if (stale_ || step != filedAtStep_) {
    File();
    filedAtStep_ = step;
  }
  // A boss is hit from half as far again; anyone may have walked a step since the
  // filing (three times as fast when knocked back).
  const float walked = 2 * 3 * maxSpeed_ * std::fabs(Time::deltaTime()) + 0.05f;
  const float hitFrom = 1.5f * std::fabs(range) + walked;
  near_.clear();
  auto ask = [&](uint32_t i) {
    const Entry& e = entries_[i];
    if (!e.zombie) return;
    const float r = hitFrom + e.reach;
    const Vector2 d = e.feet - at;
    // Whatever is not a plain number is left for HitBullet to judge, as before.
    const bool plain = std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(r);
    if (plain && d.SqrMagnitude() > r * r) return;
    near_.emplace_back(e.order, e.zombie);
  };
  if (!filed_.empty() && std::isfinite(at.x) && std::isfinite(hitFrom + maxReach_)) {
    const size_t cells = cellStart_.size() - 1;
    const float reachX = hitFrom + maxReach_;
    auto cellOf = [&](float x) {
      return std::min(cells - 1, static_cast<size_t>(std::max(0.0f, (x - minX_) / cellWidth_)));
    };
    for (uint32_t k = cellStart_[cellOf(at.x - reachX)]; k < cellStart_[cellOf(at.x + reachX) + 1]; ++k) ask(filed_[k]);
  } else {
    for (uint32_t k = 0; k < filed_.size(); ++k) ask(filed_[k]);
  }
  for (uint32_t i : unfiled_) ask(i);
  std::sort(near_.begin(), near_.end());
  // As heard from the bus: zombies that come on during this landing do not hear it,
  // and one that leaves during it still does (and ignores it, being dead).
  const size_t base = found_.size();
  for (const auto& [order, z] : near_) found_.push_back(z);
  const size_t end = found_.size();
  for (size_t k = base; k < end; ++k) {
    // Each hit reads the zombie and its centre's chain, all over the heap: ask ahead.
    if (k + 8 < end) __builtin_prefetch(found_[k + 8]);
    if (k + 4 < end && found_[k + 4]->_tranOfCenter) __builtin_prefetch(found_[k + 4]->_tranOfCenter);
    found_[k]->HitBullet(weapon, at, range, damage);
  }
  found_.resize(base);
}
