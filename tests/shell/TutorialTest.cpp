#include <gtest/gtest.h>

#include "core/TheEventManager.h"
#include "core/TutorialGate.h"
#include "progress/MainCode_Weapon.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"
#include "shell/TutorialSystem.h"
#include "core/UiKit.h"
#include "support/GameWorld.h"

namespace {

using TUTORIAL = TheTutorialManager::TUTORIAL;
using SCENE = TheUiManager::SCENE;

// A game with a test tutorial in place of the real one: two gated buttons that the
// steps point at and one that no step points at.
class TutorialWorld : public testkit::GameWorld {
 public:
  TutorialWorld() {
    if (TheTutorialManager::Instance) world.Destroy(TheTutorialManager::Instance->gameObject());
    Frame();
    SceneObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;
    canvas = UiKit::AddCanvas(world, "Canvas", 0);
    a = AddGated("TargetA", {-500, 0}, clicksA);
    b = AddGated("TargetB", {500, 0}, clicksB);
    other = AddGated("Other", {0, -350}, clicksOther);
    system = BuildTutorialSystem(world, {
                                            {TUTORIAL::check_in, "TargetA", 0.5f, "A"},
                                            {TUTORIAL::check_in, "TargetB", 0.5f, "B"},
                                            {TUTORIAL::gameplay, "TargetA", 0.0f, "", {}, {}, [this] { return done; }},
                                            {TUTORIAL::equip_fn90, "TargetB", 0.0f, ""},
                                        });
    manager = system->GetComponent<TheTutorialManager>();
    Frame();
  }

  Button* AddGated(const std::string& name, Vector2 pos, int& clicks) {
    Button* button = UiKit::AddButton(&canvas->transform, name, name, pos);
    button->AddListener([&clicks] {
      if (TutorialAllowsInput()) ++clicks;
    });
    return button;
  }
  TheTutorialManager::Tutorial& Get(TUTORIAL t) { return *manager->GetTutorial(t); }
  SceneObject* StepObject(TUTORIAL t, int i) { return Get(t).LIST_STEP[static_cast<size_t>(i)]->gameObject(); }

  SceneObject* canvas = nullptr;
  SceneObject* system = nullptr;
  TheTutorialManager* manager = nullptr;
  Button *a = nullptr, *b = nullptr, *other = nullptr;
  int clicksA = 0, clicksB = 0, clicksOther = 0;
  bool done = false;
};

TEST(Tutorial, StepsAdvanceOnlyOnTheirTargetAndGateOtherButtons) {
  TutorialWorld g;
  // No step on screen: every gated button works.
  g.TapObject(g.other->gameObject());
  EXPECT_EQ(g.clicksOther, 1);

  g.manager->StartTutorial(TUTORIAL::check_in);
  EXPECT_FALSE(g.manager->IsConducting()) << "the first step waits for its delay";
  g.Seconds(0.6);
  ASSERT_TRUE(g.manager->IsConducting());
  EXPECT_EQ(g.manager->CURRENT_STEP_TUTORIAL, g.Get(TUTORIAL::check_in).LIST_STEP[0]);

  // A tap elsewhere neither advances nor reaches the gated buttons, and it is
  // answered: the refusal sound and a jump of the hint.
  g.platform.audio().Clear();
  g.TapObject(g.other->gameObject());
  EXPECT_EQ(g.platform.audio().CountOf("ui_cannot"), 1);
  g.TapObject(g.b->gameObject());
  EXPECT_EQ(g.clicksOther, 1);
  EXPECT_EQ(g.clicksB, 0);
  EXPECT_EQ(g.platform.audio().CountOf("ui_cannot"), 2);
  EXPECT_EQ(g.Get(TUTORIAL::check_in).iCurrentStepIndex, 0);

  // Pressing on the target and releasing elsewhere does not advance either.
  g.Press(testkit::TestWorld::CenterOf(&g.a->gameObject()->transform));
  g.Frame();
  g.Release(testkit::TestWorld::CenterOf(&g.other->gameObject()->transform));
  g.Frame();
  EXPECT_EQ(g.Get(TUTORIAL::check_in).iCurrentStepIndex, 0);

  // The right tap both works the button and moves on.
  g.TapObject(g.a->gameObject());
  EXPECT_EQ(g.clicksA, 1);
  EXPECT_EQ(g.Get(TUTORIAL::check_in).iCurrentStepIndex, 1);
  EXPECT_FALSE(g.StepObject(TUTORIAL::check_in, 0)->activeSelf());
  g.Seconds(0.6);
  EXPECT_TRUE(g.StepObject(TUTORIAL::check_in, 1)->activeInHierarchy());

  g.TapObject(g.b->gameObject());
  EXPECT_EQ(g.clicksB, 1);
  EXPECT_TRUE(g.Get(TUTORIAL::check_in).bCompleted);
  EXPECT_FALSE(g.Get(TUTORIAL::check_in).objGroup->activeSelf());
  EXPECT_FALSE(g.manager->IsConducting());
  g.TapObject(g.other->gameObject());
  EXPECT_EQ(g.clicksOther, 2);
}

TEST(Tutorial, StepFollowsItsTarget) {
  TutorialWorld g;
  g.manager->StartTutorial(TUTORIAL::gameplay);
  g.Frames(2);
  SceneObject* step = g.StepObject(TUTORIAL::gameplay, 0);
  ASSERT_TRUE(step->activeInHierarchy());
  Vector3 at = step->transform.GetPosition();
  EXPECT_NEAR(at.x, -5.0f, 1e-3);
  EXPECT_NEAR(at.y, 0.0f, 1e-3);
  EXPECT_TRUE(step->transform.Find("Ring")->gameObject()->activeSelf());
}

// Input is never shut behind a step the player cannot see or press: a target that is
// covered or shut hides its step and gates nothing until it is back; one that is gone,
// or whose deed is done, finishes its step.
TEST(Tutorial, NoStepGatesInputWithoutATargetToPress) {
  struct Case {
    const char* what;
    std::function<void(TutorialWorld&)> hide, restore;
    bool finishes;
  };
  const std::vector<Case> cases = {
      {"target gone", [](TutorialWorld& g) { g.a->gameObject()->SetActive(false); }, nullptr, true},
      {"target covered by a popup",
       [](TutorialWorld& g) {
         UiKit::AddImage(&g.canvas->transform, "Blocker", "", {-500, 0}, {500, 400}, Color(0, 0, 0, 0.5f));
       },
       [](TutorialWorld& g) { g.world.Destroy(g.world.Find("Blocker")); }, false},
      {"target shut", [](TutorialWorld& g) { g.a->interactable = false; },
       [](TutorialWorld& g) { g.a->interactable = true; }, false},
      {"deed done elsewhere", [](TutorialWorld& g) { g.done = true; }, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TutorialWorld g;
    g.manager->StartTutorial(TUTORIAL::gameplay);
    g.Frames(2);
    ASSERT_TRUE(g.manager->IsConducting());
    g.TapObject(g.other->gameObject());
    ASSERT_EQ(g.clicksOther, 0) << "gated while the target shows";

    c.hide(g);
    g.Frames(2);
    EXPECT_FALSE(g.manager->IsConducting());
    EXPECT_FALSE(g.StepObject(TUTORIAL::gameplay, 0)->transform.Find("Ring")->gameObject()->activeInHierarchy());
    g.TapObject(g.other->gameObject());
    EXPECT_EQ(g.clicksOther, 1) << "no hidden step keeps the other buttons shut";
    EXPECT_EQ(g.Get(TUTORIAL::gameplay).bCompleted, c.finishes);
    if (!c.restore) continue;
    c.restore(g);
    g.Frames(2);
    EXPECT_TRUE(g.manager->IsConducting()) << "the step comes back with its target";
    g.TapObject(g.other->gameObject());
    EXPECT_EQ(g.clicksOther, 1);
  }
}

TEST(Tutorial, ATargetBelowTheFoldOfItsListIsScrolledIntoView) {
  TutorialWorld g;
  SceneObject* list = UiKit::AddNode(&g.canvas->transform, "List", {0, 0}, {600, 400});
  auto* view = list->AddComponent<ScrollView>();
  SceneObject* content = UiKit::AddNode(&list->transform, "Content", {0, 200}, {600, 0});
  view->content = &content->transform;
  view->contentHeight = 1600;
  view->Awake();
  g.a->transform()->SetParent(&content->transform, false);
  g.a->transform()->localPosition = {0, -1200, 0};
  g.Frame();
  g.manager->StartTutorial(TUTORIAL::gameplay);
  g.Frames(2);
  ASSERT_TRUE(g.manager->IsConducting()) << "scrolled to, ringed";
  EXPECT_GT(view->scroll(), 0);
  g.TapObject(g.a->gameObject());
  EXPECT_EQ(g.clicksA, 1);
  EXPECT_TRUE(g.Get(TUTORIAL::gameplay).bCompleted);
}

TEST(Tutorial, EventsStartAndEndTutorials) {
  TutorialWorld g;
  auto& player = TheDataManager::Instance->THE_DATA_PLAYER();

  // The check-in tutorial belongs to the first check-in only.
  player.iCurrentDay = 3;
  TheEventManager::PostEvent_OnShowPopup(PopupId::check_in);
  EXPECT_EQ(g.Get(TUTORIAL::check_in).iCurrentStepIndex, -1);
  player.iCurrentDay = 0;
  TheEventManager::PostEvent_OnShowPopup(PopupId::check_in);
  EXPECT_EQ(g.Get(TUTORIAL::check_in).iCurrentStepIndex, 0);
  g.Seconds(0.6);
  ASSERT_TRUE(g.manager->IsConducting());

  // A player who has won a level is past the tutorials: a new gun leads nowhere.
  player.SetStar(0, 1);
  TheEventManager::PostEvent_OnGetReward(TheEnumManager::REWARD::unlock_gun_ar15);
  EXPECT_EQ(g.Get(TUTORIAL::equip_fn90).iCurrentStepIndex, -1);
  player.LIST_STAR.clear();

  // Starting another tutorial completes the one on screen.
  TheEventManager::PostEvent_OnGetReward(TheEnumManager::REWARD::unlock_gun_ar15);
  EXPECT_TRUE(g.Get(TUTORIAL::check_in).bCompleted);
  EXPECT_EQ(g.Get(TUTORIAL::equip_fn90).iCurrentStepIndex, 0);
  g.Frame();
  EXPECT_EQ(g.manager->CURRENT_STEP_TUTORIAL, g.Get(TUTORIAL::equip_fn90).LIST_STEP[0]);

  // A victory ends whatever runs.
  TheEventManager::PostEvent_OnShowPopup(PopupId::victory);
  EXPECT_TRUE(g.Get(TUTORIAL::equip_fn90).bCompleted);
  EXPECT_FALSE(g.manager->IsConducting());
  EXPECT_TRUE(g.manager->IsCompleted());
}

TEST(Tutorial, SkipCancelsAStepStillWaitingForItsDelay) {
  TutorialWorld g;
  g.manager->StartTutorial(TUTORIAL::check_in);
  g.manager->Skip();
  g.Seconds(1.0);
  EXPECT_FALSE(g.manager->IsConducting());
  EXPECT_FALSE(g.StepObject(TUTORIAL::check_in, 0)->activeSelf());
}

TEST(Tutorial, StartingAFinishedTutorialAgainIsHarmless) {
  TutorialWorld g;
  g.manager->StartTutorial(TUTORIAL::gameplay);
  g.Frames(2);
  g.TapObject(g.a->gameObject());
  ASSERT_TRUE(g.Get(TUTORIAL::gameplay).bCompleted);
  g.manager->StartTutorial(TUTORIAL::gameplay);
  g.Frames(2);
  EXPECT_TRUE(g.Get(TUTORIAL::gameplay).bCompleted);
  EXPECT_FALSE(g.manager->IsConducting());
}

TEST(Tutorial, TheSystemLeavesWithTheNextSceneOnceTheFinalTutorialIsDone) {
  TutorialWorld g;
  g.manager->StartTutorial(TUTORIAL::equip_fn90);
  g.Frames(2);
  g.TapObject(g.b->gameObject());
  ASSERT_TRUE(g.manager->IsCompleted());
  EXPECT_NE(TheTutorialManager::Instance, nullptr) << "it stays until the scene changes";
  TheEventManager::PostEvent_OnStartNewScene();
  g.Frame();
  EXPECT_EQ(TheTutorialManager::Instance, nullptr);
  EXPECT_TRUE(TutorialAllowsInput());
}

TEST(Tutorial, ThePlayerWithoutStarsGetsTheRealSystemAndItsFirstBattleStep) {
  testkit::GameWorld g;
  ASSERT_NE(TheTutorialManager::Instance, nullptr);
  EXPECT_EQ(TheTutorialManager::Instance->LIST_TUTORIAL.size(), TutorialOrder().size());
  for (const TheTutorialManager::Tutorial& t : TheTutorialManager::Instance->LIST_TUTORIAL)
    EXPECT_FALSE(t.LIST_STEP.empty()) << EnumName(t.eTutorial);

  // The first battle: the start target is ringed and a tap on it starts the waves.
  TheDataManager::Instance->THE_DATA_PLAYER().iCurrentLevel = 0;
  TheUiManager::Instance->LoadScene(SCENE::Gameplay);
  g.Seconds(2.0);
  TheTutorialManager* m = TheTutorialManager::Instance;
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->IsConducting());
  EXPECT_EQ(m->CURRENT_STEP_TUTORIAL->eTutorial, TUTORIAL::gameplay);
  SceneObject* target = g.world.Find("StartTarget");
  ASSERT_NE(target, nullptr);
  Vector3 t = target->transform.GetPosition();
  g.PressWorld({t.x, t.y});
  g.Frame();
  g.ReleaseWorld({t.x, t.y});
  g.Frame();
  EXPECT_TRUE(m->GetTutorial(TUTORIAL::gameplay)->bCompleted);
}

// Holding the pointer on the crate shoots it down before the release: the step goes
// with its crate and the HUD answers at once.
TEST(Tutorial, ACrateShotDownWhileHeldLeavesTheHudWorking) {
  testkit::GameWorld g;
  TheDataManager::Instance->THE_DATA_PLAYER().iCurrentLevel = 0;
  TheUiManager::Instance->LoadScene(SCENE::Gameplay);
  g.Seconds(2.0);
  TheTutorialManager* m = TheTutorialManager::Instance;
  ASSERT_TRUE(m && m->IsConducting());
  Vector3 t = g.world.Find("StartTarget")->transform.GetPosition();
  g.PressWorld({t.x, t.y});
  for (int i = 0; i < 600 && g.world.Find("StartTarget"); ++i) g.Frame();
  ASSERT_EQ(g.world.Find("StartTarget"), nullptr) << "the held fire breaks the crate";
  g.Frame();
  g.ReleaseWorld({t.x, t.y});
  g.Frame();
  EXPECT_TRUE(m->GetTutorial(TUTORIAL::gameplay)->bCompleted);
  EXPECT_FALSE(m->IsConducting());
  g.TapObject(g.world.Find("buPause"));
  g.Frame();
  EXPECT_TRUE(TheUiManager::Instance->isShowing(TheUiManager::POP_UP::pause));
}

// A new player from the menu to the first battle, tapping only what each step rings:
// every step must find its target on the real screens.
class NewPlayer : public testkit::GameWorld {
 public:
  // Waits for a step of that tutorial, checks it rings a target, and taps the target.
  void TapStep(TUTORIAL tutorial, int index) {
    SCOPED_TRACE(std::string(EnumName(tutorial)) + " step " + std::to_string(index));
    TheTutorialManager* m = TheTutorialManager::Instance;
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 300 && !(m->IsConducting() && Current(m) == Step(m, tutorial, index)); ++i) Frame();
    ASSERT_EQ(Current(m), Step(m, tutorial, index));
    Frames(2);
    Vector2 center, size;
    ASSERT_TRUE(Current(m)->GetComponent<TutorialAnchor>()->FindTarget(center, size))
        << Current(m)->GetComponent<TutorialAnchor>()->target;
    ExpectHintClear(Current(m));
    PressWorld(center);
    Frame();
    ReleaseWorld(center);
    Frame();
  }

  // The hand and the hint cover no other control the player could press, nor each
  // other, and stay on the screen.
  void ExpectHintClear(StepTutorial* step) {
    const std::string target = step->GetComponent<TutorialAnchor>()->target;
    Transform* hand = step->transform()->Find("Hand");
    Transform* bubble = step->transform()->Find("Bubble");
    ASSERT_TRUE(hand && bubble);
    const ClipRect handBox = Inset(Rect(hand), 0.2f), hintBox = Rect(bubble);
    for (const ClipRect& r : {handBox, hintBox})
      EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= 1920 && r.y1 <= 1080) << target << " leaves the screen";
    EXPECT_FALSE(Overlap(handBox, hintBox)) << "the hand covers the hint of " << target;
    Vector2 center, size;
    step->GetComponent<TutorialAnchor>()->FindTarget(center, size);
    std::vector<Button*> buttons;
    world.FindObjectsOfType(buttons);
    for (Button* b : buttons) {
      const ClipRect r0 = Rect(b->transform());
      const Vector2 at = VirtualOfWorld(center);
      const bool onTarget = at.x >= r0.x0 && at.x <= r0.x1 && at.y >= r0.y0 && at.y <= r0.y1;
      if (!b->interactable || onTarget) continue;  // the target, or the card it sits on
      const ClipRect r = Rect(b->transform());
      Graphic* top = world.ui().HitTest({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
      if (!top || !top->transform()->IsChildOf(b->transform())) continue;  // covered: not pressable
      EXPECT_FALSE(Overlap(hintBox, r)) << "the hint of " << target << " covers " << b->gameObject()->name;
      EXPECT_FALSE(Overlap(handBox, r)) << "the hand at " << target << " covers " << b->gameObject()->name << " "
                                        << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1 << " hand " << handBox.x0
                                        << "," << handBox.y0 << "," << handBox.x1 << "," << handBox.y1;
    }
  }

 private:
  static ClipRect Rect(const Transform* t) {
    ClipRect r;
    UiSystem::VirtualRect(t, r);
    return r;
  }
  // The hand picture's painted part: its empty corners left out.
  static ClipRect Inset(ClipRect r, float part) {
    const float dx = (r.x1 - r.x0) * part / 2, dy = (r.y1 - r.y0) * part / 2;
    return {r.x0 + dx, r.y0 + dy, r.x1 - dx, r.y1 - dy};
  }
  static bool Overlap(const ClipRect& a, const ClipRect& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 2 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 2;
  }
  static StepTutorial* Current(TheTutorialManager* m) { return m->CURRENT_STEP_TUTORIAL; }
  static StepTutorial* Step(TheTutorialManager* m, TUTORIAL t, int i) {
    return m->GetTutorial(t)->LIST_STEP[static_cast<size_t>(i)];
  }
};

TEST(Tutorial, ANewPlayerIsLedFromTheMapToTheFirstBattle) {
  NewPlayer g;
  StartAtMenu(g.world);
  g.Seconds(6.0);
  SceneObject* play = g.world.Find("buPlay");
  ASSERT_NE(play, nullptr);
  g.TapObject(play);
  g.Seconds(1.0);
  ASSERT_EQ(g.world.ActiveSceneName(), "LevelSelection");

  g.TapStep(TUTORIAL::check_in, 0);
  g.TapStep(TUTORIAL::check_in, 1);
  EXPECT_EQ(TheDataManager::Instance->THE_DATA_PLAYER().iCurrentDay, 0);
  g.TapStep(TUTORIAL::level_selection, 0);
  g.TapStep(TUTORIAL::level_selection, 1);
  g.TapStep(TUTORIAL::level_selection, 2);
  g.Seconds(1.0);
  ASSERT_EQ(g.world.ActiveSceneName(), "Weapon");

  // The first visit to the armory unlocks the shotgun, and the armory tutorial equips it;
  // meanwhile the other tabs are shut.
  ASSERT_NE(MainCode_Weapon::Instance, nullptr);
  EXPECT_FALSE(MainCode_Weapon::Instance->LIST_PANEL_MANAGER[1].buPanel->interactable);
  g.TapStep(TUTORIAL::weapon, 0);
  g.TapStep(TUTORIAL::weapon, 1);
  EXPECT_TRUE(TheDataManager::Instance->THE_DATA_PLAYER().GetWeapon(TheEnumManager::WEAPON::shotgun)->bEquiped);
  g.TapStep(TUTORIAL::weapon, 2);
  EXPECT_TRUE(TheTutorialManager::Instance->GetTutorial(TUTORIAL::weapon)->bCompleted);
  g.Seconds(1.0);
  ASSERT_EQ(g.world.ActiveSceneName(), "Gameplay");

  g.TapStep(TUTORIAL::gameplay, 0);
  EXPECT_TRUE(TheTutorialManager::Instance->GetTutorial(TUTORIAL::gameplay)->bCompleted);
  EXPECT_FALSE(TheTutorialManager::Instance->IsConducting());
}

// The new gun's equip step rings the gun's own card, scrolled back into the list's
// view when the player had scrolled it away, and the tap equips the gun.
TEST(Tutorial, TheNewGunStepBringsItsCardIntoView) {
  NewPlayer g;
  auto& player = TheDataManager::Instance->THE_DATA_PLAYER();
  player.iGem = TheWeaponManager::Instance->GetWeapon(TheEnumManager::WEAPON::fn_p90)->iPriceToUnlock;
  TheUiManager::Instance->LoadScene(SCENE::Weapon);
  g.TapStep(TUTORIAL::weapon, 0);
  g.TapStep(TUTORIAL::weapon, 1);
  TheTutorialManager::Instance->Skip();  // the armory tutorial is behind us
  g.Frame();
  ASSERT_NE(MainCode_Weapon::Instance, nullptr);
  ScrollView* list = MainCode_Weapon::Instance->m_MainPanelWeapon.m_ScrollRect;
  list->vertical = true;
  g.TapObject(g.world.Find("TrackWeapon_fn_p90"));
  list->SetVerticalNormalizedPosition(0);
  g.Frame();
  g.TapObject(g.world.Find("buUnlockNow"));
  g.Frames(2);
  ASSERT_TRUE(TheUiManager::Instance->isShowing(TheUiManager::POP_UP::reward));
  g.TapStep(TUTORIAL::equip_fn90, 0);
  g.TapStep(TUTORIAL::equip_fn90, 1);
  EXPECT_TRUE(player.GetWeapon(TheEnumManager::WEAPON::fn_p90)->bEquiped);
  EXPECT_TRUE(MainCode_Weapon::Instance->LIST_PANEL_MANAGER[0].objPanel->activeSelf()) << "still on the gun tab";
}

}  // namespace
