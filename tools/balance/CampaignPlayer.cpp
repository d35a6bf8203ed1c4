#include "tools/balance/CampaignPlayer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Autoplay.h"
#include "app/Bootstrap.h"
#include "engine/Clock.h"
#include "engine/Runner.h"
#include "host/DesktopHost.h"
#include "host/VideoAllowance.h"
#include "host/VideoBreak.h"
#include "progress/ButtonUpgrade.h"
#include "progress/CheckIn.h"
#include "progress/MainCode_Upgrade.h"
#include "progress/MainCode_Weapon.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/TrackDefense.h"
#include "progress/TrackSupport.h"
#include "progress/TrackWeapon.h"
#include "progress/VictoryReward.h"
#include "shell/Shop.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"

namespace balance {
namespace {

using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using UP = TheEnumManager::KIND_OF_UPGRADE;
using SCENE = TheUiManager::SCENE;
using POP_UP = TheUiManager::POP_UP;

constexpr int kBattlesPerDay = 3;

// The upgrade board, most useful first: damage and the line, then slower zombies.
constexpr UP kBoardOrder[] = {
    UP::weapon_damage5,          UP::home_defense15,  UP::weapon_damage_10, UP::zombie_all_speed10,
    UP::home_defense25,          UP::metal_defense15, UP::zombie_damage20,  UP::grenade_damage25,
    UP::zombie_infantry_speed20, UP::metal_defense25, UP::thorn_defense15,  UP::zombie_airforce_speed20,
    UP::thorn_defense25,         UP::bigbom_damage25, UP::grenade_range25,  UP::freeze_time50,
    UP::freeze_range25,          UP::posion_damage50, UP::posion_range25,   UP::poision_time25};

TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }

// How much a gun is worth at a crowd, per second of steady fire, as the bot picks its
// gun: a shot lands within 1.3 of the aim, so a splash of radius r reaches about
// (r / 1.3)^2 zombies; a flame's burn lasts 3.75 s and does not stack on one zombie.
float Worth(const GunData* g, ITEM_LEVEL level) {
  const float damage = static_cast<float>(g->GetDamage(level));
  const float reach = (g->fRangeOfBullet / 1.3f) * (g->fRangeOfBullet / 1.3f);
  if (g->DATA().eWeapon == TheEnumManager::WEAPON::firegun) return damage * 0.9f / 3.75f * 3.0f * reach;
  return g->fTimeloadOrBullet > 0 ? damage / g->fTimeloadOrBullet * reach : 0;
}

// Supports kept at hand before a battle.
struct Reserve {
  TheEnumManager::SUPPORT kind;
  int count;
};
constexpr Reserve kSupportReserve[] = {{TheEnumManager::SUPPORT::grenade, 5},
                                       {TheEnumManager::SUPPORT::big_bomb, 1},
                                       {TheEnumManager::SUPPORT::freeze, 1},
                                       {TheEnumManager::SUPPORT::poison, 1}};
// What a gun can become: the player buys, equips and levels up guns by this.
float Potential(const GunData* g) { return Worth(g, TheEnumManager::ITEM_LEVEL::level_7); }

// Calendar day `day` after the campaign's first, at noon.
engine::LocalDateTime DayOfCampaign(int day) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{year{2027} / January / 1} + days{day}};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          12,
          0,
          0};
}

// A world of the game's own screens between two battles.
class Visit {
 public:
  explicit Visit(engine::Platform& platform) : runner_(world_, platform) {
    world_.SetAudio(&platform.Audio());
    int w = 0, h = 0;
    platform.WindowSize(w, h);
    world_.SetScreenSize(w, h);
    CreatePersistentObjects(world_, "");
    HostBridge::Install(&desktop_);
    // The player is past the tutorial; its gate would hold the armory's buttons.
    if (TheTutorialManager::Instance) world_.Destroy(TheTutorialManager::Instance->gameObject());
    Seconds(0.1);
  }
  ~Visit() { HostBridge::Install(nullptr); }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) runner_.Frame();
  }
  void Open(SCENE scene) {
    TheUiManager::Instance->LoadScene(scene);
    Seconds(1.0);
  }

  // The level map opens the check-in of a new day; the player takes today's reward.
  void CheckInIfNew() {
    Open(SCENE::LevelSelection);
    TheUiManager* ui = TheUiManager::Instance;
    if (!ui->isShowing(POP_UP::check_in) || !CheckIn::Instance) return;
    for (CheckIn::Track& t : CheckIn::Instance->LIST_TRACK)
      if (t.IsToday()) {
        t.GetReward();
        break;
      }
    Seconds(1.0);
    if (ui->isShowing(POP_UP::reward) && VictoryReward::Instance && VictoryReward::Instance->buReceive)
      VictoryReward::Instance->buReceive->Click();
    Seconds(1.0);
    if (ui->isShowing(POP_UP::check_in)) ui->HidePopup(POP_UP::check_in);
  }

  // The day's paying videos, each on the largest gem pack of the shop.
  int WatchVideos() {
    TheUiManager* ui = TheUiManager::Instance;
    ui->ShowPopup(POP_UP::shop);
    Seconds(0.5);
    SceneObject* popup = ui->PopupObject(POP_UP::shop);
    Shop* shop = popup ? popup->GetComponent<Shop>() : nullptr;
    int watched = 0;
    if (shop && !shop->LIST_IAP_GEM.empty()) {
      auto best = std::max_element(
          shop->LIST_IAP_GEM.begin(), shop->LIST_IAP_GEM.end(),
          [](const Shop::IAP_GEM& a, const Shop::IAP_GEM& b) { return a.DATA->iValueToAdd < b.DATA->iValueToAdd; });
      while (VideoAllowance::LeftToday() > 0) {
        const int left = VideoAllowance::LeftToday();
        best->Buy();
        Seconds(VideoAllowance::Seconds() + 0.5);
        if (VideoAllowance::LeftToday() >= left) break;  // the host paid nothing: stop asking
        ++watched;
      }
    }
    ui->HidePopup(POP_UP::shop);
    Seconds(0.5);
    return watched;
  }

  // The armory: the next useful gun, its rounds, then the cheapest next level of an
  // equipped gun or line, until nothing more is affordable.
  void Armory() {
    Open(SCENE::Weapon);
    MainCode_Weapon* armory = MainCode_Weapon::Instance;
    if (!armory) return;
    auto& guns = armory->m_MainPanelWeapon;
    auto& lines = armory->m_MainPanelDefense;
    auto gems = [] { return Record().iGem; };

    // A stronger gun than any owned, bought early once affordable.
    for (;;) {
      float bestOwned = 0;
      for (TrackWeapon* t : guns.LIST_TRACK)
        if (t->GUN_DATA->bUNLOCKED()) bestOwned = std::max(bestOwned, Potential(t->GUN_DATA));
      TrackWeapon* next = nullptr;
      for (TrackWeapon* t : guns.LIST_TRACK) {
        GunData* g = t->GUN_DATA;
        if (g->bUNLOCKED() || g->iPriceToUnlock > gems() || Potential(g) <= bestOwned) continue;
        if (!next || g->iPriceToUnlock < next->GUN_DATA->iPriceToUnlock) next = t;
      }
      if (!next) break;
      next->UnlockNow();
      Seconds(0.1);
      if (!next->GUN_DATA->bUNLOCKED()) break;
    }
    // Lines unlocked by progress or bought: every one stands.
    for (TrackDefense* t : lines.LIST_TRACK) {
      DefenseData* d = t->DEFENSE_DATA;
      if (!d->bUNLOCKED() && !d->bIsOnlyCoinUnlock && d->iPriteToUnlock <= gems() / 2) t->UnlockNow();
      if (d->bUNLOCKED() && !d->DATA().bEquiped && t->buEquip) t->SetButton(t->buEquip);
    }
    Seconds(0.1);
    EquipBestGuns();

    // Strongest first by what each is worth at its top level: the player invests
    // in the best gun it owns, not in the one it happens to have upgraded most.
    auto equipped = [] {
      std::vector<GunData*> list = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
      std::sort(list.begin(), list.end(), [](GunData* a, GunData* b) { return Potential(a) > Potential(b); });
      return list;
    };
    auto trackOf = [&](GunData* g) -> TrackWeapon* {
      for (TrackWeapon* t : guns.LIST_TRACK)
        if (t->GUN_DATA == g) return t;
      return nullptr;
    };
    // Rounds first: the strongest gun's, then some for the others.
    auto buyRounds = [&](float mainShare, float otherShare) {
      bool first = true;
      for (GunData* g : equipped()) {
        if (g->DATA().bIsDefaultGun) continue;
        const float share = first ? mainShare : otherShare;
        first = false;
        TrackWeapon* t = trackOf(g);
        if (!t) continue;
        guns.ShowTrack(t);
        while (g->DATA().iCurrentAmmo < static_cast<int>(share * static_cast<float>(g->iMaxAmmo)) &&
               g->iPriceToBuyAmmo <= gems()) {
          const int before = g->DATA().iCurrentAmmo;
          guns.BuyAmmo();
          if (g->DATA().iCurrentAmmo == before) break;
        }
      }
    };
    buyRounds(1.0f, 0.25f);
    // A few supports.
    auto& supports = armory->m_MainPanelSupport;
    for (Reserve r : kSupportReserve)
      for (TrackSupport* t : supports.LIST_TRACK) {
        if (t->eSupport != r.kind) continue;
        SupportData* data = TheWeaponManager::Instance->GetSupport(r.kind);
        supports.ShowTrack(t);
        while (data && data->DATA().iCurrentValue < r.count && data->iPrice <= gems()) {
          const int before = data->DATA().iCurrentValue;
          supports.Buy();
          if (data->DATA().iCurrentValue == before) break;
        }
      }
    // Then levels, the cheapest next one of the strongest gun, the Colt (what is
    // left when rounds run out) or a line.
    for (;;) {
      int price = 0;
      TrackWeapon* gunTrack = nullptr;
      TrackDefense* lineTrack = nullptr;
      // The strongest gun with levels to go, and the Colt.
      std::vector<GunData*> upgraded;
      for (GunData* g : equipped())
        if (g->DATA().bIsDefaultGun || (upgraded.empty() && g->DATA().eLevel != ITEM_LEVEL::level_7))
          upgraded.push_back(g);
      for (GunData* g : upgraded) {
        const int p = g->GetPriceToUpgrade(g->DATA().eLevel);
        if (g->DATA().eLevel == ITEM_LEVEL::level_7 || p <= 0 || p > gems()) continue;
        if (!gunTrack && !lineTrack ? true : p < price) gunTrack = trackOf(g), lineTrack = nullptr, price = p;
      }
      for (TrackDefense* t : lines.LIST_TRACK) {
        DefenseData* d = t->DEFENSE_DATA;
        const int p = d->GetPriceToUpgrade(d->DATA().eLevel);
        if (!d->bUNLOCKED() || !d->DATA().bEquiped || d->DATA().eLevel == ITEM_LEVEL::level_7 || p <= 0 || p > gems())
          continue;
        if (!gunTrack && !lineTrack ? true : p < price) lineTrack = t, gunTrack = nullptr, price = p;
      }
      const int before = gems();
      if (gunTrack) {
        guns.ShowTrack(gunTrack);
        guns.Upgrade();
      } else if (lineTrack) {
        lines.ShowTrack(lineTrack);
        lines.Upgrade();
      } else {
        break;
      }
      if (gems() == before) break;
    }
    buyRounds(1.0f, 1.0f);
  }

  // The Colt and the owned guns with the most potential, as many as there are slots.
  void EquipBestGuns() {
    MainCode_Weapon* armory = MainCode_Weapon::Instance;
    auto& slots = armory->m_mainEquitpedWeapon;
    std::vector<GunData*> owned;
    for (TrackWeapon* t : armory->m_MainPanelWeapon.LIST_TRACK)
      if (t->GUN_DATA->bUNLOCKED() && !t->GUN_DATA->DATA().bIsDefaultGun) owned.push_back(t->GUN_DATA);
    std::sort(owned.begin(), owned.end(), [](GunData* a, GunData* b) { return Potential(a) > Potential(b); });
    const size_t room = slots.LIST_BUTTON_WEAPON_EQUITPED.empty() ? 0 : slots.LIST_BUTTON_WEAPON_EQUITPED.size() - 1;
    if (owned.size() > room) owned.resize(room);
    for (auto& slot : slots.LIST_BUTTON_WEAPON_EQUITPED)
      if (slot._gundata && !slot._gundata->DATA().bIsDefaultGun &&
          std::find(owned.begin(), owned.end(), slot._gundata) == owned.end())
        slot.Remove();
    for (TrackWeapon* t : armory->m_MainPanelWeapon.LIST_TRACK)
      if (std::find(owned.begin(), owned.end(), t->GUN_DATA) != owned.end() && !t->GUN_DATA->DATA().bEquiped &&
          t->buEquip)
        t->SetButton(t->buEquip);
    Seconds(0.1);
  }

  // The upgrade board: every upgrade in order of use that the free stars cover.
  void Board() {
    Open(SCENE::Upgrade);
    MainCode_Upgrade* board = MainCode_Upgrade::Instance;
    if (!board) return;
    std::vector<ButtonUpgrade*> buttons;
    world_.FindObjectsOfType(buttons);
    for (UP kind : kBoardOrder)
      for (ButtonUpgrade* b : buttons) {
        UpgradeData* u = TheUpgradeManager::Instance->GetUpgrade(kind);
        if (b->eUpgrade != kind || !u || u->bEQUIPED() || u->iStar > MainCode_Upgrade::FreeStars()) continue;
        board->m_BoardInfo.Show(b);
        board->m_BoardInfo.SetButton(board->m_BoardInfo.buUpgrade);
      }
    Open(SCENE::LevelSelection);  // leaving the board saves it
  }

 private:
  engine::World world_;
  engine::Runner runner_;
  DesktopHost desktop_;
};

// The guns taken into battle with their levels and rounds, the lines standing, and
// the count of upgrades bought.
std::string KitOf() {
  std::string kit;
  TheWeaponManager* wm = TheWeaponManager::Instance;
  for (GunData* g : wm->LIST_EQUIPED_WEAPON) {
    kit += std::string(EnumName(g->DATA().eWeapon)) + ":" + std::to_string(static_cast<int>(g->DATA().eLevel) + 1);
    if (!g->DATA().bIsDefaultGun) kit += "/" + std::to_string(g->DATA().iCurrentAmmo);
    kit += " ";
  }
  kit += "|";
  for (DefenseData* d : wm->LIST_DEFENSE)
    if (d->bUNLOCKED() && d->DATA().bEquiped)
      kit += " " + std::string(EnumName(d->DATA().eDefense)) + ":" +
             std::to_string(static_cast<int>(d->DATA().eLevel) + 1);
  int upgrades = 0;
  for (UP kind : kBoardOrder) upgrades += TheUpgradeManager::IsEquiped(kind);
  return kit + " | " + std::to_string(upgrades) + " upgrades";
}

struct Progress {
  int battles = 0;
  int dayShopped = -1;
};

}  // namespace

std::vector<LevelVisit> PlayCampaign(engine::Platform& platform, const CampaignOptions& o) {
  std::vector<LevelVisit> out;
  Progress p;
  for (int level = 1; level <= o.lastLevel; ++level) {
    for (int d = 0; d <= o.track; ++d) {
      LevelVisit v;
      v.level = level;
      v.difficulty = d;
      for (int attempt = 1; attempt <= o.maxTries; ++attempt) {
        const int day = p.battles / kBattlesPerDay;
        engine::Clock::Set(DayOfCampaign(day));
        {
          Visit visit(platform);
          if (attempt == 1) {
            v.gemsOnArrival = Record().iGem;
            v.starsOnArrival = Record().GetTotalStar();
          }
          if (day != p.dayShopped) {
            visit.CheckInIfNew();
            const int videos = visit.WatchVideos();
            if (attempt == 1) v.videosWatched = videos;
            p.dayShopped = day;
          }
          visit.Board();
          visit.Armory();
          visit.Open(SCENE::LevelSelection);
          if (attempt == 1) v.kit = KitOf();
        }
        AutoplayOptions a;
        a.level = level;
        a.difficulty = static_cast<TheEnumManager::DIFFICUFT>(d);
        a.maxSeconds = o.maxBattleSeconds;
        const uint64_t seed = o.seed * 1000003u + static_cast<uint64_t>(level) * 1009u +
                              static_cast<uint64_t>(d) * 101u + static_cast<uint64_t>(attempt);
        AutoplayResult r = PlayOnce(platform, a, seed);
        ++p.battles;
        v.tries = attempt;
        if (attempt == 1) {
          v.firstTryWon = r.result == "victory";
          v.firstBattleSeconds = r.battleSeconds;
          v.firstDefenseLeft = r.defenseTotal > 0 ? r.defenseLeft / r.defenseTotal : 0;
        }
        if (r.result == "victory") {
          v.won = true;
          break;
        }
      }
      out.push_back(v);
      if (!v.won) return out;  // stuck: the next level never opens
    }
  }
  return out;
}

}  // namespace balance
