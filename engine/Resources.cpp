/*
 * Keeps type-erased shared assets by path, each with its registered type, so a lookup can refuse a
 * cast to another type.
 */
#include "engine/Resources.h"

#include <map>

namespace engine {
namespace {
struct Entry {
  std::type_index type = std::type_index(typeid(void));
  std::shared_ptr<void> asset;
};
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> t;
  return t;
}
}  // namespace

void Resources::RegisterRaw(const std::string& path, std::type_index type, std::shared_ptr<void> p) {
  // A repeated path replaces its entry and drops the table's share of the old asset.
  Table()[path] = Entry{type, std::move(p)};
}

void* Resources::LoadRaw(std::string_view path, std::type_index type) {
  auto& t = Table();
  auto it = t.find(path);
  // The match is exact: an asset registered as a derived class is not found as its base.
  if (it == t.end() || it->second.type != type) return nullptr;
  return it->second.asset.get();
}

bool Resources::Has(std::string_view path) { return Table().find(path) != Table().end(); }

void Resources::Unregister(std::string_view path) {
  auto& t = Table();
  auto it = t.find(path);
  if (it != t.end()) t.erase(it);
}

void Resources::Clear() { Table().clear(); }

}  // namespace engine
