#pragma once
// The owner of the one player record and of the reward, shop and game-information
// catalogs. Loads the record at start, saves it whenever asked and when destroyed,
// and can wipe all progress. Survives scene loads.
//
// The save file <DataDir>/PlayerData.xml is Base64 of AES-128-ECB/PKCS#7 of the XML
// record (TheEncryptionManager). Saves are atomic; the last save that loaded as it
// was is kept as PlayerData.xml.bak; a save that cannot be read is kept aside as
// PlayerData.xml.corrupt, and the backup (or else a new record) is loaded instead;
// values out of range are set right (the file as read is kept as
// PlayerData.xml.repaired, the backup of then as PlayerData.xml.bak.before-repair). A save is never deleted but by
// ResetGame. What went wrong is told to the player (TheEventManager::OnPlayerNotice): a failed save once until a save
// works again. Loading and saving are in progress/SaveFile.cpp.
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"
#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/InfoGame.h"
#include "progress/PriceUnitConfig.h"
#include "progress/RewardData.h"
#include "progress/ShopData.h"
#include "progress/SupportData.h"
#include "progress/UpgradeData.h"

class TheDataManager : public SingletonComponent<TheDataManager> {
 public:
  enum class MODE : int32_t { Release = 0, Debug = 1 };

  // The persisted record. Its lists hold the stored records by shared_ptr: the
  // catalog entries (GunData::m_data and the like) point at the same objects.
  // Copying is disabled so no two records share stored objects by accident; Clone
  // makes an independent copy.
  class ThePlayerData {
   public:
    TheEnumManager::DIFFICUFT CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::easy;
    bool bFirstGame = false;
    int iCurrentLevel = 0;
    int iGem = 200;
    std::vector<int> LIST_STAR;
    std::vector<std::shared_ptr<GunData::WeData>> LIST_WEAPON;
    std::vector<std::shared_ptr<DefenseData::DeData>> LIST_DEFENSE;
    std::vector<std::shared_ptr<UpgradeData::Updata>> LIST_UPGRADE;
    std::vector<std::shared_ptr<SupportData::SuData>> LIST_SUPPORT;
    int iCurrentDay = -1;
    int iCheckInDay = 0;
    int iCheckInMonth = 0;
    int iCheckInYear = 0;

    // Days of the check-in calendar; the test never moves past the last one.
    static constexpr int kCheckInDays = 36;

    ThePlayerData() = default;
    ThePlayerData(ThePlayerData&&) = default;
    ThePlayerData& operator=(ThePlayerData&&) = default;
    ThePlayerData(const ThePlayerData&) = delete;
    ThePlayerData& operator=(const ThePlayerData&) = delete;
    ThePlayerData Clone() const;
    // Field for field, comparing the stored records by value, in list order.
    bool operator==(const ThePlayerData& o) const;

    int GetStar(int level) const;
    void SetStar(int level, int star);
    int GetTotalStar() const;
    int GetTotalPlayerLevel() const;
    GunData::WeData* GetWeapon(TheEnumManager::WEAPON weapon) const;
    DefenseData::DeData* GetDefense(TheEnumManager::DEFENSE defense) const;
    SupportData::SuData* GetSupport(TheEnumManager::SUPPORT support) const;
    UpgradeData::Updata* GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade) const;
    bool IsReadyToGetCheckIn();
    static int GetCurrentDay();
    static int GetCurrentMonth();
    static int GetCurrentYear();
  };

  MODE eMode = MODE::Release;
  // The catalogs below are filled from the loaded content when the manager awakes
  // with them empty; the entries belong to the content.
  std::vector<InfoGame*> LIST_INFO_GAME;
  InfoGame* _mainGameInfo = nullptr;
  PriceUnitConfig PRICE_CONFIG;
  const Prefab* prefabTUTORIAL_SYSTEM = nullptr;  // else "Tutorial/TutorialSystem" at Init
  int TOTAL_LEVEL_IN_GAME = 0;
  ThePlayerData thisPlayerData;
  std::string PATH_OF_PLAYER_DATA_XML;
  std::vector<ShopData*> LIST_IAP_CONFIG_FILE;
  std::vector<RewardData*> LIST_REWARD;
  SceneObject* HOR = nullptr;

  // The chosen game information; an empty record when the content has none.
  const InfoGame& GAME_INFO() const;
  ThePlayerData& THE_DATA_PLAYER() { return thisPlayerData; }
  void THE_DATA_PLAYER(ThePlayerData value) { thisPlayerData = std::move(value); }

  InfoGame* GetInfoGame(TheEnumManager::PLATFROM platform) const;
  ShopData* GetIAPConfigFile(TheEnumManager::KIND_OF_IAP kind) const;
  RewardData* GetReward(TheEnumManager::REWARD reward) const;

  void Init();
  void LoadDataPlayer();
  // Null only when there is no save file; an unreadable save is set aside and the
  // backup (or a new record) is returned.
  std::unique_ptr<ThePlayerData> DeserialzerPlayerData();
  // False when the write failed; the previous file is then untouched.
  bool SaveDataPlayer();
  void ResetGame();
  int CalculateStar() const;

  // What a load had to set right to use a record, one line each; empty for a record
  // that loaded as it was.
  using Repairs = std::vector<std::string>;
  // The player record as XML text, and back: false with a reason when the text is
  // not a record; what had to be set right on the way (a missing field, a record of
  // an unknown kind) is added to repairs.
  static std::string SerializePlayerData(const ThePlayerData& data);
  static bool ParsePlayerData(const std::string& xml, ThePlayerData& out, std::string& why, Repairs* repairs = nullptr);
  // The whole save file text, and back.
  static std::string EncodeSaveFile(const ThePlayerData& data);
  static bool DecodeSaveFile(const std::string& fileText, ThePlayerData& out, std::string& why,
                             Repairs* repairs = nullptr);
  // Brings every value into the range the game works in (gems and counts not
  // negative, stars 0-3, no more stars than levels, the current level one of the
  // levels, one stored record per kind), adding a line to repairs for each change.
  // levels <= 0: the number of levels is not known and not checked.
  static void BringIntoRange(ThePlayerData& data, int levels, Repairs& repairs);
  static constexpr std::size_t kMaxSaveBytes = 4u << 20;

  std::string BackupPath() const { return PATH_OF_PLAYER_DATA_XML + ".bak"; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  SceneObject* objTutorial_ = nullptr;
  uint64_t objTutorialId_ = 0;
  void DestroyTutorialSystem();
  bool saveFailing_ = false;  // the last save failed (the player has been told)
  std::unique_ptr<ThePlayerData> RecoverFromUnreadableSave(const std::string& why);
  // The backup's record, values in range; null with why when it cannot be read.
  std::unique_ptr<ThePlayerData> LoadBackup(std::string& why);
};

template <>
struct EnumNames<TheDataManager::MODE> {
  static constexpr std::string_view names[] = {"Release", "Debug"};
};
