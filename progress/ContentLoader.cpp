/*
 * Reads a folder of JSON catalogs and level files into a new GameContent, checking types, ranges
 * and completeness, and makes it current only when the whole load succeeds. Where says which entry
 * is being read, Fields reads typed values from one object, and KindSet catches repeated or absent
 * kinds; the first failure throws ContentError, which LoadAll turns into the error text. Catalogs
 * load before levels because levels look up zombie kinds. After the swap the levels are registered
 * as resources and the references resolved, while the replaced content is kept alive for old
 * pointers.
 */
#include "progress/ContentLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/Engine.h"
#include "engine/Files.h"

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A text from a file as a message shows it: control characters escaped, so the
// message stays one line whatever the file holds.
std::string Shown(std::string_view text) {
  // Digits for the two halves of a byte: 0x1b splits into 1 and 11, which gives \x1b.
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  // The bytes must be unsigned. As signed values, UTF-8 bytes from 0x80 up would be negative and
  // count as control characters; this way they are copied unchanged and Chinese text stays
  // readable.
  for (unsigned char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\r')
      out += "\\r";
    else if (c < 0x20 || c == 0x7f)
      out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    else
      out += static_cast<char>(c);
  }
  return out;
}

// The first problem found; thrown inside the loader only and turned into its message.
struct ContentError {
  // Starts with the file name relative to the content folder; LoadAll puts the folder in front.
  std::string message;
};

// Where a value comes from, for the one message a bad file gives.
struct Where {
  std::string file;   // relative to the content folder
  std::string entry;  // "entry 3 (ak47)", "level 7"
  // Builds one line such as: guns.json: entry 3 (ak47): field "iMaxAmmo": missing. An empty field
  // name leaves that part out, for problems with the entry as a whole. It ends by throwing, so the
  // readers can go on using a value right after their check.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    std::string m = file + ": " + entry;
    if (!field.empty()) m += ": field \"" + field + "\"";
    throw ContentError{m + ": " + problem};
  }
};

// The names carry their article because they are placed after "found" in messages. The parser
// stores non-negative integers as unsigned, so both integer types share one name.
const char* TypeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number with a fraction";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "an unknown value";
  }
}

// Field readers: the path names nested fields ("ORIGINAL_DATA.eWeapon").
class Fields {
 public:
  Fields(const json& obj, const Where& w, std::string prefix = "") : obj_(obj), w_(w), prefix_(std::move(prefix)) {}

  // Fails on an absent key, but a key holding null is returned like any other value. LoadLevel
  // needs that difference: a null prefabBoss means no boss, while a missing one is an error.
  const json& At(const char* field) const {
    auto it = obj_.find(field);
    if (it == obj_.end()) w_.Fail(Name(field), "missing");
    return *it;
  }
  int Int(const char* field) const {
    const json& v = At(field);
    // A number written as 3.0 is parsed as a fraction type and refused here, so nothing is rounded
    // on the way to an int.
    if (!v.is_number_integer()) w_.Fail(Name(field), std::string("expected an integer, found ") + TypeName(v));
    if (!FitsInt(v)) w_.Fail(Name(field), "integer " + v.dump() + " out of range");
    return v.get<int>();
  }
  float Float(const char* field) const {
    const json& v = At(field);
    // Integers are accepted too, so a file may say 2 where 2.0 is meant.
    if (!v.is_number()) w_.Fail(Name(field), std::string("expected a number, found ") + TypeName(v));
    if (!FitsFloat(v)) w_.Fail(Name(field), "number " + v.dump() + " out of range");
    return v.get<float>();
  }
  bool Bool(const char* field) const {
    const json& v = At(field);
    if (!v.is_boolean()) w_.Fail(Name(field), std::string("expected true or false, found ") + TypeName(v));
    return v.get<bool>();
  }
  std::string String(const char* field) const {
    const json& v = At(field);
    if (!v.is_string()) w_.Fail(Name(field), std::string("expected a text, found ") + TypeName(v));
    return v.get<std::string>();
  }
  template <class E>
  E Enum(const char* field) const {
    std::string s = String(field);
    auto e = EnumFromName<E>(s);
    // The text comes straight from the file, so it goes through Shown to keep the message on one
    // line.
    if (!e) w_.Fail(Name(field), "\"" + Shown(s) + "\" is not a member of its enumeration");
    return *e;
  }
  std::vector<int> IntList(const char* field, size_t exactly) const {
    const json& v = At(field);
    if (!v.is_array()) w_.Fail(Name(field), std::string("expected a list, found ") + TypeName(v));
    // The length must match exactly, with no padding or cutting: six numbers in LIST_DAMAGE give
    // "needs 7 entries, has 6".
    if (v.size() != exactly)
      w_.Fail(Name(field), "needs " + std::to_string(exactly) + " entries, has " + std::to_string(v.size()));
    std::vector<int> out;
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number_integer()) w_.Fail(Name(field), "entry " + std::to_string(i) + " is not an integer");
      if (!FitsInt(v[i])) w_.Fail(Name(field), "entry " + std::to_string(i) + ", " + v[i].dump() + ", is out of range");
      out.push_back(v[i].get<int>());
    }
    return out;
  }
  engine::Vector2 Vec2(const char* field) const {
    const json& v = At(field);
    // The size is tested before the elements, since indexing a const JSON list past its end is
    // undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      w_.Fail(Name(field), "expected a list of two numbers [x, y]");
    if (!FitsFloat(v[0]) || !FitsFloat(v[1])) w_.Fail(Name(field), "a number out of range");
    return {v[0].get<float>(), v[1].get<float>()};
  }
  Fields Object(const char* field) const {
    const json& v = At(field);
    if (!v.is_object()) w_.Fail(Name(field), std::string("expected an object, found ") + TypeName(v));
    // The nested reader shares the same Where and extends the path, so a problem with eWeapon
    // inside ORIGINAL_DATA is reported as ORIGINAL_DATA.eWeapon.
    return Fields(v, w_, Name(field) + ".");
  }
  float Range(const char* field, float lo, float hi) const {
    float f = Float(field);
    // Both ends are allowed: with the limits 0 and 100, 0 and 100 pass, and 100.5 fails with "must
    // lie in 0..100".
    if (!(f >= lo && f <= hi)) w_.Fail(Name(field), "must lie in " + Num(lo) + ".." + Num(hi));
    return f;
  }
  int AtLeast(const char* field, int lo) const {
    int n = Int(field);
    if (n < lo) w_.Fail(Name(field), "must be at least " + std::to_string(lo));
    return n;
  }
  const Where& where() const { return w_; }
  std::string Name(const char* field) const { return prefix_ + field; }

 private:
  static bool FitsInt(const json& v) {
    // Unsigned values are compared before any conversion to a signed type. Read as int64_t,
    // 18446744073709551615 would become -1 and pass the check below.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
  }
  static bool FitsFloat(const json& v) {
    if (!v.is_number_float()) return true;  // any integer json holds is within the float range
    double d = v.get<double>();
    // A double can be finite and still too large for a float: 1e39 is refused here because the
    // float maximum is about 3.4e38, and converting it would be undefined.
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
  }
  // to_string writes six decimals, which are trimmed for messages: 0.500000 becomes 0.5, and
  // 100.000000 becomes "100." and then 100. The point stops the trimming, so the zeros of 100
  // itself survive.
  static std::string Num(float f) {
    std::string s = std::to_string(f);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  // The JSON object and the Where are held by reference and must outlive the reader; only the
  // prefix is its own copy. Because the Where is shared, a name added to it later also appears in
  // this reader's messages.
  const json& obj_;
  const Where& w_;
  std::string prefix_;
};

// Follows a document as it is parsed, so a parse error can name the entry and the
// field it stopped in (a number too large for any type, "1e400", stops the parser).
class PathTracker : public json::json_sax_t {
 public:
  std::string where;  // set by parse_error
  std::string problem;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(json::number_integer_t) override { return Value(); }
  bool number_unsigned(json::number_unsigned_t) override { return Value(); }
  bool number_float(json::number_float_t, const json::string_t&) override { return Value(); }
  bool string(json::string_t&) override { return Value(); }
  bool binary(json::binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Push(false); }
  bool key(json::string_t& k) override {
    // Keys come only inside an object, so a frame is there. The key stays until the next one
    // replaces it, and an error in its value can therefore still name it.
    frames_.back().key = k;
    return true;
  }
  bool end_object() override { return Pop(); }
  bool start_array(std::size_t) override { return Push(true); }
  bool end_array() override { return Pop(); }
  bool parse_error(std::size_t, const std::string&, const json::exception& e) override {
    std::string what = e.what();
    // Cuts the library's bracketed tag from the front: "[json.exception.parse_error.101] parse
    // error at..." becomes "parse error at...". A text without that tag is kept whole.
    if (auto cut = what.find("] "); what.rfind("[json.exception", 0) == 0 && cut != std::string::npos)
      what.erase(0, cut + 2);
    problem = what;
    where = Describe();
    // Returning false stops the parser, so the path recorded above belongs to the first error.
    return false;
  }

 private:
  struct Frame {
    bool array;
    // The number of elements already finished, which is also the zero-based position of the one
    // being read.
    std::size_t index = 0;
    std::string key;
  };
  std::vector<Frame> frames_;

  bool Value() {
    // Only lists count their values; inside an object the current key gives the position. At the
    // root there is no frame at all.
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }
  bool Push(bool array) {
    frames_.push_back(Frame{array, 0, {}});
    return true;
  }
  bool Pop() {
    frames_.pop_back();
    // A closed list or object is itself one finished value of its parent. The frame must be
    // removed first, so that the parent's index moves and not its own.
    return Value();
  }
  // "entry 3: field \"LIST_DAMAGE[2]\"" for a catalog, "field \"a.b\"" for an object.
  std::string Describe() const {
    std::string entry, field;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      // The outermost list gives the entry and deeper lists give an index. With frames for a list
      // at 3, an object at LIST_DAMAGE and a list at 2, the result is "entry 3", then
      // "LIST_DAMAGE", then "[2]" added to it. An object whose first key has not been read yet
      // adds nothing.
      if (i == 0 && f.array) {
        entry = "entry " + std::to_string(f.index);
      } else if (f.array) {
        field += "[" + std::to_string(f.index) + "]";
      } else if (!f.key.empty()) {
        if (!field.empty()) field += ".";
        field += Shown(f.key);
      }
    }
    std::string out = entry;
    if (!field.empty()) out += (out.empty() ? "" : ": ") + std::string("field \"") + field + "\"";
    return out;
  }
};

// name: how a message names the document's root ("level 3"); catalogs name entries.
json ReadJson(const std::string& dir, const std::string& file, const std::string& name = "") {
  const std::string path = dir + "/" + file;
  auto text = engine::Files::Read(path, 16u << 20);
  if (!text) throw ContentError{file + ": cannot be read (" + path + ")"};
  try {
    return json::parse(*text);
  } catch (const json::exception&) {
    // The plain parse does not tell which entry it was in, so a broken text is parsed a second
    // time through the tracker. The return value is ignored, as only the recorded place and
    // problem are wanted.
    PathTracker t;
    json::sax_parse(*text, &t);
    std::string where = name;
    // Joins the document's name and the tracked place, either of which may be empty: "level 3" and
    // a field give level 3: field "iTotalWave", while a catalog passes no name and shows just its
    // entry.
    if (!t.where.empty()) where += (where.empty() ? "" : ": ") + t.where;
    throw ContentError{file + ": " + (where.empty() ? "" : where + ": ") + "not valid JSON: " + t.problem};
  }
}

// A catalog file: a list of objects, each read by fn(fields) -> its kind's name.
template <class Fn>
void ForEachEntry(const std::string& dir, const std::string& file, Fn fn) {
  json doc = ReadJson(dir, file);
  if (!doc.is_array()) throw ContentError{file + ": expected a list of entries, found " + TypeName(doc)};
  for (size_t i = 0; i < doc.size(); ++i) {
    // Made anew for each entry, because the callback gets it by reference and NameEntry appends
    // the kind to it. A shared one would collect the names of earlier entries.
    Where w{file, "entry " + std::to_string(i)};
    if (!doc[i].is_object()) w.Fail("", std::string("expected an object, found ") + TypeName(doc[i]));
    fn(doc[i], w);
  }
}

// Every member of E exactly once across a catalog.
template <class E>
class KindSet {
 public:
  explicit KindSet(std::string file, std::string field) : file_(std::move(file)), field_(std::move(field)) {}
  void Add(E kind, const Where& w) {
    // emplace leaves an existing record in place and returns it, so the message can name the entry
    // that listed the kind first.
    auto [it, fresh] = seen_.emplace(ToInt(kind), w.entry);
    if (!fresh) w.Fail(field_, "\"" + std::string(EnumName(kind)) + "\" is already listed by " + it->second);
  }
  // Meaningful only after the whole catalog has been added. It walks the values from 0 to
  // EnumCount - 1, so the enumeration must be numbered without gaps from 0.
  void RequireAll() const {
    for (int i = 0; i < EnumCount<E>(); ++i)
      if (!seen_.count(i))
        Where{file_, "entry for \"" + std::string(EnumName(static_cast<E>(i))) + "\""}.Fail(field_, "missing");
  }

 private:
  std::string file_, field_;
  std::map<int, std::string> seen_;
};

// Names the entry by its kind when it has a readable one: "entry 4 (ak47)".
template <class E>
void NameEntry(Where& w, const json& obj, const char* field, const char* sub = nullptr) {
  const json* v = &obj;
  if (sub) {
    auto it = obj.find(sub);
    // Runs before the fields are checked, so odd shapes are passed over quietly here. The entry
    // then keeps its plain number, and the field readers report the actual problem.
    if (it == obj.end() || !it->is_object()) return;
    v = &*it;
  }
  auto it = v->find(field);
  if (it != v->end() && it->is_string()) w.entry += " (" + Shown(it->get<std::string>()) + ")";
}

// Checks just that the name is a text. Whether such a sprite exists is looked at by
// MissingSprites, which yields warnings and does not refuse the content.
std::string SpriteName(const Fields& f, const char* field) { return f.String(field); }

// ---------------------------------------------------------------- catalogs

void LoadGame(const std::string& dir, GameContent& c) {
  json doc = ReadJson(dir, "game.json", "game");
  Where w{"game.json", "game"};
  if (!doc.is_object()) w.Fail("", std::string("expected an object, found ") + TypeName(doc));
  Fields f(doc, w);
  c.eMode = f.Enum<TheDataManager::MODE>("eMode");
  // LoadLevels compares the level files with this number, so this value must be read before the
  // levels.
  c.TOTAL_LEVEL_IN_GAME = f.AtLeast("TOTAL_LEVEL_IN_GAME", 1);
  Fields p = f.Object("PRICE_CONFIG");
  c.price.fUnitPriceGem_Damage = p.Float("fUnitPriceGem_Damage");
  c.price.fUnitPriceGem_Defense = p.Float("fUnitPriceGem_Defense");
}

void LoadZombies(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::ZOMBIE> kinds("zombies.json", "eZombie");
  ForEachEntry(dir, "zombies.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::ZOMBIE>(w, e, "eZombie");
    Fields f(e, w);
    auto z = std::make_unique<ZombieData>();
    z->strName = f.String("strName");
    z->eZombie = f.Enum<TheEnumManager::ZOMBIE>("eZombie");
    z->bIsFlying = f.Bool("bIsFlying");
    z->bIsBoss = f.Bool("bIsBoss");
    z->bCanShot = f.Bool("bCanShot");
    z->iHpBase = f.AtLeast("iHpBase", 1);
    z->fSpeed = f.Float("fSpeed");
    z->fDamage = f.Float("fDamage");
    z->fReloadAttackTime = f.Float("fReloadAttackTime");
    z->fBienThien = f.Float("fBienThien");
    z->fDistanceBaseHp = f.Float("fDistanceBaseHp");
    // Must stay ahead of the push_back, which moves the record away and leaves z null.
    kinds.Add(z->eZombie, w);
    c.zombies.push_back(std::move(z));
  });
  // A kind can be called missing only once the whole file has been read.
  kinds.RequireAll();
}

// Besides reading the fields, it enforces that exactly one gun is the default, and that this gun
// starts unlocked, equipped and with at least one full magazine of rounds.
void LoadGuns(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::WEAPON> kinds("guns.json", "ORIGINAL_DATA.eWeapon");
  std::string defaultGun;
  ForEachEntry(dir, "guns.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::WEAPON>(w, e, "eWeapon", "ORIGINAL_DATA");
    Fields f(e, w);
    auto g = std::make_unique<GunData>();
    Fields o = f.Object("ORIGINAL_DATA");
    g->ORIGINAL_DATA.eWeapon = o.Enum<TheEnumManager::WEAPON>("eWeapon");
    g->ORIGINAL_DATA.eLevel = o.Enum<TheEnumManager::ITEM_LEVEL>("eLevel");
    g->ORIGINAL_DATA.bUnlocked = o.Bool("bUnlocked");
    g->ORIGINAL_DATA.bEquiped = o.Bool("bEquiped");
    g->ORIGINAL_DATA.iCurrentAmmo = o.Int("iCurrentAmmo");
    g->ORIGINAL_DATA.iCurrentAmmoInMagazin = o.Int("iCurrentAmmoInMagazin");
    g->ORIGINAL_DATA.bIsDefaultGun = o.Bool("bIsDefaultGun");
    g->strNAME = f.String("strNAME");
    g->refs.icon = SpriteName(f, "sprIcon");
    g->refs.iconGray = SpriteName(f, "sprIcon_gray");
    g->refs.shell = SpriteName(f, "spriteOfWeaponShell");
    g->refs.bullet = SpriteName(f, "sprBullet");
    g->vScaleOfBullet = f.Vec2("vScaleOfBullet");
    g->fRangeOfBullet = f.Float("fRangeOfBullet");
    g->fTimeloadOrBullet = f.Float("fTimeloadOrBullet");
    g->LIST_DAMAGE = f.IntList("LIST_DAMAGE", 7);
    g->iBulletInEachGroup = f.Int("iBulletInEachGroup");
    g->iMaxAmmo = f.Int("iMaxAmmo");
    g->iAmmoToBuy = f.Int("iAmmoToBuy");
    g->iPriceToBuyAmmo = f.Int("iPriceToBuyAmmo");
    g->iAmmoInMagazine = f.AtLeast("iAmmoInMagazine", 1);
    g->bIsOnlyCoinUnlock = f.Bool("bIsOnlyCoinUnlock");
    g->iLevelToUnlock = f.Int("iLevelToUnlock");
    g->iPriceToUnlock = f.Int("iPriceToUnlock");
    g->LIST_UPGRADE_PRICE = f.IntList("LIST_UPGRADE_PRICE", 7);
    // Derived from the enumeration name and not read from the file: the kind ak47 gives Guns/ak47.
    // Renaming a member therefore changes the path too.
    g->refs.handPath = "Guns/" + std::string(EnumName(g->ORIGINAL_DATA.eWeapon));
    kinds.Add(g->ORIGINAL_DATA.eWeapon, w);
    if (g->ORIGINAL_DATA.bIsDefaultGun) {
      if (!defaultGun.empty())
        w.Fail("ORIGINAL_DATA.bIsDefaultGun", "a second default gun (" + defaultGun + " is one already)");
      // Keeps the entry's text and not just a flag, so that a second default gun can be reported
      // together with the first.
      defaultGun = w.entry;
      // Equal is enough: with a magazine of 30, 30 rounds pass and 29 are refused.
      if (g->ORIGINAL_DATA.iCurrentAmmo < g->iAmmoInMagazine)
        w.Fail("ORIGINAL_DATA.iCurrentAmmo", "the default gun owns " + std::to_string(g->ORIGINAL_DATA.iCurrentAmmo) +
                                                 " rounds, fewer than its magazine of " +
                                                 std::to_string(g->iAmmoInMagazine));
      if (!g->ORIGINAL_DATA.bUnlocked || !g->ORIGINAL_DATA.bEquiped)
        w.Fail("ORIGINAL_DATA.bEquiped", "the default gun must start unlocked and equipped");
    }
    c.guns.push_back(std::move(g));
  });
  kinds.RequireAll();
  // No single entry is at fault when the default is absent, so the message names them all.
  if (defaultGun.empty()) Where{"guns.json", "all entries"}.Fail("ORIGINAL_DATA.bIsDefaultGun", "no default gun");
}

void LoadDefenses(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::DEFENSE> kinds("defenses.json", "ORIGINAL_DATA.eDefense");
  ForEachEntry(dir, "defenses.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::DEFENSE>(w, e, "eDefense", "ORIGINAL_DATA");
    Fields f(e, w);
    auto d = std::make_unique<DefenseData>();
    Fields o = f.Object("ORIGINAL_DATA");
    d->ORIGINAL_DATA.eDefense = o.Enum<TheEnumManager::DEFENSE>("eDefense");
    d->ORIGINAL_DATA.eLevel = o.Enum<TheEnumManager::ITEM_LEVEL>("eLevel");
    d->ORIGINAL_DATA.bDefault = o.Bool("bDefault");
    d->ORIGINAL_DATA.bUnlocked = o.Bool("bUnlocked");
    d->ORIGINAL_DATA.bEquiped = o.Bool("bEquiped");
    d->strName = f.String("strName");
    d->refs.icon = SpriteName(f, "sprIcon");
    d->iBaseDefense = f.AtLeast("iBaseDefense", 1);
    d->bIsOnlyCoinUnlock = f.Bool("bIsOnlyCoinUnlock");
    d->iLevelToUnlock = f.Int("iLevelToUnlock");
    d->iPriteToUnlock = f.Int("iPriteToUnlock");
    // Built from the kind's name like the guns' path, so the prefab must be registered under the
    // enumeration name.
    d->refs.prefabPath = "Defenses/" + std::string(EnumName(d->ORIGINAL_DATA.eDefense));
    kinds.Add(d->ORIGINAL_DATA.eDefense, w);
    c.defenses.push_back(std::move(d));
  });
  kinds.RequireAll();
}

void LoadSupports(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::SUPPORT> kinds("supports.json", "ORIGINAL_DATA._support");
  ForEachEntry(dir, "supports.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::SUPPORT>(w, e, "_support", "ORIGINAL_DATA");
    Fields f(e, w);
    auto s = std::make_unique<SupportData>();
    Fields o = f.Object("ORIGINAL_DATA");
    s->ORIGINAL_DATA._support = o.Enum<TheEnumManager::SUPPORT>("_support");
    // A starting count of 0 is valid; a negative one is refused.
    s->ORIGINAL_DATA.iCurrentValue = o.AtLeast("iCurrentValue", 0);
    s->strName = f.String("strName");
    s->strContent = f.String("strContent");
    s->iPrice = f.Int("iPrice");
    s->refs.icon = SpriteName(f, "sprIcon");
    s->iMaxValue = f.Int("iMaxValue");
    s->fEffectTime = f.Float("fEffectTime");
    s->fRange = f.Float("fRange");
    s->iDamage = f.Int("iDamage");
    kinds.Add(s->ORIGINAL_DATA._support, w);
    c.supports.push_back(std::move(s));
  });
  kinds.RequireAll();
}

void LoadUpgrades(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::KIND_OF_UPGRADE> kinds("upgrades.json", "ORIGINAL_DATA.eUpgrade");
  ForEachEntry(dir, "upgrades.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::KIND_OF_UPGRADE>(w, e, "eUpgrade", "ORIGINAL_DATA");
    Fields f(e, w);
    auto u = std::make_unique<UpgradeData>();
    Fields o = f.Object("ORIGINAL_DATA");
    u->ORIGINAL_DATA.eUpgrade = o.Enum<TheEnumManager::KIND_OF_UPGRADE>("eUpgrade");
    u->ORIGINAL_DATA.bEquiped = o.Bool("bEquiped");
    // An upgrade may cost 0 stars, but not fewer.
    u->iStar = f.AtLeast("iStar", 0);
    u->strName = f.String("strName");
    u->strContent = f.String("strContent");
    u->refs.icon = SpriteName(f, "sprIcon");
    u->refs.iconGray = SpriteName(f, "sprIcon_gray");
    kinds.Add(u->ORIGINAL_DATA.eUpgrade, w);
    c.upgrades.push_back(std::move(u));
  });
  kinds.RequireAll();
}

void LoadRewards(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::REWARD> kinds("rewards.json", "eReward");
  ForEachEntry(dir, "rewards.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::REWARD>(w, e, "eReward");
    Fields f(e, w);
    auto r = std::make_unique<RewardData>();
    r->eReward = f.Enum<TheEnumManager::REWARD>("eReward");
    r->refs.icon = SpriteName(f, "sprIcon");
    r->iValue = f.AtLeast("iValue", 0);
    r->strContent = f.String("strContent");
    kinds.Add(r->eReward, w);
    c.rewards.push_back(std::move(r));
  });
  // CheckIn::CalendarOf stops at the first day it cannot find; requiring each reward kind here
  // means loaded content has an entry for each check-in day.
  kinds.RequireAll();
}

void LoadShop(const std::string& dir, GameContent& c) {
  KindSet<TheEnumManager::KIND_OF_IAP> kinds("shop.json", "eKindOfIap");
  ForEachEntry(dir, "shop.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::KIND_OF_IAP>(w, e, "eKindOfIap");
    Fields f(e, w);
    auto s = std::make_unique<ShopData>();
    s->eKindOfIap = f.Enum<TheEnumManager::KIND_OF_IAP>("eKindOfIap");
    s->strProductName = f.String("strProductName");
    s->strIdOfStore = f.String("strIdOfStore");
    s->fPriceDollar = f.Float("fPriceDollar");
    s->iValueToAdd = f.AtLeast("iValueToAdd", 0);
    s->iPrecentSale = f.Int("iPrecentSale");
    kinds.Add(s->eKindOfIap, w);
    c.shop.push_back(std::move(s));
  });
  kinds.RequireAll();
}

void LoadInfoGame(const std::string& dir, GameContent& c) {
  // Used here only to refuse repeated platforms. RequireAll is not called, so platforms other than
  // android may be left out.
  KindSet<TheEnumManager::PLATFROM> kinds("game_info.json", "ePlatform");
  ForEachEntry(dir, "game_info.json", [&](const json& e, Where& w) {
    NameEntry<TheEnumManager::PLATFROM>(w, e, "ePlatform");
    Fields f(e, w);
    auto i = std::make_unique<InfoGame>();
    i->ePlatform = f.Enum<TheEnumManager::PLATFROM>("ePlatform");
    i->NAME_GAME = f.String("NAME_GAME");
    i->strLinkMoreGame = f.String("strLinkMoreGame");
    i->strLinkLike = f.String("strLinkLike");
    i->strFacebook = f.String("strFacebook");
    i->refs.logo = SpriteName(f, "sprLogoPNG");
    i->strAddress = f.String("strAddress");
    i->strEmailReport = f.String("strEmailReport");
    i->strEmailUser = f.String("strEmailUser");
    i->strPublisherId = f.String("strPublisherId");
    i->strBannerId = f.String("strBannerId");
    i->strInterstitialId = f.String("strInterstitialId");
    i->strRewardedVideoId = f.String("strRewardedVideoId");
    i->strTestDevicesId = f.String("strTestDevicesId");
    i->strOrvelAds_Id = f.String("strOrvelAds_Id");
    kinds.Add(i->ePlatform, w);
    c.infoGames.push_back(std::move(i));
  });
  // The game reads the android record.
  bool android = std::any_of(c.infoGames.begin(), c.infoGames.end(),
                             [](const auto& i) { return i->ePlatform == TheEnumManager::PLATFROM::android; });
  if (!android) Where{"game_info.json", "entry for \"android\""}.Fail("ePlatform", "missing");
}

// Reads one level into a record of its own. The zombies in c must be loaded already, because the
// boss and the listed kinds are looked up there.
std::shared_ptr<LevelData> LoadLevel(const std::string& dir, const std::string& file, const std::string& name,
                                     const GameContent& c) {
  json doc = ReadJson(dir, file, name);
  Where w{file, name};
  if (!doc.is_object()) w.Fail("", std::string("expected an object, found ") + TypeName(doc));
  Fields f(doc, w);
  auto level = std::make_shared<LevelData>();
  level->refs.background = f.String("sprBackground");
  level->refs.backgroundFrame = f.String("sprBackgroundFrame");
  level->iTotalWave = f.AtLeast("iTotalWave", 1);
  level->iConfigSpecialStatus = f.Range("iConfigSpecialStatus", 0, 100);
  const json& boss = f.At("prefabBoss");
  // Null means a level without a boss and leaves bossPath as it was created. Any other value must
  // name a kind whose record has bIsBoss set.
  if (!boss.is_null()) {
    auto kind = f.Enum<TheEnumManager::ZOMBIE>("prefabBoss");
    const ZombieData* z = c.GetZombie(kind);
    if (!z || !z->bIsBoss) w.Fail("prefabBoss", "\"" + std::string(EnumName(kind)) + "\" is not a boss");
    level->refs.bossPath = z->PrefabPath();
  }
  const json& list = f.At("LIST_ZOMBIE_IN_LEVEL");
  if (!list.is_array()) w.Fail("LIST_ZOMBIE_IN_LEVEL", std::string("expected a list, found ") + TypeName(list));
  bool walker = false;
  for (size_t i = 0; i < list.size(); ++i) {
    // Gives the list position its own place in messages, such as "level 3,
    // LIST_ZOMBIE_IN_LEVEL[2]", while problems with the level itself keep using w.
    Where we{file, name + ", LIST_ZOMBIE_IN_LEVEL[" + std::to_string(i) + "]"};
    if (!list[i].is_object()) we.Fail("", std::string("expected an object, found ") + TypeName(list[i]));
    Fields z(list[i], we);
    LevelData::Zombie entry;
    entry.ZOMBIE = z.Enum<TheEnumManager::ZOMBIE>("ZOMBIE");
    entry.eHat = z.Enum<TheEnumManager::HAT_OF_ZOMBIE>("eHat");
    // The three chances are fractions from 0 to 1, unlike iConfigSpecialStatus above, which runs
    // from 0 to 100.
    entry.fPercent_HasHat = z.Range("fPercent_HasHat", 0, 1);
    entry.eWeapon = z.Enum<TheEnumManager::WEAPON_OF_ZOMBIE>("eWeapon");
    entry.fPercent_HasWeapon = z.Range("fPercent_HasWeapon", 0, 1);
    entry.eShield = z.Enum<TheEnumManager::SHIELD_OF_ZOMBIE>("eShield");
    entry.fPercent_HasShield = z.Range("fPercent_HasShield", 0, 1);
    const ZombieData* zd = c.GetZombie(entry.ZOMBIE);
    if (zd && !zd->bIsBoss) walker = true;
    level->LIST_ZOMBIE_IN_LEVEL.push_back(entry);
  }
  // Every group of every wave draws its kind from the non-boss kinds.
  if (!walker) w.Fail("LIST_ZOMBIE_IN_LEVEL", "lists no non-boss zombie kind");
  return level;
}

// Works in three passes: collect the numbered files, make sure no number is absent, then load them
// in order. The result is that levels[0] is level 1 and levels[n - 1] is level n, which
// LoadContent and MissingSprites count on.
void LoadLevels(const std::string& dir, GameContent& c) {
  const fs::path levels = fs::path(dir) / "levels";
  std::error_code ec;
  if (!fs::is_directory(levels, ec)) throw ContentError{"levels/: missing folder (" + levels.string() + ")"};
  // Folder iteration has no set order, so the map sorts by number; level 2 comes before level 10,
  // which sorting by file name would reverse.
  std::map<int, std::string> numbered;
  bool haveDefault = false;
  for (const auto& entry : fs::directory_iterator(levels, ec)) {
    const std::string fname = entry.path().filename().string();
    // Files with another extension are ignored, while a .json file with an unexpected name is an
    // error further down.
    if (entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    if (stem == "level_default") {
      haveDefault = true;
      continue;
    }
    int n = 0;
    if (stem.rfind("level_", 0) == 0) {
      const std::string digits = stem.substr(6);
      // At most five digits are accepted, so stoi cannot overflow. level_12 gives 12, whereas
      // level_1a and level_123456 leave n at 0 and are refused below.
      if (!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit) && digits.size() < 6)
        n = std::stoi(digits);
    }
    if (n < 1)
      throw ContentError{"levels/" + Shown(fname) +
                         ": not a level file name (level_<number>.json or level_default.json)"};
    numbered[n] = "levels/" + fname;
  }
  if (!haveDefault) throw ContentError{"levels/level_default.json: missing"};
  c.levelDefault = LoadLevel(dir, "levels/level_default.json", "level default", c);
  // Looks for gaps before any numbered level is read, so a missing file is reported ahead of
  // mistakes inside the others.
  for (int n = 1; n <= c.TOTAL_LEVEL_IN_GAME; ++n)
    if (!numbered.count(n))
      throw ContentError{"levels/level_" + std::to_string(n) + ".json: missing (game.json has " +
                         std::to_string(c.TOTAL_LEVEL_IN_GAME) + " levels)"};
  for (const auto& [n, file] : numbered) {
    // Extra files are refused as well: with a total of 3, a level_4.json stops the load.
    if (n > c.TOTAL_LEVEL_IN_GAME)
      throw ContentError{file + ": level " + std::to_string(n) + " is past TOTAL_LEVEL_IN_GAME " +
                         std::to_string(c.TOTAL_LEVEL_IN_GAME)};
    c.levels.push_back(LoadLevel(dir, file, "level " + std::to_string(n), c));
  }
}

// Fills c step by step and leaves it half filled on failure, so callers must pass a fresh object
// and drop it when false is returned.
bool LoadAll(const std::string& dir, GameContent& c, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error = dir + ": no content folder";
    return false;
  }
  try {
    // LoadGame supplies the level count and LoadZombies the kinds that levels refer to, so both
    // have to run before LoadLevels.
    LoadGame(dir, c);
    LoadZombies(dir, c);
    LoadGuns(dir, c);
    LoadDefenses(dir, c);
    LoadSupports(dir, c);
    LoadUpgrades(dir, c);
    LoadRewards(dir, c);
    LoadShop(dir, c);
    LoadInfoGame(dir, c);
    LoadLevels(dir, c);
  } catch (const ContentError& e) {
    error = dir + "/" + e.message;
    return false;
  }
  // Set only after the last step has succeeded; LoadContent reads it to tell whether the current
  // content has registered levels.
  c.loaded = true;
  return true;
}

// The resource name of a level, counted from 1. Registering and unregistering both build it here,
// so the two match.
std::string LevelPath(int n) { return "Levels/Configs/Level_" + std::to_string(n); }
constexpr const char* kDefaultLevelPath = "Levels/Configs/Level_default";

// Replaced contents stay alive: managers and levels may still point into them.
std::vector<std::unique_ptr<GameContent>>& Retired() {
  // Grows by one content with each successful LoadContent, and nothing here empties it while the
  // program runs.
  static std::vector<std::unique_ptr<GameContent>> r;
  return r;
}
std::unique_ptr<GameContent>& CurrentPtr() {
  // Begins as an empty content that is not marked loaded, so Current() has something to return
  // before the first load.
  static std::unique_ptr<GameContent> c = std::make_unique<GameContent>();
  return c;
}

// Fits both the unique_ptr lists of the catalogs and the shared_ptr list of levels, since it needs
// just the arrow call. The elements must not be null.
template <class T>
void Resolve(const std::vector<T>& list) {
  for (const auto& p : list) p->ResolveReferences();
}

void MissingSprites(const GameContent& c, std::vector<std::string>& out) {
  auto check = [&](const std::string& name, const std::string& where) {
    // An empty name is let through; a warning is made for a name that is given but unknown to the
    // atlas.
    if (!name.empty() && !engine::SpriteAtlas::Find(name))
      out.push_back(where + ": sprite \"" + name + "\" is not painted");
  };
  for (const auto& g : c.guns) {
    const std::string w = "guns.json (" + std::string(EnumName(g->ORIGINAL_DATA.eWeapon)) + ")";
    check(g->refs.icon, w);
    check(g->refs.iconGray, w);
    check(g->refs.shell, w);
    check(g->refs.bullet, w);
  }
  for (const auto& d : c.defenses)
    check(d->refs.icon, "defenses.json (" + std::string(EnumName(d->ORIGINAL_DATA.eDefense)) + ")");
  for (const auto& s : c.supports)
    check(s->refs.icon, "supports.json (" + std::string(EnumName(s->ORIGINAL_DATA._support)) + ")");
  for (const auto& u : c.upgrades) {
    const std::string w = "upgrades.json (" + std::string(EnumName(u->ORIGINAL_DATA.eUpgrade)) + ")";
    check(u->refs.icon, w);
    check(u->refs.iconGray, w);
  }
  for (const auto& r : c.rewards) check(r->refs.icon, "rewards.json (" + std::string(EnumName(r->eReward)) + ")");
  for (const auto& i : c.infoGames) check(i->refs.logo, "game_info.json (" + std::string(EnumName(i->ePlatform)) + ")");
  for (size_t n = 0; n < c.levels.size(); ++n) {
    // Index 0 holds level 1, hence n + 1 in the file name.
    const std::string w = "levels/level_" + std::to_string(n + 1) + ".json";
    check(c.levels[n]->refs.background, w);
    check(c.levels[n]->refs.backgroundFrame, w);
  }
}

}  // namespace

// The reference stays with the content that is current at this moment. After a later LoadContent
// it still points to live data, but to the replaced set, so call again to get the new one.
GameContent& GameContent::Current() { return *CurrentPtr(); }

// Searches the list in order and gives null for a kind that is not there, for instance before
// anything is loaded. The content keeps ownership of the record.
ZombieData* GameContent::GetZombie(TheEnumManager::ZOMBIE kind) const {
  for (const auto& z : zombies)
    if (z->eZombie == kind) return z.get();
  return nullptr;
}

std::string ContentDir(const std::string& commandLineDir) {
  // The first source that applies wins: command line, environment variable, installed folder, then
  // the fallback fixed at build time. The first two are returned unchecked, so a wrong path shows
  // up as a load error and does not fall through to the next source.
  if (!commandLineDir.empty()) return commandLineDir;
  const char* env = std::getenv("HOLDLINE_CONTENT_DIR");
  // A variable that is set but empty counts as not set.
  if (env && *env) return env;
  // The installed folder is taken only if it holds game.json.
  if (std::string installed = engine::AppPaths::InstalledDataDir();
      !installed.empty() && engine::Files::Exists(installed + "/game.json"))
    return installed;
#ifdef HOLDLINE_SOURCE_CONTENT_DIR
  return HOLDLINE_SOURCE_CONTENT_DIR;
#else
  return "content";
#endif
}

bool LoadContent(const std::string& dir, std::string& error) {
  // Loaded aside, so a failure leaves the current content and its registered levels untouched.
  auto next = std::make_unique<GameContent>();
  if (!LoadAll(dir, *next, error)) return false;
  auto& current = CurrentPtr();
  // The old level names are removed using the old count, before the pointer is moved away.
  // Otherwise, going from 40 levels to 30 would leave levels 31 to 40 registered.
  if (current->loaded)
    for (size_t n = 1; n <= current->levels.size(); ++n) engine::Resources::Unregister(LevelPath(static_cast<int>(n)));
  // The move leaves current null until the next line; as a reference to the static pointer, it
  // then makes the new content visible to Current().
  Retired().push_back(std::move(current));
  current = std::move(next);
  for (size_t n = 0; n < current->levels.size(); ++n)
    engine::Resources::Register<LevelData>(LevelPath(static_cast<int>(n + 1)), current->levels[n]);
  engine::Resources::Register<LevelData>(kDefaultLevelPath, current->levelDefault);
  // Works on Current(), so it has to follow the swap.
  ResolveContentReferences();
  return true;
}

// Loads into a local object that is dropped at the end, so the running content does not change.
// True can come with a non-empty message, which then holds warnings, one per line.
bool CheckContent(const std::string& dir, std::string& message) {
  GameContent c;
  message.clear();
  if (!LoadAll(dir, c, message)) return false;
  // Only meaningful once the art has registered its sprites.
  if (engine::SpriteAtlas::SpriteCount() > 0) {
    std::vector<std::string> missing;
    MissingSprites(c, missing);
    for (const auto& m : missing) message += (message.empty() ? "" : "\n") + std::string("warning: ") + m;
  }
  return true;
}

void ResolveContentReferences() {
  GameContent& c = GameContent::Current();
  Resolve(c.zombies);
  Resolve(c.guns);
  Resolve(c.defenses);
  Resolve(c.supports);
  Resolve(c.upgrades);
  Resolve(c.rewards);
  Resolve(c.infoGames);
  Resolve(c.levels);
  // The default level is a single pointer outside the lists, and it is null while nothing has been
  // loaded.
  if (c.levelDefault) c.levelDefault->ResolveReferences();
}
