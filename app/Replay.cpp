/*
 * Writes a run or a battle as a text replay and sets the game up to play one again. For recording,
 * CaptureReplayStart takes the starting state, a ReplayRecorder gathers input step by step, and
 * KeepBattleReplay stores the text and thins out the folder. For playback the order matters:
 * ReadReplay, ReplayMismatch, then PrepareReplayFolders before the preferences are opened, and
 * RestoreReplayState last. The folders, random state and clock set here hold for the whole
 * process.
 */
#include "app/Replay.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {
constexpr const char* kMagic = "# holdline replay 1";

std::string Base64OrNone(const std::string& text) {
  return text.empty() ? "none" : TheEncryptionManager::Base64Encode(text);
}

// Tests for "none" before decoding, because those four letters are valid Base64 too.
bool FromBase64OrNone(const std::string& text, std::string& out) {
  if (text == "none") {
    out.clear();
    return true;
  }
  auto decoded = TheEncryptionManager::Base64Decode(text);
  if (!decoded) return false;
  out = std::move(*decoded);
  return true;
}

std::string Hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += digits[bytes[i] >> 4];
    s += digits[bytes[i] & 15];
  }
  return s;
}
}  // namespace

// Clears earlier lines, so one recorder serves battle after battle. stepBefore is the last step
// already done; recording starts with the one after it.
void ReplayRecorder::Begin(const ReplayStart& start, uint64_t stepBefore) {
  start_ = start;
  stepBefore_ = stepBefore;
  lines_.clear();
  active_ = true;
}

void ReplayRecorder::Add(const World& world, uint64_t step, const std::vector<InputEvent>& events) {
  // main calls this at each step whether or not a recording is on. The step test also keeps the
  // unsigned subtraction below from wrapping.
  if (!active_ || step <= stepBefore_) return;
  char at[32];
  // The first step after the start gets 0.5 / 60 = 0.008333 and the third 2.5 / 60 = 0.041667;
  // rounding to six decimals is tiny beside the half step of room on either side.
  std::snprintf(at, sizeof at, "%.6f", (static_cast<double>(step - stepBefore_) - 0.5) / 60.0);
  for (const InputEvent& e : events) {
    // Stored in the world's virtual coordinates, so the line does not carry the pixels of the
    // recording window.
    const std::string line = InputScript::Format(e, world.VirtualFromScreen(e.screen));
    if (line.empty()) continue;
    lines_ += at;
    lines_ += ' ';
    lines_ += line;
    lines_ += '\n';
  }
}

std::string ReplayRecorder::Text() const {
  const ReplayStart& s = start_;
  std::ostringstream o;
  // The reader takes one line per key, so the XML and JSON, which may hold line breaks, go in as
  // Base64.
  o << kMagic << "\n# version " << s.version << "\n# content " << s.content << "\n# start "
    << (s.atLevel ? "level " + std::to_string(s.level) + " " + s.difficulty : std::string("menu")) << "\n# mode "
    << s.mode << "\n# host " << s.host << "\n# random " << s.random << "\n# clock " << s.clock << "\n# shake "
    << (s.shake ? "on" : "off") << "\n# record " << Base64OrNone(s.record) << "\n# prefs " << Base64OrNone(s.prefs)
    << "\n"
    << lines_;
  return o.str();
}

std::string ContentFingerprint(const std::string& contentDir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(contentDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // Directory order is unspecified; without the sort the same content could hash differently.
  std::sort(files.begin(), files.end());
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  for (const fs::path& f : files) {
    // Relative, so the place the content is installed in does not change the hash.
    const std::string name = fs::relative(f, contentDir, ec).generic_string();
    const std::string bytes = Files::Read(f.string()).value_or("");
    EVP_DigestUpdate(ctx, name.data(), name.size() + 1);  // with its terminator: names and bytes never run together
    EVP_DigestUpdate(ctx, bytes.data(), bytes.size());
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(ctx, digest, &n);
  EVP_MD_CTX_free(ctx);
  return Hex(digest, n);
}

bool ReadReplay(const std::string& path, ReplayStart& s, InputScript& script, std::string& error) {
  auto text = Files::Read(path);
  if (!text) return error = "cannot be read", false;
  std::istringstream in(*text);
  std::string line;
  if (!std::getline(in, line) || line != kMagic)
    return error = "not a holdline replay (no '" + std::string(kMagic) + "' line)", false;
  bool seen[11] = {};
  // The empty last key stops the search below: an unknown key lands on index 10, which the final
  // check does not visit, so extra header lines are accepted.
  const char* keys[11] = {"version", "content", "start",  "mode",  "host", "random",
                          "clock",   "shake",   "record", "prefs", ""};
  while (std::getline(in, line) && line.rfind("# ", 0) == 0) {
    std::istringstream f(line.substr(2));
    std::string key, value;
    f >> key;
    std::getline(f >> std::ws, value);
    int k = 0;
    while (keys[k][0] && key != keys[k]) ++k;
    seen[k] = true;
    bool ok = true;
    if (key == "version")
      s.version = value;
    else if (key == "content")
      s.content = value;
    else if (key == "mode")
      s.mode = value;
    else if (key == "host")
      s.host = value;
    else if (key == "random")
      s.random = value;
    else if (key == "clock")
      s.clock = value;
    else if (key == "shake")
      s.shake = value != "off";
    else if (key == "record")
      ok = FromBase64OrNone(value, s.record);
    else if (key == "prefs")
      ok = FromBase64OrNone(value, s.prefs);
    else if (key == "start") {
      // "level 3 normal" gives level 3 and normal; "level 0 easy", or a level without a
      // difficulty, counts as damaged.
      std::istringstream v(value);
      std::string where;
      v >> where;
      s.atLevel = where == "level";
      if (s.atLevel)
        ok = static_cast<bool>(v >> s.level >> s.difficulty) && s.level > 0;
      else
        ok = where == "menu";
    }
    if (!ok) return error = "its " + key + " line is damaged", false;
  }
  for (int k = 0; keys[k][0]; ++k)
    if (!seen[k]) return error = std::string("its header has no ") + keys[k] + " line", false;
  // RestoreReplayState cuts this text into four pieces of eight digits and converts them with no
  // check of its own.
  if (s.random.size() != 32 || s.random.find_first_not_of("0123456789abcdef") != std::string::npos)
    return error = "its random line is damaged", false;
  return InputScript::Parse(*text, script, error);
}

std::string ReplayMismatch(const ReplayStart& s, const std::string& contentFingerprint) {
  if (s.version != AppPaths::Version())
    return "it was recorded by holdline " + s.version + " and this is holdline " + AppPaths::Version() +
           ": a battle plays the same only in the version that recorded it";
  if (s.content != contentFingerprint)
    return "it was recorded with other game content (levels, zombies or prices differ): it plays the same only "
           "with the content it was recorded with";
  return "";
}

bool KeepBattleReplay(const ReplayRecorder& battle, std::string* error) {
  const fs::path dir = fs::path(AppPaths::DataDir()) / "replays";
  if (!Files::MakeDirs(dir.string())) {
    if (error) *error = "cannot create " + dir.string();
    return false;
  }
  // Named by the clock, so that names sort in the order the battles were fought.
  std::string stamp = battle.start().clock;
  // Some file systems refuse ':' in names. 12:00:00 becomes 12-00-00.
  std::replace(stamp.begin(), stamp.end(), ':', '-');
  const ReplayStart& s = battle.start();
  const std::string base = "battle-" + stamp + "-level" + std::to_string(s.level) + "-" + s.difficulty;
  fs::path file;
  // Battles with the same clock reading, level and difficulty get the next free number, so none is
  // overwritten.
  for (int n = 1;; ++n) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%03d.txt", n);
    file = dir / (base + suffix);
    if (!fs::exists(file)) break;
  }
  std::string why;
  // Comes before the pruning, so a failed write costs no older replay.
  if (!Files::WriteAtomic(file.string(), battle.Text(), &why)) {
    if (error) *error = why;
    return false;
  }
  std::vector<fs::path> kept;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name.rfind("battle-", 0) == 0 && e.path().extension() == ".txt")
      kept.push_back(e.path());
  }
  std::sort(kept.begin(), kept.end());
  // With 23 files, indexes 0, 1 and 2 go. The newest are judged by the clock in the name, not by
  // file time. Adding to i, rather than subtracting from the size, avoids unsigned wrap when there
  // are fewer than 20.
  for (size_t i = 0; i + kKeptBattles < kept.size(); ++i) fs::remove(kept[i], ec);
  return true;
}

// Leaves atLevel false; the caller sets it, since only the caller knows whether this is a battle
// or a run from the menu.
ReplayStart CaptureReplayStart(const std::string& contentFingerprint, const std::string& mode,
                               const std::string& host) {
  ReplayStart s;
  s.version = AppPaths::Version();
  s.content = contentFingerprint;
  s.mode = mode.empty() ? "release" : mode;
  s.host = host;
  if (TheDataManager* d = TheDataManager::Instance) {
    const auto& record = d->THE_DATA_PLAYER();
    s.record = TheDataManager::SerializePlayerData(record);
    // The record counts levels from 0 and the header from 1: index 2 is written as level 3.
    s.level = record.iCurrentLevel + 1;
    s.difficulty = std::string(EnumName(record.CURRENT_DIFFICUFT));
  }
  s.prefs = Files::Read(Preferences::Path()).value_or("");
  const Random::State r = Random::GetState();
  char hex[40];
  std::snprintf(hex, sizeof hex, "%08x%08x%08x%08x", r[0], r[1], r[2], r[3]);
  s.random = hex;
  const LocalDateTime t = Clock::Now();
  char when[32];
  std::snprintf(when, sizeof when, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  s.clock = when;
  s.shake = Settings::ScreenShake();
  return s;
}

// Switches the process to the new folders before it writes the files, so after a failure the
// caller has to stop, as main does.
bool PrepareReplayFolders(const ReplayStart& s, const std::string& dir, std::string& error) {
  const std::string data = dir + "/data", config = dir + "/config";
  if (!Files::MakeDirs(data) || !Files::MakeDirs(config)) return error = "cannot create " + dir, false;
  AppPaths::SetDataDir(data);
  AppPaths::SetConfigDir(config);
  std::string why;
  if (!s.prefs.empty() && !Files::WriteAtomic(config + "/prefs.json", s.prefs, &why)) return error = why, false;
  if (!s.record.empty()) {
    // Going through the parser catches a damaged record here, before the game loads it. Without a
    // record no save is written.
    TheDataManager::ThePlayerData record;
    if (!TheDataManager::ParsePlayerData(s.record, record, why))
      return error = "its player record is damaged: " + why, false;
    TheEncryptionManager::LoadPassphraseSetting();
    if (!Files::WriteAtomic(data + "/PlayerData.xml", TheDataManager::EncodeSaveFile(record), &why))
      return error = why, false;
  }
  return true;
}

// main calls this after the persistent objects are made, so random numbers drawn while making them
// do not shift the replay.
void RestoreReplayState(const ReplayStart& s) {
  Random::State r{};
  // Characters 0 to 7 fill r[0], 8 to 15 r[1] and so on: a text starting 9e3779b9 gives r[0] =
  // 0x9e3779b9. It needs the 32 hex digits that ReadReplay insists on.
  for (size_t i = 0; i < 4; ++i) r[i] = static_cast<uint32_t>(std::stoul(s.random.substr(i * 8, 8), nullptr, 16));
  Random::SetState(r);
  LocalDateTime t;
  if (Clock::Parse(s.clock, t)) Clock::Set(t);
}
