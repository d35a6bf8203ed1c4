/*
 * Plays battles without a human and reports how they went. RunAutoplay calls PlayOnce for each
 * run; PlayOnce builds a fresh World, fills the player record if asked, opens the level and steps
 * a Runner whose input hook is Bot::Think. The bot reads the game's singletons and answers with
 * pointer events, moving from the start target through the fight to the reward. Work that spans
 * several frames, such as a tap, goes into queue_, which Think drains before deciding anything
 * new. The phases share one pointer, tracked by holding_ and holdAt_, so a hold is released before
 * buttons are tapped.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/Bootstrap.h"
#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheLevel.h"
#include "battle/TheSupportManager.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "core/TheEventManager.h"
#include "engine/Runner.h"
#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/SupportData.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/UpgradeData.h"
#include "shell/TheUiManager.h"

using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;
using SUPPORT = TheEnumManager::SUPPORT;

namespace {
// Without a main camera this gives the zero vector, so callers get a point in every case and need
// no check.
Vector2 VirtualOf(Vector2 world) {
  Camera* cam = Camera::main();
  return cam ? cam->WorldToVirtual({world.x, world.y, 0}) : Vector2{};
}

// The centre is in virtual units, like the result of VirtualOf, so button taps and battlefield
// presses can share the same Step type and the same conversion to screen pixels.
Vector2 CenterOf(const Transform* t) {
  ClipRect r;
  UiSystem::VirtualRect(t, r);
  return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
}

// Visits the living zombies of the manager and then the level's boss, which is held by TheLevel.
// Either singleton may be absent, in which case its part is skipped.
template <class F>
void ForEachZombie(F&& f) {
  if (TheZombieManager::Instance) TheZombieManager::Instance->ForEachAlive(f);
  if (TheLevel* l = TheLevel::Instance)
    if (l->_boss && l->_boss->ALIVE) f(l->_boss);
}

// An object name beats a label: the whole tree is searched by name before any text is compared, so
// a button that merely shows the same label cannot win over the named one. Null when the root is
// null or neither matches.
Button* FindButton(SceneObject* root, std::string_view name, std::string_view label) {
  if (!root) return nullptr;
  std::vector<Button*> buttons;
  root->GetComponentsInChildren(buttons);
  for (Button* b : buttons)
    if (b->gameObject()->name == name) return b;
  for (Button* b : buttons)
    if (Text* t = b->gameObject()->GetComponentInChildren<Text>(); t && t->text == label) return b;
  return nullptr;
}

// Damage per second of steady fire at a crowd. A shot lands within 1.3 of the aim, so
// a splash of radius r reaches about (r / 1.3)^2 zombies. A flame's burn lasts 3.75 s
// and does not stack on one zombie, so it counts per burning zombie instead.
float Dps(const GunData* g) {
  float damage = static_cast<float>(g->GetDamage(g->DATA().eLevel));
  float reach = (g->fRangeOfBullet / 1.3f) * (g->fRangeOfBullet / 1.3f);
  // The flame ignores the loading time. For damage 10 and range 1.3, reach is 1 and the result is
  // 10 * 0.9 / 3.75 * 3 = 7.2.
  if (g->DATA().eWeapon == TheEnumManager::WEAPON::firegun) return damage * 0.9f / 3.75f * 3.0f * reach;
  // With damage 10, a loading time of 0.5 and range 2.6, reach is 4 and the result is 10 / 0.5 * 4
  // = 80. A loading time of zero ranks the gun last instead of dividing by it.
  return g->fTimeloadOrBullet > 0 ? damage / g->fTimeloadOrBullet * reach : 0;
}
}  // namespace

// ---------------------------------------------------------------- the bot

void Bot::Press(World& w, Vector2 virt, std::vector<InputEvent>& ev) {
  // Steps and holdAt_ stay in virtual units; the change to screen pixels happens here, when the
  // event is emitted, so it uses the screen size of that frame.
  ev.push_back({InputEvent::Type::Press, w.ScreenFromVirtual(virt), Key::Unknown});
}

void Bot::Release(World& w, Vector2 virt, std::vector<InputEvent>& ev) {
  ev.push_back({InputEvent::Type::Release, w.ScreenFromVirtual(virt), Key::Unknown});
}

// True means that the tap was queued, not that it has happened. The centre is taken now, so a
// button that moves before its two steps run would be tapped at its old place. A null or inactive
// button queues nothing.
bool Bot::TapButton(Button* b) {
  if (!b || !b->IsActiveAndEnabled()) return false;
  Vector2 c = CenterOf(b->transform());
  queue_.push_back({Step::PressAt, c});
  queue_.push_back({Step::ReleaseAt, c});
  return true;
}

void Bot::Think(World& w, std::vector<InputEvent>& ev) {
  ++frames_;
  // Queued steps go first, one a frame. The phase logic does not run meanwhile, so the cooldowns
  // and idle count in Fight advance only on frames that reach it.
  if (!queue_.empty()) {
    Step s = queue_.front();
    queue_.erase(queue_.begin());
    // A Wait step matches neither test: it lets a frame pass without a pointer event.
    if (s.kind == Step::PressAt) Press(w, s.virt, ev);
    if (s.kind == Step::ReleaseAt) Release(w, s.virt, ev);
    return;
  }
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  TheUiManager* ui = TheUiManager::Instance;
  switch (phase_) {
    case Phase::Starting: {
      if (!game || game->eGameStatus != GAME_STATUS::playing) return;
      SceneObject* target = w.Find("StartTarget");
      // The target's disappearance is the signal that the fight has begun. The hold on it is
      // released first, so that Fight starts with the pointer up, and battle time is measured from
      // this moment rather than from the opening of the scene.
      if (!target) {
        if (holding_) Release(w, holdAt_, ev);
        holding_ = false;
        phase_ = Phase::Fighting;
        startedAt_ = w.time().UnscaledTime();
        return;
      }
      if (frames_ < 20) return;  // the first gun is chosen after 0.2 s
      Vector3 p = target->transform.GetPosition();
      holdAt_ = VirtualOf({p.x, p.y + 0.3f});
      // Pressed once and then held: later frames update holdAt_ but send no second press.
      if (!holding_) Press(w, holdAt_, ev);
      holding_ = true;
      return;
    }
    case Phase::Fighting: {
      if (!game) return;
      // The end can show as a status or as a pause with the victory or game-over popup open. A
      // pause without either popup is no end; it falls through to the check below, which waits for
      // play to resume.
      if (game->eGameStatus == GAME_STATUS::victory || game->eGameStatus == GAME_STATUS::gameover ||
          (game->eGameStatus == GAME_STATUS::pause && ui &&
           (ui->isShowing(PopupId::victory) || ui->isShowing(PopupId::gameover)))) {
        if (holding_) Release(w, holdAt_, ev);
        holding_ = false;
        won_ = game->eGameStatus == GAME_STATUS::victory || (ui && ui->isShowing(PopupId::victory));
        // startedAt_ serves two phases: the battle's length is taken from it before it is reset to
        // time the wait for the popup.
        battleSeconds_ = w.time().UnscaledTime() - startedAt_;
        phase_ = Phase::Collecting;
        startedAt_ = w.time().UnscaledTime();
        return;
      }
      if (game->eGameStatus != GAME_STATUS::playing) return;
      Fight(w, ev);
      return;
    }
    case Phase::Collecting: {
      double waited = w.time().UnscaledTime() - startedAt_;
      if (!won_) {
        // A lost battle pays nothing to collect, so the bot leaves once the popup shows, or after
        // 5 s without it.
        if ((ui && ui->isShowing(PopupId::gameover)) || waited > 5) phase_ = Phase::Done;
        return;
      }
      if (ui && ui->isShowing(PopupId::reward)) {
        sawReward_ = true;
        SceneObject* popup = nullptr;
        for (auto& p : ui->LIST_POP_UP)
          if (p.ePopup == PopupId::reward) popup = p.objPopup;
        // While the popup stays open, a new tap is queued each time the queue has drained, so a
        // tap without effect is repeated. If there is no usable button, the run ends here instead
        // of lasting until the time limit.
        if (!TapButton(FindButton(popup, "buReceive", "领取"))) phase_ = Phase::Done;
        return;
      }
      // Received: the reward popup opened and closed again.
      if (sawReward_ || waited > 15) phase_ = Phase::Done;
      return;
    }
    case Phase::Done: return;
  }
}

// Queues the taps that change to the equipped gun with the highest Dps. When the best gun is
// already in hand nothing is queued, and Fight takes the empty queue as leave to go on shooting in
// the same frame.
void Bot::PickGun() {
  Soldier* s = Soldier::Instance;
  if (!s || !TheWeaponManager::Instance) return;
  GunData* best = nullptr;
  // The default gun qualifies whatever its ammo count, so there is a candidate even when every
  // other gun is empty. On equal Dps the earlier gun in the list stays.
  for (GunData* g : TheWeaponManager::Instance->LIST_EQUIPED_WEAPON)
    if ((g->DATA().bIsDefaultGun || g->DATA().iCurrentAmmo > 0) && (!best || Dps(g) > Dps(best))) best = g;
  if (!best || best == s->WEAPON_MANAGER.CURRENT_GUN_DATA) return;
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  // This tap is queued before the one on the weapon slot, so the support panel is dealt with
  // first.
  if (game->PANEL_SUPPORT && game->PANEL_SUPPORT->activeSelf()) TapButton(game->buCallSupport);
  slots_.clear();
  World::Current().FindObjectsOfType(slots_);
  for (ButtonChooseWeapon* b : slots_)
    if (b->GUN_DATA == best) TapButton(b->buChoose);
}

// Looks for a crowd worth a support and queues the whole throw. It sends no events itself, so the
// caller can still release the pointer in this frame, before the queued steps begin in the next.
// False means that nothing was planned.
bool Bot::PlanSupport() {
  TheSupportManager* sm = TheSupportManager::Instance;
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  if (!sm || sm->bSupporting || !game) return false;
  // The densest group near the line.
  std::vector<Vector2>& pts = points_;
  pts.clear();
  bool boss = false;
  ForEachZombie([&](Zombie* z) {
    // Zombies outside -5.5 to 6 are not counted in a group, but a living boss sets the flag
    // wherever it stands.
    Vector2 p = z->vCURRENT_POS();
    if (p.x < 6 && p.x > -5.5f) pts.push_back(p);
    boss |= z->IsBoss();
  });
  // Four is the smallest group that any support below accepts, so fewer points cannot lead to a
  // throw.
  if (pts.size() < 4) return false;
  Vector2 best;
  int bestCount = 0;
  for (Vector2 p : pts) {
    int n = 0;
    // Each point counts itself, as its distance to itself is 0. Three zombies close together
    // therefore give 3, not 2.
    for (Vector2 q : pts) n += Vector2::Distance(p, q) < 2.0f;
    if (n > bestCount) bestCount = n, best = p;
  }
  const SUPPORT order[] = {SUPPORT::big_bomb, SUPPORT::grenade, SUPPORT::poison, SUPPORT::freeze};
  for (SUPPORT kind : order) {
    auto* unit = sm->SUPPORT_UI.GetSupportUI(kind);
    if (!unit || !unit->DATA || unit->DATA->DATA().iCurrentValue <= 0) continue;
    // With a group of 6 and no boss, the big bomb (9) is passed over and a grenade (5) is chosen
    // if one is in stock. With a boss alive the same group is enough for the big bomb (4).
    int needed = kind == SUPPORT::big_bomb ? (boss ? 4 : 9) : kind == SUPPORT::freeze ? 7 : 5;
    if (bestCount < needed) continue;
    if (!game->PANEL_SUPPORT->activeSelf()) TapButton(game->buCallSupport);
    TapButton(unit->buUse);
    Vector2 at = VirtualOf({best.x - 0.3f, best.y + 0.5f});
    // The wait between press and release keeps the pointer down for an extra frame. The eight
    // waits after it hold back the next tap and all new decisions until the throw has had time to
    // start.
    queue_.push_back({Step::PressAt, at});
    queue_.push_back({Step::Wait, at});
    queue_.push_back({Step::ReleaseAt, at});
    for (int i = 0; i < 8; ++i) queue_.push_back({Step::Wait, at});
    TapButton(game->buCallSupport);
    ++supportsThrown_;
    return true;
  }
  return false;
}

// One frame of battle: first a possible gun change, then a possible support, then aiming. The
// first two fill queue_ and end the frame early, since taps and a held trigger cannot share the
// pointer.
void Bot::Fight(World& w, std::vector<InputEvent>& ev) {
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  if (!fire) return;
  // The counter starts at 0, so the gun is checked on the first frame of the fight and then on
  // every 45th call.
  if (--gunCooldown_ <= 0) {
    gunCooldown_ = 45;
    if (holding_) {
      Release(w, holdAt_, ev);
      holding_ = false;
    }
    PickGun();
    // If no tap was queued, the code goes on and may press again below, so the release and the new
    // press go out in the same frame.
    if (!queue_.empty()) return;
  }
  if (--supportCooldown_ <= 0) {
    supportCooldown_ = 40;
    // The hold is given up only once a throw is planned; otherwise firing continues without a
    // break.
    if (holding_ && PlanSupport()) {
      Release(w, holdAt_, ev);
      holding_ = false;
      return;
    }
    if (!holding_ && PlanSupport()) return;
  }
  // The zombie nearest the line.
  Zombie* target = nullptr;
  ForEachZombie([&](Zombie* z) {
    Vector2 p = z->vCURRENT_POS();
    // Zombies beyond 9.3 are left alone. Among the rest the smallest x is nearest the line, as the
    // zombies walk towards lower x.
    if (p.x > 9.3f) return;
    if (!target || p.x < target->vCURRENT_POS().x) target = z;
  });
  if (!target) {
    if (holding_) {
      Release(w, holdAt_, ev);
      holding_ = false;
    }
    HandOfWeapon* hand = Soldier::Instance ? Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON : nullptr;
    // Reloads after more than 30 idle frames in a row, and only below half a magazine. The count
    // returns to 0 when a target appears, so short gaps between zombies do not trigger it.
    if (hand && ++idleFrames_ > 30 && !hand->bLOADING_MAGAZINE() && hand->GetFactorBullet() < 0.5f) {
      idleFrames_ = 0;
      TapButton(game->buResetGun);
    }
    return;
  }
  idleFrames_ = 0;
  Vector3 c = target->_tranOfCenter->GetPosition();
  // Lead a walker by the bullet's flight.
  float lead = target->eStatus == TheEnumManager::ZOMBIE_STATUS::moving && !target->IsFlying()
                   ? target->fCURRENT_SPEED() * 0.2f
                   : 0;
  // A walker at x = 2 with speed 1 is aimed at 1.8. The clamp keeps the aim from going left of
  // -5.8: a centre at -5.7 with the same lead would give -5.9 and becomes -5.8.
  Vector2 aim{std::max(c.x - lead, -5.8f), c.y};
  holdAt_ = VirtualOf(aim);
  if (!holding_) {
    Press(w, holdAt_, ev);
    holding_ = true;
  } else {
    // While the pointer is down, the aim follows the target by moves alone, so firing is not
    // interrupted.
    ev.push_back({InputEvent::Type::Move, w.ScreenFromVirtual(holdAt_), Key::Unknown});
  }
}

// ---------------------------------------------------------------- runs

nlohmann::json AutoplayResult::ToJson() const {
  return {{"result", result},
          {"battle_seconds", battleSeconds},
          {"defense_left", defenseLeft},
          {"defense_total", defenseTotal},
          {"zombies_killed", zombiesKilled},
          {"zombies_total", zombiesTotal},
          {"shots", shots},
          {"gems_paid", gemsPaid},
          {"stars", starsAfter},
          {"sim_to_real", simToReal}};
}

namespace {
// Subscribed by address, so it must be unsubscribed before PlayOnce returns and the object is
// gone.
struct ShotCounter {
  int shots = 0;
  void On(GunData*) { ++shots; }
};
}  // namespace

AutoplayResult PlayOnce(Platform& platform, const AutoplayOptions& o, uint64_t seed) {
  AutoplayResult r;
  // Seeded before the world is built, so that set-up as well as battle draws from this run's
  // sequence.
  Random::Seed(seed);
  auto wallStart = std::chrono::steady_clock::now();
  World world;
  world.SetAudio(&platform.Audio());
  int sw = 0, sh = 0;
  platform.WindowSize(sw, sh);
  world.SetScreenSize(sw, sh);
  CreatePersistentObjects(world, o.mode);
  // The kit goes in before the level opens, and the gems are read after it because it overwrites
  // iGem; gemsPaid then holds only what the battle changed.
  if (o.plausibleKit) GivePlausibleKit(o.level, o.difficulty);
  int gemsBefore = TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER().iGem : 0;
  StartAtLevel(world, o.level, o.difficulty);
  Runner runner(world, platform);
  Bot bot;
  bot.fire = o.fire;
  ShotCounter shots;
  TheEventManager::OnWeaponShot.Subscribe<&ShotCounter::On>(&shots);
  runner.inputHook = [&bot](World& w, std::vector<InputEvent>& ev) { bot.Think(w, ev); };
  double last = platform.Seconds();
  bool shot = false;
  while (bot.phase() != Bot::Phase::Done && !Application::QuitRequested()) {
    // The limit is in simulated seconds, so a headless run reaches it sooner by the clock on the
    // wall.
    if (world.time().UnscaledTime() > o.maxSeconds) break;
    // Headless frames follow each other without waiting. With a window, the real time elapsed
    // decides how many steps are due, and the loop sleeps when none is.
    if (o.headless) {
      runner.Frame();
    } else {
      const double now = platform.Seconds();
      const int steps = runner.Frame(now - last);
      last = now;
      if (steps == 0) runner.WaitForNextStep(platform.Seconds() - now);
    }
    if (!o.screenshotPath.empty() && !shot && TheUiManager::Instance &&
        (TheUiManager::Instance->isShowing(PopupId::reward) || TheUiManager::Instance->isShowing(PopupId::gameover))) {
      // Set before saving, so a failed save is logged once and not tried again every frame.
      shot = true;
      std::string error;
      if (!platform.SaveScreenshot(o.screenshotPath, &error)) Log::Error("screenshot failed: " + error);
    }
  }
  TheEventManager::OnWeaponShot.Unsubscribe<&ShotCounter::On>(&shots);
  double sim = world.time().UnscaledTime();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  // Leaving the loop by the time limit or a quit request leaves the bot short of Done, which is
  // reported as a timeout with the whole simulated time as its length.
  r.result = bot.phase() == Bot::Phase::Done ? (bot.won() ? "victory" : "gameover") : "timeout";
  r.battleSeconds = bot.phase() == Bot::Phase::Done ? bot.battleSeconds() : sim;
  if (Soldier* s = Soldier::Instance) {
    r.defenseLeft = s->DEFENSE_MANAGER.fCurrentDefense;
    r.defenseTotal = s->DEFENSE_MANAGER.fTotalDefense;
  }
  if (TheLevel* l = TheLevel::Instance) {
    int spawned = l->iCountZombie + (l->IsBossComming ? 1 : 0);
    int alive = TheZombieManager::Instance ? TheZombieManager::Instance->CountAlive() : 0;
    if (l->_boss && l->_boss->ALIVE) ++alive;
    // Whatever has spawned and is no longer alive counts as killed: 40 spawned with 3 alive gives
    // 37. The boss is added on both sides.
    r.zombiesKilled = spawned - alive;
    r.zombiesTotal = l->iTotalZombie + (l->LEVEL_DATA && l->LEVEL_DATA->prefabBoss ? 1 : 0);
  }
  r.shots = shots.shots;
  if (TheDataManager* d = TheDataManager::Instance) {
    r.gemsPaid = d->THE_DATA_PLAYER().iGem - gemsBefore;
    // Levels count from 1 but stars are indexed from 0; a negative star value is reported as 0.
    r.starsAfter = std::max(0, d->THE_DATA_PLAYER().GetStar(o.level - 1));
  }
  // 120 simulated seconds in 2 real ones give 60. The real time includes building the world.
  r.simToReal = wall > 0 ? sim / wall : 0;
  return r;
}

int RunAutoplay(Platform& platform, const AutoplayOptions& o) {
  nlohmann::json all = nlohmann::json::array();
  int wins = 0;
  for (int i = 0; i < o.runs && !Application::QuitRequested(); ++i) {
    // Run i uses seed + i, so with seed 7 the third run uses 9 and can be repeated alone by
    // passing 9. The JSON output carries that seed.
    AutoplayResult r = PlayOnce(platform, o, o.seed + static_cast<uint64_t>(i));
    wins += r.result == "victory";
    if (o.json) {
      nlohmann::json j = r.ToJson();
      j["run"] = i + 1;
      j["level"] = o.level;
      j["difficulty"] = std::string(EnumName(o.difficulty));
      j["seed"] = o.seed + static_cast<uint64_t>(i);
      // JSON runs are gathered and printed as one array at the end, so the output parses as a
      // single document; text lines appear as each run finishes.
      all.push_back(j);
    } else {
      std::printf("run %d: %s in %.1f s, defense %.0f/%.0f, killed %d/%d, shots %d, gems %+d, %.0fx real time\n", i + 1,
                  r.result.c_str(), r.battleSeconds, r.defenseLeft, r.defenseTotal, r.zombiesKilled, r.zombiesTotal,
                  r.shots, r.gemsPaid, r.simToReal);
    }
  }
  if (o.json)
    std::printf("%s\n", all.dump(2).c_str());
  else if (o.runs > 1)
    std::printf("won %d of %d\n", wins, o.runs);
  return 0;
}

// ---------------------------------------------------------------- a plausible kit

void GivePlausibleKit(int level, TheEnumManager::DIFFICUFT difficulty) {
  TheDataManager* d = TheDataManager::Instance;
  TheWeaponManager* wm = TheWeaponManager::Instance;
  if (!d || !wm) return;
  using LEVEL = TheEnumManager::ITEM_LEVEL;
  using UP = TheEnumManager::KIND_OF_UPGRADE;
  auto& rec = d->THE_DATA_PLAYER();
  const int won = level - 1;  // every earlier level won at this difficulty
  // At level 10 this is nine entries, each worth the difficulty's number plus one.
  rec.LIST_STAR.assign(static_cast<size_t>(won), static_cast<int>(difficulty) + 1);
  // Gems: the starting 200 plus each victory with three quarters of the line left.
  const TheEnumManager::REWARD kinds[3] = {TheEnumManager::REWARD::victory_gem_easy,
                                           TheEnumManager::REWARD::victory_gem_normal,
                                           TheEnumManager::REWARD::victory_gem_nightmate};
  RewardData* victory = d->GetReward(kinds[static_cast<int>(difficulty)]);
  // Whole-number arithmetic, rounded down per win: a reward of 50 counts as 37, so nine wins give
  // 200 + 333 = 533. Without reward data a win counts as 75.
  int gems = 200 + won * (victory ? victory->iValue * 3 / 4 : 75);
  // Guns unlocked by progress; the four strongest equipped with half their rounds.
  std::vector<GunData*> owned;
  for (GunData* g : wm->LIST_WEAPON) {
    bool has = g->DATA().bIsDefaultGun || (!g->bIsOnlyCoinUnlock && g->iLevelToUnlock <= won);
    // Every gun is reset, owned or not, so nothing from the earlier record survives. Levels return
    // to the first one before the sort, which makes Dps compare the guns on equal terms.
    g->DATA().bUnlocked = has;
    g->DATA().bEquiped = false;
    g->DATA().eLevel = LEVEL::level_1;
    if (!has) continue;
    if (!g->DATA().bIsDefaultGun) g->DATA().iCurrentAmmo = g->iMaxAmmo;
    owned.push_back(g);
  }
  std::sort(owned.begin(), owned.end(), [](GunData* a, GunData* b) {
    // Default guns sort first whatever their Dps, so the cut to four cannot drop them.
    if (a->DATA().bIsDefaultGun != b->DATA().bIsDefaultGun) return a->DATA().bIsDefaultGun;
    return Dps(a) > Dps(b);
  });
  if (owned.size() > 4) owned.resize(4);  // the colt and the best three
  wm->LIST_EQUIPED_WEAPON.clear();
  for (GunData* g : owned) {
    g->DATA().bEquiped = true;
    wm->LIST_EQUIPED_WEAPON.push_back(g);
  }
  std::vector<DefenseData*> lines;
  for (DefenseData* def : wm->LIST_DEFENSE) {
    bool has = def->DATA().bDefault || (!def->bIsOnlyCoinUnlock && def->iLevelToUnlock <= won);
    def->DATA().bUnlocked = has;
    // Unlike the guns, all unlocked defenses are equipped, without a limit.
    def->DATA().bEquiped = has;
    def->DATA().eLevel = LEVEL::level_1;
    if (has) lines.push_back(def);
  }
  // Spend the gems, always on the cheapest next upgrade of an equipped gun or line.
  for (;;) {
    int bestPrice = 0;
    TheEnumManager::ITEM_LEVEL* bestLevel = nullptr;
    // Takes the level by reference, so that the winner can be raised in place. Finished, unpriced
    // and unaffordable items are refused; on equal prices the first one considered stays, and guns
    // come before defenses.
    auto consider = [&](TheEnumManager::ITEM_LEVEL& lv, int price) {
      if (lv == LEVEL::level_7 || price <= 0 || price > gems) return;
      if (!bestLevel || price < bestPrice) bestLevel = &lv, bestPrice = price;
    };
    for (GunData* g : owned) consider(g->DATA().eLevel, g->GetPriceToUpgrade(g->DATA().eLevel));
    for (DefenseData* def : lines) consider(def->DATA().eLevel, def->GetPriceToUpgrade(def->DATA().eLevel));
    // Every turn raises one level and spends gems, so the loop ends. With 300 gems and prices 100
    // and 150, the 100 is bought first, and the next choice is made with 200 left and that item's
    // new price.
    if (!bestLevel) break;
    gems -= bestPrice;
    *bestLevel = static_cast<LEVEL>(static_cast<int>(*bestLevel) + 1);
  }
  rec.iGem = gems;
  // One more of each support for every six wins: level 13 has 12 wins and gives 4, or iMaxValue if
  // that is lower.
  for (SupportData* s : wm->LIST_SUPPORT) s->DATA().iCurrentValue = std::min(s->iMaxValue, 2 + won / 6);
  // Upgrades bought with the stars earned so far, the most useful first.
  if (TheUpgradeManager* um = TheUpgradeManager::Instance) {
    const UP order[] = {
        UP::weapon_damage5,          UP::home_defense15,  UP::weapon_damage_10, UP::zombie_all_speed10,
        UP::home_defense25,          UP::metal_defense15, UP::zombie_damage20,  UP::grenade_damage25,
        UP::zombie_infantry_speed20, UP::metal_defense25, UP::thorn_defense15,  UP::zombie_airforce_speed20,
        UP::thorn_defense25,         UP::bigbom_damage25, UP::grenade_range25,  UP::freeze_time50,
        UP::freeze_range25,          UP::posion_damage50, UP::posion_range25,   UP::poision_time25};
    int free = rec.GetTotalStar();
    // All upgrades are cleared first, so that the stars are spent from zero. One that costs too
    // much is skipped, not waited for: with 3 stars and costs of 2, 2 and 1, the first and third
    // are taken.
    for (UpgradeData* u : um->LIST_UPGRADE_IN_GAME) u->bEQUIPED(false);
    for (UP kind : order)
      if (UpgradeData* u = um->GetUpgrade(kind); u && u->iStar <= free) {
        u->bEQUIPED(true);
        free -= u->iStar;
      }
  }
}
