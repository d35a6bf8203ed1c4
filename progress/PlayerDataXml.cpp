// The player record as XML, element per field in field order, as the standard
// element-per-field serialiser writes it, and the save-file text around it.
//
// Each record's fields are listed once (the Fields functions below); the writer and
// the reader both walk that list.
#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "progress/ContentLoader.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

using PlayerData = TheDataManager::ThePlayerData;

namespace {

// ---------------------------------------------------------------- the fields

// R is the record or the const record; v(name, field) is called for each field in
// file order.
template <class R, class V>
void PlayerFields(R& d, V& v) {
  // These strings are the element names in the save. The reader finds fields by name, so moving a
  // line changes only the written order, while renaming one makes existing saves report the field
  // as missing and fall back to the default.
  v("CURRENT_DIFFICUFT", d.CURRENT_DIFFICUFT);
  v("bFirstGame", d.bFirstGame);
  v("iCurrentLevel", d.iCurrentLevel);
  v("iGem", d.iGem);
  v("LIST_STAR", d.LIST_STAR);
  v("LIST_WEAPON", d.LIST_WEAPON);
  v("LIST_DEFENSE", d.LIST_DEFENSE);
  v("LIST_UPGRADE", d.LIST_UPGRADE);
  v("LIST_SUPPORT", d.LIST_SUPPORT);
  v("iCurrentDay", d.iCurrentDay);
  v("iCheckInDay", d.iCheckInDay);
  v("iCheckInMonth", d.iCheckInMonth);
  v("iCheckInYear", d.iCheckInYear);
}

// A stored record: its item element, its kind field, its fields and its catalog.
template <class T>
struct Stored;

template <>
struct Stored<GunData::WeData> {
  static constexpr const char* kItem = "WeData";
  // Must equal the name Fields gives the kind, because the reader looks this element up by itself
  // before it walks the fields.
  static constexpr const char* kKind = "eWeapon";
  template <class R, class V>
  static void Fields(R& d, V& v) {
    v("eWeapon", d.eWeapon);
    v("eLevel", d.eLevel);
    v("bUnlocked", d.bUnlocked);
    v("bEquiped", d.bEquiped);
    v("iCurrentAmmo", d.iCurrentAmmo);
    v("iCurrentAmmoInMagazin", d.iCurrentAmmoInMagazin);
    v("bIsDefaultGun", d.bIsDefaultGun);
  }
  template <class R>
  static auto& Kind(R& d) {
    // Returned by reference, so the reader can set the kind through it as well as compare it.
    return d.eWeapon;
  }
  static const auto& Catalog() { return GameContent::Current().guns; }
};

template <>
struct Stored<DefenseData::DeData> {
  static constexpr const char* kItem = "DeData";
  static constexpr const char* kKind = "eDefense";
  template <class R, class V>
  static void Fields(R& d, V& v) {
    v("eDefense", d.eDefense);
    v("eLevel", d.eLevel);
    v("bDefault", d.bDefault);
    v("bUnlocked", d.bUnlocked);
    v("bEquiped", d.bEquiped);
  }
  template <class R>
  static auto& Kind(R& d) {
    return d.eDefense;
  }
  static const auto& Catalog() { return GameContent::Current().defenses; }
};

template <>
struct Stored<UpgradeData::Updata> {
  static constexpr const char* kItem = "Updata";
  static constexpr const char* kKind = "eUpgrade";
  template <class R, class V>
  static void Fields(R& d, V& v) {
    v("eUpgrade", d.eUpgrade);
    v("bEquiped", d.bEquiped);
  }
  template <class R>
  static auto& Kind(R& d) {
    return d.eUpgrade;
  }
  static const auto& Catalog() { return GameContent::Current().upgrades; }
};

template <>
struct Stored<SupportData::SuData> {
  static constexpr const char* kItem = "SuData";
  static constexpr const char* kKind = "_support";
  template <class R, class V>
  static void Fields(R& d, V& v) {
    v("_support", d._support);
    v("iCurrentValue", d.iCurrentValue);
  }
  template <class R>
  static auto& Kind(R& d) {
    return d._support;
  }
  static const auto& Catalog() { return GameContent::Current().supports; }
};

// The catalog entry's start values for a kind of stored record, or null.
template <class T, class K>
const T* StartValues(K kind) {
  // The pointer leads into the catalog's own entry, so a caller copies the values and must not
  // change them. The first entry of the kind wins.
  for (const auto& entry : Stored<T>::Catalog())
    if (Stored<T>::Kind(entry->ORIGINAL_DATA) == kind) return &entry->ORIGINAL_DATA;
  return nullptr;
}

// ---------------------------------------------------------------- writing

class Writer {
 public:
  // A pugixml node is a light handle into its document, so the document must outlive the writer.
  explicit Writer(pugi::xml_node node) : node_(node) {}

  void operator()(const char* name, int v) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 are enough. to_chars
    // writes no terminator, which is why the string is built up to r.ptr.
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    node_.append_child(name).text().set(std::string(buf, r.ptr).c_str());
  }
  void operator()(const char* name, bool v) { node_.append_child(name).text().set(v ? "true" : "false"); }
  // Enums are stored by name, so renumbering the members leaves old saves readable, but renaming
  // one does not.
  template <class E>
  requires std::is_enum_v<E>
  void operator()(const char* name, E v) { node_.append_child(name).text().set(std::string(EnumName(v)).c_str()); }
  void operator()(const char* name, const std::vector<int>& list) {
    // The list element is written even when the list is empty. Otherwise the reader would count it
    // as missing and note a repair.
    Writer items(node_.append_child(name));
    for (int s : list) items("int", s);
  }
  template <class T>
  void operator()(const char* name, const std::vector<std::shared_ptr<T>>& list) {
    pugi::xml_node n = node_.append_child(name);
    for (const auto& rec : list) {
      Writer fields(n.append_child(Stored<T>::kItem));
      Stored<T>::Fields(std::as_const(*rec), fields);
    }
  }

 private:
  pugi::xml_node node_;
};

struct StringWriter : pugi::xml_writer {
  std::string out;
  // pugixml hands the output over in pieces, so each call must append.
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// ---------------------------------------------------------------- reading

std::string_view Trimmed(const char* s) {
  // The result is a view into s and is valid only while that text lives. Text of nothing but white
  // space gives an empty view.
  std::string_view v(s);
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!v.empty() && ws(v.front())) v.remove_prefix(1);
  while (!v.empty() && ws(v.back())) v.remove_suffix(1);
  return v;
}

// Reads the fields of one element. A value that cannot be read at all (text where a
// number belongs) makes the file unreadable (why); what can be set right is, and
// each such repair is noted: a missing field (its default), an integer past the int
// range (its end), a stored record of no known kind (dropped).
class Reader {
 public:
  // why and repairs are references shared with the nested readers, so a failure deep inside a
  // stored record still reaches ParsePlayerData. where is empty for the root and names the record
  // otherwise.
  Reader(pugi::xml_node node, std::string where, std::string& why, TheDataManager::Repairs& repairs)
      : node_(node), where_(std::move(where)), why_(why), repairs_(repairs) {}

  void operator()(const char* name, int& out) {
    // When the element is missing, out is left alone, so the value it held before the call serves
    // as the default.
    if (pugi::xml_node n = Child(name)) ReadInt(n, out);
  }
  void operator()(const char* name, bool& out) {
    pugi::xml_node n = Child(name);
    if (!n) return;
    std::string_view v = Trimmed(n.child_value());
    // Both XML Schema spellings are accepted, and case counts: "True" fails the file.
    if (v == "true" || v == "1")
      out = true;
    else if (v == "false" || v == "0")
      out = false;
    else
      Fail(n, "is not true or false");
  }
  template <class E>
  requires std::is_enum_v<E>
  void operator()(const char* name, E& out) {
    pugi::xml_node n = Child(name);
    if (!n) return;
    auto e = EnumFromName<E>(Trimmed(n.child_value()));
    // Stricter than for a record's kind: an unknown name in a field such as eLevel rejects the
    // whole file, while an unknown kind costs only that record.
    if (!e) return Fail(n, "names no member");
    out = *e;
  }
  void operator()(const char* name, std::vector<int>& out) {
    // A missing list gives a null node, which has no children, so the loop is skipped and only the
    // note from Child remains. Items are appended to what out already holds.
    pugi::xml_node list = Child(name);
    for (pugi::xml_node item : list.children("int")) {
      int v = 0;
      ReadInt(item, v);
      out.push_back(v);
    }
  }
  template <class T>
  void operator()(const char* name, std::vector<std::shared_ptr<T>>& out) {
    pugi::xml_node list = Child(name);
    size_t index = 0;
    for (pugi::xml_node item : list.children(Stored<T>::kItem)) {
      // The index counts dropped records too, so the notes give the position in the file and not
      // in the resulting list.
      const std::string at = std::string(name) + "[" + std::to_string(index++) + "]";
      pugi::xml_node kindNode = item.child(Stored<T>::kKind);
      using Kind = std::remove_reference_t<decltype(Stored<T>::Kind(std::declval<T&>()))>;
      // Without its kind element a record is of the first kind, as a new record is.
      T fresh;
      // Preset from a new record, so the optional is empty only when a kind element exists and its
      // name is unknown.
      std::optional<Kind> kind = Stored<T>::Kind(fresh);
      if (kindNode) kind = EnumFromName<Kind>(Trimmed(kindNode.child_value()));
      if (!kind) {
        // A kind this game does not have (a later version's, or damage): no catalog
        // entry would ever bind it.
        repairs_.push_back(at + ": unknown " + Stored<T>::kKind + " \"" + std::string(Trimmed(kindNode.child_value())) +
                           "\", dropped");
        // Leaving here skips the record's other fields, so an unreadable value in a dropped record
        // cannot reject the file.
        continue;
      }
      // Fields the file lacks take the catalog's start values for that kind.
      auto rec = std::make_shared<T>();
      // With no catalog loaded, or no entry for this kind, the type's own member defaults remain.
      if (GameContent::Current().loaded)
        if (const T* start = StartValues<T>(*kind)) *rec = *start;
      // Needed when no start values were copied, as the record would otherwise keep the default
      // kind.
      Stored<T>::Kind(*rec) = *kind;
      Reader fields(item, at + " (" + std::string(EnumName(*kind)) + ")", why_, repairs_);
      // Fields visits the kind again. If its element is present it reads the same value, and if it
      // is absent this is where the missing note is made.
      Stored<T>::Fields(*rec, fields);
      out.push_back(std::move(rec));
    }
  }

 private:
  pugi::xml_node Child(const char* name) {
    pugi::xml_node n = node_.child(name);
    // At the root the note is just "iGem missing, the default used"; inside a record the place and
    // a colon come first.
    if (!n) repairs_.push_back(where_ + (where_.empty() ? "" : ": ") + name + " missing, the default used");
    return n;
  }
  void ReadInt(pugi::xml_node n, int& out) {
    std::string_view v = Trimmed(n.child_value());
    // from_chars takes no plus sign, though an XML integer may carry one: "+5" is read as 5.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    int value = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole text must be consumed, so "12abc" fails. For a number that is too large from_chars
    // still moves past all its digits, so 99999999999 gets through to the next step and becomes
    // 2147483647.
    if (v.empty() || r.ptr != v.data() + v.size() || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
      return Fail(n, "is not an integer");
    if (r.ec == std::errc::result_out_of_range) {
      value = v.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
      repairs_.push_back(Path(n) + " " + std::string(v) + " is past the integer range, read as " +
                         std::to_string(value));
    }
    out = value;
  }
  void Fail(pugi::xml_node n, const char* what) {
    // Only the first failure is kept. The walk goes on after it, but the record is thrown away at
    // the end.
    if (why_.empty()) why_ = "element " + Path(n) + " (\"" + n.child_value() + "\") " + what;
  }
  std::string Path(pugi::xml_node n) const { return where_.empty() ? std::string(n.name()) : where_ + "." + n.name(); }

  pugi::xml_node node_;
  std::string where_;
  std::string& why_;
  TheDataManager::Repairs& repairs_;
};

}  // namespace

std::string TheDataManager::SerializePlayerData(const ThePlayerData& d) {
  pugi::xml_document doc;
  // With a declaration node in the document, pugixml does not add its own when saving.
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("ThePlayerData");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  Writer w(root);
  PlayerFields(d, w);
  StringWriter out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  // The move is explicit because a returned member, unlike a whole local variable, would be
  // copied.
  return std::move(out.out);
}

bool TheDataManager::ParsePlayerData(const std::string& xml, ThePlayerData& out, std::string& why, Repairs* repairs) {
  pugi::xml_document doc;
  // load_buffer parses a copy of its own, so the caller's text stays unchanged.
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
  // Everything is read into locals first. On failure out and repairs stay as they were and only
  // why is set.
  ThePlayerData d;
  Repairs notes;
  std::string problem;
  Reader r(root, "", problem, notes);
  PlayerFields(d, r);
  if (!problem.empty()) {
    why = problem;
    return false;
  }
  out = std::move(d);
  // Added after what the caller already has in the list; a null repairs discards the notes.
  if (repairs) repairs->insert(repairs->end(), notes.begin(), notes.end());
  return true;
}

std::string TheDataManager::EncodeSaveFile(const ThePlayerData& data) {
  // SaveDataPlayer takes an empty result to mean that the cipher failed, and then keeps the
  // previous file.
  return TheEncryptionManager::EncryptData(SerializePlayerData(data));
}

bool TheDataManager::DecodeSaveFile(const std::string& fileText, ThePlayerData& out, std::string& why,
                                    Repairs* repairs) {
  // The size is tested before any decoding, so an oversized text costs no further work.
  if (fileText.size() > kMaxSaveBytes) {
    why = "larger than 4 MiB";
    return false;
  }
  if (fileText.empty()) {
    why = "empty";
    return false;
  }
  // The decoded bytes are not used. This check only lets why tell text that is not Base64 from
  // text that does not decipher, and DecryptData gets the original text.
  if (!TheEncryptionManager::Base64Decode(fileText)) {
    why = "not Base64 text";
    return false;
  }
  auto plain = TheEncryptionManager::DecryptData(fileText);
  if (!plain) {
    why = "cannot be deciphered (damaged or written with another pass phrase)";
    return false;
  }
  return ParsePlayerData(*plain, out, why, repairs);
}
