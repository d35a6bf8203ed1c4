// TheDataManager and the files of the player record: loading (with the backup and
// what is kept aside), saving, and what the player is told when either goes wrong.
#include <filesystem>
#include <system_error>

#include "core/TheEventManager.h"
#include "engine/Files.h"
#include "engine/Language.h"
#include "progress/TheDataManager.h"

namespace {
constexpr const char* kFirstTime = "firsttime";
constexpr std::size_t kRepairLinesLogged = 40;

// The player reads it in the game; the log has the same and more.
void Tell(const std::string& text) {
  Log::Warning("told the player: " + text);
  TheEventManager::PostEvent_OnPlayerNotice(text);
}

// Where a damaged file was kept, as a second line; nothing when it was not kept.
std::string KeptAs(const std::string& kept) { return kept.empty() ? std::string() : Tr("\n原文件保存为 {}", {kept}); }

// "cannot write /d/PlayerData.xml.tmp-1-2: No space left on device" -> the last part.
std::string Reason(const std::string& error) {
  auto at = error.rfind(": ");
  return at == std::string::npos ? error : error.substr(at + 2);
}

void LogRepairs(const std::string& path, const TheDataManager::Repairs& repairs) {
  for (std::size_t i = 0; i < repairs.size() && i < kRepairLinesLogged; ++i)
    Log::Warning("SERIALZER: " + path + ": " + repairs[i]);
  if (repairs.size() > kRepairLinesLogged)
    Log::Warning("SERIALZER: " + path + ": and " + std::to_string(repairs.size() - kRepairLinesLogged) +
                 " more repairs");
}
}  // namespace

void TheDataManager::LoadDataPlayer() {
  Files::RemoveStaleTemps(PATH_OF_PLAYER_DATA_XML);
  Files::RemoveStaleTemps(BackupPath());
  // Told once per run: a reset opens nothing again.
  static std::string toldPrefs;
  if (const std::string& p = Preferences::OpenProblem(); !p.empty() && p != toldPrefs) {
    toldPrefs = p;
    const std::string& kept = Preferences::KeptAside();
    Tell(Tr("设置文件已损坏，已恢复默认设置。") + KeptAs(kept));
  }
  if (Preferences::GetInt(kFirstTime) == 0) {
    // No first-run flag: a new install, or preferences lost on their own (on a
    // desktop they live in another folder than the save). A save found here is the
    // player's progress: it is loaded, never deleted.
    Preferences::SetInt(kFirstTime, 1);
    std::string error;
    if (!Preferences::Save(&error)) Tell(Tr("设置未能保存到 {}（{}）", {Preferences::Path(), Reason(error)}));
    if (Files::Exists(PATH_OF_PLAYER_DATA_XML))
      Log::Warning("the preferences had no first-run flag; loading the save " + PATH_OF_PLAYER_DATA_XML +
                   " and writing the flag again");
  }
  Log::Info(PATH_OF_PLAYER_DATA_XML);
  if (!Files::Exists(PATH_OF_PLAYER_DATA_XML)) {
    if (Files::Exists(BackupPath())) {
      // The save went missing by itself; what the backup holds is still the player's.
      std::string why;
      if (auto backup = LoadBackup(why)) {
        thisPlayerData = std::move(*backup);
        Tell(Tr("找不到存档，已载入备份 {}", {BackupPath()}));
      } else {
        Log::Warning("SERIALZER: no save, and the backup " + BackupPath() + " is unreadable (" + why + ")");
      }
    }
    SaveDataPlayer();
    return;
  }
  if (auto loaded = DeserialzerPlayerData()) thisPlayerData = std::move(*loaded);
}

std::unique_ptr<TheDataManager::ThePlayerData> TheDataManager::DeserialzerPlayerData() {
  const std::string& path = PATH_OF_PLAYER_DATA_XML;
  if (!Files::Exists(path)) {
    Log::Info("SERIALZER: NO FILE EXITS");
    return nullptr;
  }
  if (Files::IsFolder(path)) return RecoverFromUnreadableSave("a folder, not a file");
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxSaveBytes) return RecoverFromUnreadableSave("larger than 4 MiB");
  auto text = Files::Read(path, kMaxSaveBytes);
  if (!text) return RecoverFromUnreadableSave("cannot be read");
  auto data = std::make_unique<ThePlayerData>();
  std::string why;
  Repairs repairs;
  if (!DecodeSaveFile(*text, *data, why, &repairs)) return RecoverFromUnreadableSave(why);
  BringIntoRange(*data, TOTAL_LEVEL_IN_GAME, repairs);
  if (repairs.empty()) {
    // The backup follows only a save that loaded as it was, and is written only
    // when it differs.
    auto backup = Files::Read(BackupPath(), kMaxSaveBytes);
    std::string error;
    if ((!backup || *backup != *text) && !Files::WriteAtomic(BackupPath(), *text, &error))
      Log::Warning("SERIALZER: cannot keep a backup of the save: " + error);
  } else {
    LogRepairs(path, repairs);
    std::string kept = Files::KeepAside(path, ".repaired", true);
    // The repaired record is saved and will load as it is next time, refreshing the
    // backup: the backup from before the damage is kept too.
    if (Files::Exists(BackupPath())) Files::KeepAside(BackupPath(), ".before-repair", true);
    Tell(Tr("存档中有 {} 处内容不完整或超出范围，已修正后载入。", {std::to_string(repairs.size())}) + KeptAs(kept));
  }
  Log::Info("SERIALZER: GET PLAYER DATA DONE!");
  return data;
}

std::unique_ptr<TheDataManager::ThePlayerData> TheDataManager::LoadBackup(std::string& why) {
  const std::string path = BackupPath();
  auto text = Files::Read(path, kMaxSaveBytes);
  if (!text) {
    why = Files::IsFolder(path) ? "a folder, not a file" : "cannot be read";
    return nullptr;
  }
  auto data = std::make_unique<ThePlayerData>();
  Repairs repairs;
  if (!DecodeSaveFile(*text, *data, why, &repairs)) return nullptr;
  BringIntoRange(*data, TOTAL_LEVEL_IN_GAME, repairs);
  LogRepairs(path, repairs);
  return data;
}

std::unique_ptr<TheDataManager::ThePlayerData> TheDataManager::RecoverFromUnreadableSave(const std::string& why) {
  // Keep the unreadable file for support; never overwrite an earlier one. A copy, so
  // the path holds a file until the next save replaces it.
  std::string kept = Files::KeepAside(PATH_OF_PLAYER_DATA_XML, ".corrupt", true);
  const std::string keptText = kept.empty() ? "nowhere (cannot rename or copy it)" : kept;
  const std::string head =
      "SERIALZER: save " + PATH_OF_PLAYER_DATA_XML + " unreadable (" + why + "), kept as " + keptText;
  const std::string where = KeptAs(kept);
  if (!Files::Exists(BackupPath())) {
    Log::Warning(head + "; no backup, starting a new record");
    Tell(Tr("存档无法读取。没有备份，从新的进度开始。") + where);
    return std::make_unique<ThePlayerData>();
  }
  std::string whyBackup;
  if (auto backup = LoadBackup(whyBackup)) {
    Log::Warning(head + "; loaded the backup " + BackupPath());
    Tell(Tr("存档无法读取。已载入备份 {}", {BackupPath()}) + where);
    return backup;
  }
  // Kept too: the next clean load would write a new backup over it.
  std::string keptBackup = Files::KeepAside(BackupPath(), ".corrupt");
  Log::Warning(head + "; backup unreadable too (" + whyBackup + ")" +
               (keptBackup.empty() ? "" : ", kept as " + keptBackup) + ", starting a new record");
  Tell(Tr("存档无法读取。备份也无法读取，从新的进度开始。") + where);
  return std::make_unique<ThePlayerData>();
}

bool TheDataManager::SaveDataPlayer() {
  if (PATH_OF_PLAYER_DATA_XML.empty()) return false;
  std::string text = EncodeSaveFile(thisPlayerData);
  std::string error;
  if (text.empty()) {
    error = "the cipher is not available";
  } else {
    std::string dir = std::filesystem::path(PATH_OF_PLAYER_DATA_XML).parent_path().string();
    if (!dir.empty()) Files::MakeDirs(dir);
    if (Files::WriteAtomic(PATH_OF_PLAYER_DATA_XML, text, &error)) {
      if (saveFailing_) Tell(Tr("进度已重新保存到 {}", {PATH_OF_PLAYER_DATA_XML}));
      saveFailing_ = false;
      Log::Info("SERIALZER: SAVE DONE!!!!");
      return true;
    }
  }
  Log::Warning("SERIALZER: SAVE FAILED, kept the previous file: " + error);
  // Once, not at every save while the disk stays full; the next save tries again.
  if (!saveFailing_)
    Tell(Tr("进度未能保存到 {}（{}）。\n游戏继续，下次保存时会再试。", {PATH_OF_PLAYER_DATA_XML, Reason(error)}));
  saveFailing_ = true;
  return false;
}
