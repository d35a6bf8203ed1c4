/*
 * Runs the life of the player record: Awake takes the content catalogs, Start calls Init unless
 * that has already happened, and OnDestroy saves. Init loads the record first and then has the
 * weapon and upgrade managers bind their entries to it. ResetGame removes the files and goes
 * through the same Init, so a wiped game and a first start follow one path.
 */
#include "progress/TheDataManager.h"

#include "core/GameUi.h"
#include "engine/Files.h"
#include "host/HostReporter.h"
#include "progress/ContentLoader.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

namespace {
constexpr const char* kTutorialPath = "Tutorial/TutorialSystem";

std::string SavePathInDataDir() { return engine::AppPaths::DataDir() + "/PlayerData.xml"; }
}  // namespace

// ---------------------------------------------------------------- lifecycle

void TheDataManager::Awake() {
  if (!TakeInstance()) return;
  world().DontDestroyOnLoad(gameObject());
  if (HOR) world().DontDestroyOnLoad(HOR);
  // The hook looks at Instance when it is called instead of capturing this, so it stays usable
  // after the manager is gone and then gives an empty text.
  EmailManager::SupportAddressHook = [] { return Instance ? Instance->GAME_INFO().strEmailReport : std::string(); };

  const GameContent& c = GameContent::Current();
  if (c.loaded) {
    // Each catalog is filled only when empty, so values set before Awake are kept; eMode is taken
    // from the content regardless.
    if (LIST_INFO_GAME.empty()) LIST_INFO_GAME = GameContent::Pointers(c.infoGames);
    if (LIST_IAP_CONFIG_FILE.empty()) LIST_IAP_CONFIG_FILE = GameContent::Pointers(c.shop);
    if (LIST_REWARD.empty()) LIST_REWARD = GameContent::Pointers(c.rewards);
    if (TOTAL_LEVEL_IN_GAME == 0) TOTAL_LEVEL_IN_GAME = c.TOTAL_LEVEL_IN_GAME;
    // The price table counts as unset only when both of these unit prices are zero.
    if (PRICE_CONFIG.fUnitPriceGem_Damage == 0 && PRICE_CONFIG.fUnitPriceGem_Defense == 0) PRICE_CONFIG = c.price;
    eMode = c.eMode;
  }
  // Done outside the loaded check, so a list set beforehand is searched too. Without an android
  // entry this is null and GAME_INFO falls back to its empty record.
  _mainGameInfo = GetInfoGame(TheEnumManager::PLATFROM::android);
}

void TheDataManager::Start() {
  // A duplicate on its way out stays idle; CreateGameData may have run Init already.
  if (Instance == this && PATH_OF_PLAYER_DATA_XML.empty()) Init();
}

void TheDataManager::OnDestroy() {
  // A duplicate must not save: it holds a default record, not the player's progress.
  if (Instance != this) return;
  SaveDataPlayer();
  ReleaseInstance();
}

// ---------------------------------------------------------------- lookups

const InfoGame& TheDataManager::GAME_INFO() const {
  // Static, so the returned reference stays valid after the call.
  static const InfoGame empty;
  return _mainGameInfo ? *_mainGameInfo : empty;
}

InfoGame* TheDataManager::GetInfoGame(TheEnumManager::PLATFROM platform) const {
  for (InfoGame* i : LIST_INFO_GAME)
    if (i && i->ePlatform == platform) return i;
  return nullptr;
}

ShopData* TheDataManager::GetIAPConfigFile(TheEnumManager::KIND_OF_IAP kind) const {
  for (ShopData* s : LIST_IAP_CONFIG_FILE)
    if (s && s->eKindOfIap == kind) return s;
  return nullptr;
}

RewardData* TheDataManager::GetReward(TheEnumManager::REWARD reward) const {
  for (RewardData* r : LIST_REWARD)
    if (r && r->eReward == reward) return r;
  return nullptr;
}

int TheDataManager::CalculateStar() const {
  switch (thisPlayerData.CURRENT_DIFFICUFT) {
    case TheEnumManager::DIFFICUFT::easy: return 1;
    case TheEnumManager::DIFFICUFT::normal: return 2;
    case TheEnumManager::DIFFICUFT::nightmare: return 3;
  }
  // Reached only by a value outside the three named difficulties.
  return -1;
}

// ---------------------------------------------------------------- record

void TheDataManager::Init() {
  thisPlayerData = ThePlayerData();
  // A non-empty path is also the sign by which Start knows that Init has run.
  PATH_OF_PLAYER_DATA_XML = SavePathInDataDir();
  // Templates and sprites registered since the content was read.
  ResolveContentReferences();
  LoadDataPlayer();
  // Must follow the load: binding searches the lists of the current record, and until then the
  // catalog entries still hold the objects of the former one.
  if (TheWeaponManager::Instance) TheWeaponManager::Instance->Init();
  if (TheUpgradeManager::Instance) TheUpgradeManager::Instance->Init();
  // The tutorial appears only while no star has been won.
  if (thisPlayerData.GetTotalStar() == 0) {
    if (!prefabTUTORIAL_SYSTEM) prefabTUTORIAL_SYSTEM = Prefabs::Find(kTutorialPath);
    if (prefabTUTORIAL_SYSTEM) {
      objTutorial_ = world().Instantiate(prefabTUTORIAL_SYSTEM, Vector3(0, 0, -2));
      objTutorialId_ = objTutorial_ ? objTutorial_->Id() : 0;
    }
  }
}

void TheDataManager::DestroyTutorialSystem() {
  if (!objTutorial_) return;
  bool alive = false;
  // The kept pointer may outlive its object, so it is compared with the live objects and not
  // followed. The id guards against a new object at the same address.
  world().ForEachObject([&](SceneObject* o) {
    if (o == objTutorial_ && o->Id() == objTutorialId_ && !o->IsDestroyed()) alive = true;
  });
  if (alive) world().Destroy(objTutorial_);
  objTutorial_ = nullptr;
  objTutorialId_ = 0;
}

void TheDataManager::ResetGame() {
  DestroyTutorialSystem();
  Preferences::DeleteAll();
  Preferences::Save();
  // The path is still empty when a reset comes before the first Init.
  std::string path = PATH_OF_PLAYER_DATA_XML.empty() ? SavePathInDataDir() : PATH_OF_PLAYER_DATA_XML;
  if (Files::Exists(path)) Files::Remove(path);
  // The backup goes too, since recovery from an unreadable save would otherwise bring the wiped
  // progress back.
  if (Files::Exists(path + ".bak")) Files::Remove(path + ".bak");
  // Runs before the scene change, so the menu opens on the new record.
  Init();
  if (GameUi::Instance)
    GameUi::Instance->LoadScene(SceneId::Menu);
  else
    world().LoadScene("Menu");
}
