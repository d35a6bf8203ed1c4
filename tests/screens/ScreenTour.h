#pragma once
// Every screen of the game, reached the way the game reaches it, each handed to a
// visitor with the part of the screen on top (a popup, or the whole scene). The
// screen tests run checks over all of them: add a screen here and every check sees
// it.
#include <functional>
#include <string>
#include <vector>

#include "battle/MainCode_Gameplay.h"
#include "core/TheEventManager.h"
#include "host/AdMore.h"
#include "host/PublisherPanel.h"
#include "host/VideoBreak.h"
#include "progress/RewardData.h"
#include "progress/TheDataManager.h"
#include "progress/VictoryReward.h"
#include "shell/Note.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"
#include "shell/TutorialSystem.h"
#include "shell/VideoReward.h"
#include "support/GameWorld.h"

namespace tour {

using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;

// name, and the part on top (null: the whole screen).
using Visitor = std::function<void(const std::string& name, const Transform* top)>;

class ScreenTour : public testkit::GameWorld {
 public:
  // A player past the tutorials, with some of everything, on a day already
  // checked in: the screens show their ordinary state.
  ScreenTour() {
    if (TheTutorialManager::Instance) world.Destroy(TheTutorialManager::Instance->gameObject());
    Frame();
    auto& p = Player();
    for (int level = 0; level < 6; ++level) p.SetStar(level, level < 3 ? 3 : 1);
    p.iGem = 2500;
    ui = TheUiManager::Instance;
  }

  TheDataManager::ThePlayerData& Player() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  const Transform* Popup(POP_UP p) const { return &ui->PopupObject(p)->transform; }
  void Enter(SCENE scene, double seconds = 1.5) {
    ui->LoadScene(scene);
    Seconds(seconds);
  }
  void Tap(const std::string& name) {
    if (SceneObject* o = world.Find(name)) TapObject(o);
    Frames(2);
  }
  void Show(POP_UP p) {
    ui->HideAll();
    ui->ShowPopup(p);
    Frames(3);
  }

  void Menu(const Visitor& visit) {
    StartAtMenu(world);
    Seconds(6);
    visit("menu", nullptr);
    Show(POP_UP::setting);
    visit("setting", Popup(POP_UP::setting));
    Show(POP_UP::about_us);
    visit("about_us", Popup(POP_UP::about_us));
    for (int step = 0; step < 3; ++step) {
      if (step == 0) Show(POP_UP::rate);
      visit("rate " + std::to_string(step + 1), Popup(POP_UP::rate));
      Tap(step == 0 ? "buNot" : "buYes");
      if (!ui->isShowing(POP_UP::rate)) break;
    }
    ui->HideAll();
  }

  void Map(const Visitor& visit) {
    Enter(SCENE::LevelSelection);
    ui->HideAll();
    Frames(2);
    visit("map", nullptr);
    Player().iCurrentDay = 10;  // ten days gone by, each with its mark
    Show(POP_UP::check_in);
    for (int page = 0; page < 9; ++page) {
      visit("check_in page " + std::to_string(page + 1), Popup(POP_UP::check_in));
      Tap("buNextPage");
    }
    ui->HideAll();
    Frames(2);
    Tap("ButtonLevel_4");
    if (SceneObject* d = world.Find("PopupDifficuft")) visit("difficulty", &d->transform);
    Show(POP_UP::shop);
    visit("shop", Popup(POP_UP::shop));
    VideoReward::iIndex = 3;  // two packs claimed this run
    Show(POP_UP::video_reward);
    visit("video_reward", Popup(POP_UP::video_reward));
    VideoReward::iIndex = 1;
    // The desktop host's video break, halfway through.
    VideoBreak* video = CreateVideoBreak(world)->GetComponent<VideoBreak>();
    video->Play(10, [] {});
    Seconds(5);
    visit("video break", &video->objBreak->transform);
    Seconds(6);  // watched to its end: closing early would leave a notice up
    for (Note::NOTE n : {Note::NOTE::no_gem, Note::NOTE::reset_game, Note::NOTE::no_enought_star,
                         Note::NOTE::no_enought_star_to_upgrade}) {
      Show(POP_UP::note);
      Note::SetNote(std::string(EnumName(n)));
      Frame();
      visit("note " + std::string(EnumName(n)), Popup(POP_UP::note));
    }
    ui->HideAll();
  }

  // Every entry of every tab selected in turn.
  void Armory(const Visitor& visit) {
    Enter(SCENE::Weapon);
    ui->HideAll();
    for (int tab = 0; tab < 3; ++tab) {
      Tap("buPanel" + std::to_string(tab));
      std::vector<std::string> entries;
      world.ForEachObject([&](SceneObject* o) {
        const std::string& n = o->name;
        if (o->activeInHierarchy() &&
            (n.rfind("TrackWeapon_", 0) == 0 || n.rfind("TrackDefense_", 0) == 0 || n.rfind("TrackSupport", 0) == 0))
          entries.push_back(n);
      });
      if (entries.empty()) visit("armory tab " + std::to_string(tab), nullptr);
      for (const std::string& e : entries) {
        Tap(e);
        visit("armory " + e, nullptr);
      }
    }
  }

  void UpgradeBoard(const Visitor& visit) {
    Enter(SCENE::Upgrade);
    ui->HideAll();
    visit("upgrade", nullptr);
    for (std::string_view kind : EnumNames<TheEnumManager::KIND_OF_UPGRADE>::names) {
      if (!world.Find(kind)) continue;
      Tap(std::string(kind));
      visit("upgrade " + std::string(kind), nullptr);
    }
  }

  void Battle(const Visitor& visit) {
    StartLevel(1);
    Seconds(1);
    visit("battle", nullptr);
    MainCode_Gameplay* game = MainCode_Gameplay::Instance;
    game->objLastWave->SetActive(true);
    game->m_BossHpBar.objBarObject->SetActive(true);
    Frames(2);
    visit("battle, last wave, boss", nullptr);
    Show(POP_UP::pause);
    visit("pause", Popup(POP_UP::pause));
    Show(POP_UP::gameover);
    visit("gameover", Popup(POP_UP::gameover));
    Show(POP_UP::victory);
    Seconds(4);
    visit("victory", Popup(POP_UP::victory));
    for (int k = 0; k < static_cast<int>(std::size(EnumNames<TheEnumManager::REWARD>::names)); ++k) {
      auto kind = static_cast<TheEnumManager::REWARD>(k);
      RewardData* r = TheDataManager::Instance->GetReward(kind);
      if (!r) continue;
      ui->ShowPopup(POP_UP::reward);
      VictoryReward::SetReward(r);
      Frames(2);
      visit("reward " + std::string(EnumName(kind)), Popup(POP_UP::reward));
    }
    ui->HideAll();
  }

  // The publisher's panel: its hub and each of its boxes, one at a time.
  void PublisherPanel(const Visitor& visit) {
    Enter(SCENE::Menu, 6);
    AdMore* panel = CreateAdMore(world);
    Frames(2);
    panel->isShow(true);
    Frames(2);
    Transform* hub = panel->transform()->Find("Panel");
    const char* boxes[] = {"签到",          "签到/领取", "签到/签到成功", "抽奖",    "抽奖/领取",
                           "抽奖/领取成功", "体力",      "体力/获得体力", "金币不足"};
    for (const char* b : boxes)
      if (Transform* t = hub->Find(b)) t->gameObject()->SetActive(false);
    Frames(1);
    visit("publisher panel", hub);
    for (const char* b : boxes) {
      Transform* t = hub->Find(b);
      if (!t) continue;
      for (Transform* up = t; up != hub; up = up->parent()) up->gameObject()->SetActive(true);
      Frames(2);
      visit(std::string("publisher panel ") + b, t);
      for (Transform* up = t; up != hub; up = up->parent()) up->gameObject()->SetActive(false);
    }
    panel->isShow(false);
    Frames(2);
  }

  void Each(const Visitor& visit) {
    Menu(visit);
    Map(visit);
    Armory(visit);
    UpgradeBoard(visit);
    Battle(visit);
    PublisherPanel(visit);
  }

  TheUiManager* ui = nullptr;
};

// A new player led from the menu to the first battle: every tutorial step with its
// hint, tapping what each step rings.
class TutorialTour : public testkit::GameWorld {
 public:
  void Each(const Visitor& visit) {
    using TUTORIAL = TheTutorialManager::TUTORIAL;
    StartAtMenu(world);
    Seconds(6);
    if (SceneObject* play = world.Find("buPlay")) TapObject(play);
    const std::pair<TUTORIAL, int> steps[] = {
        {TUTORIAL::check_in, 0},        {TUTORIAL::check_in, 1},        {TUTORIAL::level_selection, 0},
        {TUTORIAL::level_selection, 1}, {TUTORIAL::level_selection, 2}, {TUTORIAL::weapon, 0},
        {TUTORIAL::weapon, 1},          {TUTORIAL::weapon, 2},          {TUTORIAL::gameplay, 0}};
    for (auto [kind, index] : steps) {
      TheTutorialManager* m = TheTutorialManager::Instance;
      if (!m) return;
      StepTutorial* step = m->GetTutorial(kind)->LIST_STEP[static_cast<size_t>(index)];
      for (int i = 0; i < 600 && !(m->IsConducting() && m->CURRENT_STEP_TUTORIAL == step); ++i) Frame();
      Frames(3);
      visit("tutorial " + std::string(EnumName(kind)) + " " + std::to_string(index + 1), step->transform());
      Vector2 center, size;
      if (!step->GetComponent<TutorialAnchor>()->FindTarget(center, size)) return;
      PressWorld(center);
      Frame();
      ReleaseWorld(center);
      Frame();
    }
  }
};

}  // namespace tour
