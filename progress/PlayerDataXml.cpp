// The player record as XML, element per field in field order, as the standard
// element-per-field serialiser writes it, and the save-file text around it.
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

using PlayerData = TheDataManager::ThePlayerData;

namespace {

// ---------------------------------------------------------------- writing

void Add(pugi::xml_node parent, const char* name, int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  parent.append_child(name).text().set(std::string(buf, r.ptr).c_str());
}
void Add(pugi::xml_node parent, const char* name, bool v) {
  parent.append_child(name).text().set(v ? "true" : "false");
}
template <class E>
void AddEnum(pugi::xml_node parent, const char* name, E v) {
  parent.append_child(name).text().set(std::string(EnumName(v)).c_str());
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// ---------------------------------------------------------------- reading

std::string_view Trimmed(const char* s) {
  std::string_view v(s);
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!v.empty() && ws(v.front())) v.remove_prefix(1);
  while (!v.empty() && ws(v.back())) v.remove_suffix(1);
  return v;
}

class Reader {
 public:
  std::string why;
  bool ok() const { return why.empty(); }

  void Int(pugi::xml_node n, int& out) {
    std::string_view v = Trimmed(n.child_value());
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    int value = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
      return Fail(n, "is not an integer");
    out = value;
  }
  void Bool(pugi::xml_node n, bool& out) {
    std::string_view v = Trimmed(n.child_value());
    if (v == "true" || v == "1")
      out = true;
    else if (v == "false" || v == "0")
      out = false;
    else
      Fail(n, "is not true or false");
  }
  template <class E>
  void Enum(pugi::xml_node n, E& out) {
    auto e = EnumFromName<E>(Trimmed(n.child_value()));
    if (!e) return Fail(n, "names no member");
    out = *e;
  }

 private:
  void Fail(pugi::xml_node n, const char* what) {
    if (why.empty()) why = std::string("element ") + n.name() + " (\"" + n.child_value() + "\") " + what;
  }
};

bool Is(pugi::xml_node n, const char* name) { return std::string_view(n.name()) == name; }

void ReadWeData(Reader& r, pugi::xml_node item, GunData::WeData& d) {
  for (pugi::xml_node f : item.children()) {
    if (f.type() != pugi::node_element) continue;
    if (Is(f, "eWeapon")) r.Enum(f, d.eWeapon);
    else if (Is(f, "eLevel")) r.Enum(f, d.eLevel);
    else if (Is(f, "bUnlocked")) r.Bool(f, d.bUnlocked);
    else if (Is(f, "bEquiped")) r.Bool(f, d.bEquiped);
    else if (Is(f, "iCurrentAmmo")) r.Int(f, d.iCurrentAmmo);
    else if (Is(f, "iCurrentAmmoInMagazin")) r.Int(f, d.iCurrentAmmoInMagazin);
    else if (Is(f, "bIsDefaultGun")) r.Bool(f, d.bIsDefaultGun);
  }
}
void ReadDeData(Reader& r, pugi::xml_node item, DefenseData::DeData& d) {
  for (pugi::xml_node f : item.children()) {
    if (f.type() != pugi::node_element) continue;
    if (Is(f, "eDefense")) r.Enum(f, d.eDefense);
    else if (Is(f, "eLevel")) r.Enum(f, d.eLevel);
    else if (Is(f, "bDefault")) r.Bool(f, d.bDefault);
    else if (Is(f, "bUnlocked")) r.Bool(f, d.bUnlocked);
    else if (Is(f, "bEquiped")) r.Bool(f, d.bEquiped);
  }
}
void ReadUpdata(Reader& r, pugi::xml_node item, UpgradeData::Updata& d) {
  for (pugi::xml_node f : item.children()) {
    if (f.type() != pugi::node_element) continue;
    if (Is(f, "eUpgrade")) r.Enum(f, d.eUpgrade);
    else if (Is(f, "bEquiped")) r.Bool(f, d.bEquiped);
  }
}
void ReadSuData(Reader& r, pugi::xml_node item, SupportData::SuData& d) {
  for (pugi::xml_node f : item.children()) {
    if (f.type() != pugi::node_element) continue;
    if (Is(f, "_support")) r.Enum(f, d._support);
    else if (Is(f, "iCurrentValue")) r.Int(f, d.iCurrentValue);
  }
}

template <class T, class F>
void ReadList(Reader& r, pugi::xml_node list, const char* itemName,
              std::vector<std::shared_ptr<T>>& out, F readItem) {
  for (pugi::xml_node item : list.children(itemName)) {
    auto rec = std::make_shared<T>();
    readItem(r, item, *rec);
    out.push_back(std::move(rec));
  }
}

}  // namespace

std::string TheDataManager::SerializePlayerData(const ThePlayerData& d) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("ThePlayerData");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";

  AddEnum(root, "CURRENT_DIFFICUFT", d.CURRENT_DIFFICUFT);
  Add(root, "bFirstGame", d.bFirstGame);
  Add(root, "iCurrentLevel", d.iCurrentLevel);
  Add(root, "iGem", d.iGem);
  pugi::xml_node stars = root.append_child("LIST_STAR");
  for (int s : d.LIST_STAR) Add(stars, "int", s);
  pugi::xml_node weapons = root.append_child("LIST_WEAPON");
  for (const auto& w : d.LIST_WEAPON) {
    pugi::xml_node n = weapons.append_child("WeData");
    AddEnum(n, "eWeapon", w->eWeapon);
    AddEnum(n, "eLevel", w->eLevel);
    Add(n, "bUnlocked", w->bUnlocked);
    Add(n, "bEquiped", w->bEquiped);
    Add(n, "iCurrentAmmo", w->iCurrentAmmo);
    Add(n, "iCurrentAmmoInMagazin", w->iCurrentAmmoInMagazin);
    Add(n, "bIsDefaultGun", w->bIsDefaultGun);
  }
  pugi::xml_node defenses = root.append_child("LIST_DEFENSE");
  for (const auto& e : d.LIST_DEFENSE) {
    pugi::xml_node n = defenses.append_child("DeData");
    AddEnum(n, "eDefense", e->eDefense);
    AddEnum(n, "eLevel", e->eLevel);
    Add(n, "bDefault", e->bDefault);
    Add(n, "bUnlocked", e->bUnlocked);
    Add(n, "bEquiped", e->bEquiped);
  }
  pugi::xml_node upgrades = root.append_child("LIST_UPGRADE");
  for (const auto& u : d.LIST_UPGRADE) {
    pugi::xml_node n = upgrades.append_child("Updata");
    AddEnum(n, "eUpgrade", u->eUpgrade);
    Add(n, "bEquiped", u->bEquiped);
  }
  pugi::xml_node supports = root.append_child("LIST_SUPPORT");
  for (const auto& s : d.LIST_SUPPORT) {
    pugi::xml_node n = supports.append_child("SuData");
    AddEnum(n, "_support", s->_support);
    Add(n, "iCurrentValue", s->iCurrentValue);
  }
  Add(root, "iCurrentDay", d.iCurrentDay);
  Add(root, "iCheckInDay", d.iCheckInDay);
  Add(root, "iCheckInMonth", d.iCheckInMonth);
  Add(root, "iCheckInYear", d.iCheckInYear);

  StringWriter w;
  doc.save(w, "  ", pugi::format_indent, pugi::encoding_utf8);
  return std::move(w.out);
}

bool TheDataManager::ParsePlayerData(const std::string& xml, ThePlayerData& out, std::string& why) {
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!res) {
    why = std::string("not XML: ") + res.description() + " at byte " + std::to_string(res.offset);
    return false;
  }
  pugi::xml_node root = doc.document_element();
  if (!root || std::string_view(root.name()) != "ThePlayerData") {
    why = std::string("not a player record (root element \"") + root.name() + "\")";
    return false;
  }
  ThePlayerData d;
  Reader r;
  for (pugi::xml_node f : root.children()) {
    if (f.type() != pugi::node_element) continue;
    if (Is(f, "CURRENT_DIFFICUFT")) r.Enum(f, d.CURRENT_DIFFICUFT);
    else if (Is(f, "bFirstGame")) r.Bool(f, d.bFirstGame);
    else if (Is(f, "iCurrentLevel")) r.Int(f, d.iCurrentLevel);
    else if (Is(f, "iGem")) r.Int(f, d.iGem);
    else if (Is(f, "LIST_STAR")) {
      for (pugi::xml_node item : f.children("int")) {
        int v = 0;
        r.Int(item, v);
        d.LIST_STAR.push_back(v);
      }
    } else if (Is(f, "LIST_WEAPON")) ReadList(r, f, "WeData", d.LIST_WEAPON, ReadWeData);
    else if (Is(f, "LIST_DEFENSE")) ReadList(r, f, "DeData", d.LIST_DEFENSE, ReadDeData);
    else if (Is(f, "LIST_UPGRADE")) ReadList(r, f, "Updata", d.LIST_UPGRADE, ReadUpdata);
    else if (Is(f, "LIST_SUPPORT")) ReadList(r, f, "SuData", d.LIST_SUPPORT, ReadSuData);
    else if (Is(f, "iCurrentDay")) r.Int(f, d.iCurrentDay);
    else if (Is(f, "iCheckInDay")) r.Int(f, d.iCheckInDay);
    else if (Is(f, "iCheckInMonth")) r.Int(f, d.iCheckInMonth);
    else if (Is(f, "iCheckInYear")) r.Int(f, d.iCheckInYear);
    if (!r.ok()) break;
  }
  if (!r.ok()) {
    why = r.why;
    return false;
  }
  out = std::move(d);
  return true;
}

std::string TheDataManager::EncodeSaveFile(const ThePlayerData& data) {
  return TheEncryptionManager::EncryptData(SerializePlayerData(data));
}

bool TheDataManager::DecodeSaveFile(const std::string& fileText, ThePlayerData& out, std::string& why) {
  if (fileText.size() > kMaxSaveBytes) {
    why = "larger than 4 MiB";
    return false;
  }
  if (fileText.empty()) {
    why = "empty";
    return false;
  }
  if (!TheEncryptionManager::Base64Decode(fileText)) {
    why = "not Base64 text";
    return false;
  }
  auto plain = TheEncryptionManager::DecryptData(fileText);
  if (!plain) {
    why = "cannot be deciphered (damaged or written with another pass phrase)";
    return false;
  }
  return ParsePlayerData(*plain, out, why);
}
