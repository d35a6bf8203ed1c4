// The level map on a whole game: boards, faces and locks, the difficulty popup, the
// shortcuts and the daily check-in it opens.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/TutorialGate.h"
#include "host/HostBridge.h"
#include "progress/LevelData.h"
#include "progress/TheDataManager.h"
#include "shell/ButtonLevel.h"
#include "shell/MainCode_LevelSelection.h"
#include "shell/Note.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"
#include "support/GameWorld.h"

namespace {

using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using Map = MainCode_LevelSelection;

// The game's clock reads 1 March 2027 (GameWorld).
constexpr int kYear = 2027, kMonth = 3, kDay = 1;

// Drives the level map by taps, key presses and simulated time, then checks the controller's
// fields, the player record, the host calls, the sounds and the log. A test builds a MapGame,
// edits the record or the level total, usually marks today as checked in, and then calls EnterMap.
// That order matters because the map reads these values while it builds its board. The controller,
// record and UI manager are reached through static instances, so one game is alive at a time and
// table cases each build their own.
class MapGame : public testkit::GameWorld {
 public:
  explicit MapGame(const std::string& mode = "release") : testkit::GameWorld(mode) {
    // The first-run walk-through gates the buttons; these tests tap them freely.
    if (TheTutorialManager::Instance) world.Destroy(TheTutorialManager::Instance->gameObject());
    // The bridge keeps a pointer to a member of this object, so the destructor has to take it
    // back. Recording starts after the base constructor has run, so log counts leave out what
    // building the game wrote.
    HostBridge::Install(&host);
    Log::StartRecording();
    Frame();
  }
  // The bridge, the tutorial input test and the log recorder are shared beyond this object. They
  // are reset here, while the host still exists, so that the next game does not inherit a dangling
  // host or a refusing input test.
  ~MapGame() {
    HostBridge::Install(nullptr);
    SetTutorialInputTest(nullptr);
    Log::StopRecording();
  }

  RecordingHost host;

  static TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  static TheUiManager* Ui() { return TheUiManager::Instance; }
  static Map* Controller() { return Map::Instance; }
  static Map::DifficuftPopup& Popup() { return Map::Instance->m_DifficuftPopup; }
  // Already checked in today: no check-in popup gets in the way.
  static void CheckedInToday() {
    // These three fields must match the fixed clock date. The running day number, iCurrentDay, is
    // left alone.
    Record().iCheckInYear = kYear;
    Record().iCheckInMonth = kMonth;
    Record().iCheckInDay = kDay;
  }
  // Opens the map and lets it build its board.
  void EnterMap() {
    Ui()->LoadScene(SCENE::LevelSelection);
    // The board is built about 0.5 s after the request and a due check-in opens about 0.5 s later.
    // Stopping at 0.7 s therefore leaves a finished board with no popup over it yet.
    Seconds(0.7);
    ASSERT_NE(Controller(), nullptr);
  }
  // Takes the place on the board, 0 to 14, not a level number: slot 7 of the second board holds
  // level index 22. Valid only after EnterMap.
  ButtonLevel* Slot(int k) const {
    return Controller()->GROUP_LEVEL_BUTTONS->GetChild(k)->gameObject()->GetComponent<ButtonLevel>();
  }
  const Sprite* Face(int k) const { return Slot(k)->buButtonLevel->targetGraphic->sprite; }
  // The slot the next-level marker stands on, or -1.
  int MarkerSlot() const {
    const Vector3 m = Controller()->tranRay->GetPosition();
    for (int k = 0; k < Controller()->iTotalLevelButton; ++k) {
      const Vector3 b = Slot(k)->transform()->GetPosition();
      // Positions count as equal within half a unit on x and y. When no slot is that close, as on
      // the last board with every level won, the loop falls through to -1.
      if (std::abs(m.x - b.x) < 0.5f && std::abs(m.y - b.y) < 0.5f) return k;
    }
    return -1;
  }
  // Sends a real tap, so a covering popup or a refusing input test can stop it. Tests that must
  // reach the handler itself call SetButton instead.
  void Click(const Component* c) { TapObject(c->gameObject()); }
  // Counts since the last Clear of the recorder, which is why tests clear it just before the
  // action they measure.
  int Played(const char* clip) { return platform.audio().CountOf(clip); }
  bool Shows(POP_UP p) const { return Ui()->isShowing(p); }
  bool PopupOpen() const { return Controller()->POPUP_DIFFICUFT->activeSelf(); }
};

const Sprite* Sprite_(const char* name) { return SpriteAtlas::Find(name); }

// The number of entries in the star list is also the index of the next level. With 15 entries the
// next is 15, which is board 15 / 15 = 1 and slot 0. With all 45 won there is no next level, so
// the last board shows without a marker.
TEST(LevelSelection, BoardsShowFacesLocksAndTheMarkerOnTheNextLevel) {
  const int kTotal = 45;
  struct Case {
    const char* what;
    std::vector<int> stars;
    int board;                       // shown first
    int marker;                      // slot, -1 for none on the board
    std::vector<const char*> faces;  // of slots 0, 1, 2
  } cases[] = {
      {"a new player", {}, 0, 0, {"ui/level_current", "map/level_locked", "map/level_locked"}},
      {"level 1 won on easy", {1}, 0, 1, {"ui/level_star_1", "ui/level_current", "map/level_locked"}},
      {"three levels won", {3, 2, 1}, 0, 3, {"ui/level_star_3", "ui/level_star_2", "ui/level_star_1"}},
      {"the first board won",
       std::vector<int>(15, 1),
       1,
       0,
       {"ui/level_current", "map/level_locked", "map/level_locked"}},
      {"every level won",
       std::vector<int>(kTotal, 2),
       2,
       -1,
       {"ui/level_star_2", "ui/level_star_2", "ui/level_star_2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapGame g;
    // The table's boards assume 45 levels at 15 a board, hence three maps. A changed total should
    // stop here rather than fail in every row.
    ASSERT_EQ(TheDataManager::Instance->TOTAL_LEVEL_IN_GAME, kTotal);
    g.Record().LIST_STAR = c.stars;
    g.CheckedInToday();
    g.EnterMap();
    Map* m = g.Controller();
    EXPECT_EQ(m->iTotalMap, 3);
    EXPECT_EQ(m->iIndexOfMap, c.board);
    EXPECT_EQ(m->txtCountMap->text, std::to_string(c.board + 1) + "/3");
    // The total is the sum over all levels, so {3, 2, 1} reads 6.
    EXPECT_EQ(m->txtTotalStar->text, std::to_string(std::accumulate(c.stars.begin(), c.stars.end(), 0)));
    EXPECT_EQ(g.MarkerSlot(), c.marker);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(g.Face(k), Sprite_(c.faces[static_cast<size_t>(k)])) << "slot " << k;
      // Levels are stored from zero and labelled from one: slot 2 of board 1 is index 17 and reads
      // 18.
      EXPECT_EQ(g.Slot(k)->iLevel, c.board * 15 + k);
      EXPECT_EQ(g.Slot(k)->txtLevel->text, std::to_string(c.board * 15 + k + 1));
    }
    // Locked levels read dimmer than the others.
    for (int k = 0; k < 3; ++k) {
      const bool locked = g.Face(k) == Sprite_("map/level_locked");
      EXPECT_EQ(g.Slot(k)->Unlock, !locked);
      EXPECT_FLOAT_EQ(g.Slot(k)->txtLevel->color.a, locked ? 0.75f : 1.0f);
    }
  }
}

TEST(LevelSelection, BoardArrowsWrapAndTheLastBoardEndsInEmptySlots) {
  MapGame g;
  // Forty levels still need three boards: two full ones and a last one with levels 31 to 40 in
  // slots 0 to 9, leaving five slots empty. It is set before EnterMap so the board count follows
  // it.
  TheDataManager::Instance->TOTAL_LEVEL_IN_GAME = 40;
  g.Record().LIST_STAR = {1};
  g.CheckedInToday();
  g.EnterMap();
  Map* m = g.Controller();
  ASSERT_EQ(m->iTotalMap, 3);

  g.host.calls.clear();
  g.Click(m->buMapBack);
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});
  g.Frames(3);
  EXPECT_EQ(m->iIndexOfMap, 2) << "back from the first board goes to the last";
  EXPECT_EQ(m->txtCountMap->text, "3/3");
  EXPECT_EQ(g.Played("ui_click_back"), 1);
  for (int k = 0; k < 15; ++k) {
    SCOPED_TRACE(k);
    ButtonLevel* slot = g.Slot(k);
    EXPECT_EQ(slot->iLevel, 30 + k);
    const bool real = k < 10;
    EXPECT_EQ(slot->txtLevel->text, real ? std::to_string(31 + k) : "");
    EXPECT_EQ(slot->buButtonLevel->targetGraphic->enabled(), real) << "an empty slot shows nothing";
    // Holds for both kinds of slot: with one level won, indices 30 to 39 are still locked, and the
    // rest have no level.
    EXPECT_FALSE(slot->Unlock);
  }
  // An empty slot does nothing at all: no sound, no popup, no change.
  g.platform.audio().Clear();
  // Called directly because the slot's graphic is disabled, so a tap might never reach the handler
  // and would prove nothing about it.
  g.Slot(12)->SetButton();
  g.Frame();
  EXPECT_TRUE(g.platform.audio().played.empty());
  EXPECT_FALSE(g.PopupOpen());
  EXPECT_EQ(g.Record().iCurrentLevel, 0);

  g.host.calls.clear();
  g.Click(m->buMapNext);
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});
  g.Frames(3);
  EXPECT_EQ(m->iIndexOfMap, 0) << "next from the last board goes to the first";
  EXPECT_EQ(m->txtCountMap->text, "1/3");
  // One level is won, so the marker belongs on index 1, and it must come back there after a board
  // that had no place for it.
  EXPECT_EQ(g.MarkerSlot(), 1);
  EXPECT_EQ(g.Slot(0)->txtLevel->text, "1");
  EXPECT_TRUE(g.Slot(0)->buButtonLevel->targetGraphic->enabled());
}

TEST(LevelSelection, LockedLevelsRefuseExceptInDebugModeAndEmptySlotsAlwaysDo) {
  for (const char* mode : {"release", "debug"}) {
    SCOPED_TRACE(mode);
    const bool debug = std::string(mode) == "debug";
    MapGame g(mode);
    // Twenty levels make two boards, the second with five real slots. Slot 7 there is index 15 + 7
    // = 22, past the last level.
    TheDataManager::Instance->TOTAL_LEVEL_IN_GAME = 20;
    g.CheckedInToday();
    g.EnterMap();
    g.host.calls.clear();
    // No stars are recorded, so only index 0 is open and slot 1 is locked.
    g.Click(g.Slot(1)->buButtonLevel);
    EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"}) << "every click asks for the ad first";
    EXPECT_EQ(g.PopupOpen(), debug);
    EXPECT_EQ(g.Played("ui_cannot"), debug ? 0 : 1);
    EXPECT_EQ(Log::Count("LOCKED!"), debug ? 0 : 1);
    EXPECT_EQ(g.Record().iCurrentLevel, debug ? 1 : 0);

    // Levels past the last one are never played, not even in debug mode.
    g.Controller()->SetActiveDifficuftPopup(false);
    g.Click(g.Controller()->buMapNext);
    g.Frames(3);
    ASSERT_EQ(g.Slot(7)->iLevel, 22);
    g.platform.audio().Clear();
    g.Slot(7)->SetButton();
    EXPECT_TRUE(g.platform.audio().played.empty());
    EXPECT_FALSE(g.PopupOpen());
    // Debug mode still holds the 1 chosen by the earlier click, so an unchanged value shows that
    // slot 7 wrote nothing.
    EXPECT_EQ(g.Record().iCurrentLevel, debug ? 1 : 0);
  }
}

// One star on a level opens normal and two open nightmare, while easy needs none. The popup starts
// on the hardest one open, so two stars and three stars both give nightmare.
TEST(LevelSelection, TheDifficultyPopupPreselectsTheHardestOpenDifficulty) {
  struct Case {
    int stars;  // of level index 1; -1 = never won
    DIFFICUFT preselected;
    bool normalOpen, nightmareOpen;
    const char* starRow;
  } cases[] = {
      {-1, DIFFICUFT::easy, false, false, "ui/stars_0"},
      {1, DIFFICUFT::normal, true, false, "ui/stars_1"},
      {2, DIFFICUFT::nightmare, true, true, "ui/stars_2"},
      {3, DIFFICUFT::nightmare, true, true, "ui/stars_3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    MapGame g;
    // Index 0 is won in each case so that index 1 can be entered. For a level never won the list
    // simply ends before it, and the popup reports -1 rather than 0.
    g.Record().LIST_STAR = c.stars > 0 ? std::vector<int>{3, c.stars} : std::vector<int>{3};
    g.CheckedInToday();
    g.EnterMap();
    g.Click(g.Slot(1)->buButtonLevel);
    ASSERT_TRUE(g.PopupOpen());
    Map::DifficuftPopup& p = g.Popup();
    EXPECT_EQ(g.Played("ui_click_next"), 1);
    EXPECT_EQ(g.Record().iCurrentLevel, 1);
    EXPECT_EQ(p.txtLevel->text, "关卡 2");
    EXPECT_EQ(p.iCurrentStar, c.stars);
    EXPECT_EQ(g.Record().CURRENT_DIFFICUFT, c.preselected);
    Button* chosen = c.preselected == DIFFICUFT::easy     ? p.buEasy
                     : c.preselected == DIFFICUFT::normal ? p.buNormal
                                                          : p.buNightmare;
    EXPECT_EQ(p.m_tranOfButtonChoose->localPosition, chosen->transform()->localPosition);
    EXPECT_EQ(p.buNormal->targetGraphic->sprite, c.normalOpen ? p.sprButton_Normal : p.sprButton_Normal_lock);
    EXPECT_EQ(p.buNightmare->targetGraphic->sprite,
              c.nightmareOpen ? p.sprButton_Nightmare : p.sprButton_Nightmare_lock);
    EXPECT_EQ(p.imaStarOfLevel->sprite, Sprite_(c.starRow));
    // Config names count from one, so level index 1 loads Level_2.
    EXPECT_EQ(p.sprBackgroundLevel->sprite, Resources::Load<LevelData>("Levels/Configs/Level_2")->sprBackground);

    // Each difficulty in turn: the open ones are chosen, the locked ones refused.
    struct Tap {
      Button* button;
      DIFFICUFT difficulty;
      bool open;
    } taps[] = {{p.buNightmare, DIFFICUFT::nightmare, c.nightmareOpen},
                {p.buNormal, DIFFICUFT::normal, c.normalOpen},
                {p.buEasy, DIFFICUFT::easy, true}};
    for (const Tap& t : taps) {
      // Read again for each tap because earlier taps move the choice. With one star, nightmare is
      // refused and normal stays, then normal is accepted, then easy replaces it.
      const DIFFICUFT before = g.Record().CURRENT_DIFFICUFT;
      g.platform.audio().Clear();
      g.Click(t.button);
      EXPECT_EQ(g.Record().CURRENT_DIFFICUFT, t.open ? t.difficulty : before);
      EXPECT_EQ(g.Played(t.open ? "ui_click_next" : "ui_cannot"), 1);
      EXPECT_EQ(g.Shows(POP_UP::note), !t.open);
      if (!t.open) {
        EXPECT_EQ(Note::NOTE_CONTENT, "no_enought_star");
        // The note lies over the difficulty popup, so it has to go before the next button can be
        // tapped and before the next check that no note shows.
        g.Ui()->HidePopup(POP_UP::note);
      } else {
        EXPECT_EQ(p.m_tranOfButtonChoose->localPosition, t.button->transform()->localPosition);
      }
    }
  }
}

TEST(LevelSelection, DebugModeOpensEveryDifficultyAndStartLeadsToTheArmory) {
  MapGame g("debug");
  g.CheckedInToday();
  g.EnterMap();
  g.Click(g.Slot(0)->buButtonLevel);
  Map::DifficuftPopup& p = g.Popup();
  // No stars are recorded, so in release mode this tap would be refused. Only debug mode opens it.
  g.Click(p.buNightmare);
  EXPECT_FALSE(g.Shows(POP_UP::note));
  EXPECT_EQ(g.Record().CURRENT_DIFFICUFT, DIFFICUFT::nightmare);

  g.host.calls.clear();
  g.platform.audio().Clear();
  g.Click(p.buStart);
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});
  EXPECT_EQ(g.Played("sfx_gun_shotgun"), 1);
  EXPECT_EQ(Log::Count("START"), 1);
  g.Seconds(0.8);
  EXPECT_EQ(g.world.ActiveSceneName(), "Weapon");
  // The level and difficulty are kept in the player record, so they outlive the map and are there
  // for the next scene.
  EXPECT_EQ(g.Record().iCurrentLevel, 0);
  EXPECT_EQ(g.Record().CURRENT_DIFFICUFT, DIFFICUFT::nightmare);
}

TEST(LevelSelection, ClosingTheDifficultyPopupKeepsTheMap) {
  MapGame g;
  g.CheckedInToday();
  g.EnterMap();
  // Both passes use one game, so the second also shows that the popup opens again after being
  // closed.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Esc" : "close button");
    g.Click(g.Slot(0)->buButtonLevel);
    ASSERT_TRUE(g.PopupOpen());
    g.platform.audio().Clear();
    if (byKey) {
      g.Key(Key::Escape);
      g.Frame();
    } else {
      g.Click(g.Popup().buClose);
    }
    EXPECT_FALSE(g.PopupOpen());
    EXPECT_EQ(g.Played("ui_click_back"), 1);
    EXPECT_EQ(g.world.ActiveSceneName(), "LevelSelection");
  }
}

TEST(LevelSelection, ShortcutsOpenTheirPopupsAndScenes) {
  struct Case {
    // A pointer to a member lets the table name a button before any map exists. It is resolved
    // against the live controller once EnterMap has run.
    Button* Map::*button;
    POP_UP popup;  // loading: none
    const char* scene;
    const char* sound;
    bool ad;
  } cases[] = {
      {&Map::buShop, POP_UP::shop, "LevelSelection", "ui_click_next", false},
      {&Map::buVideoReward, POP_UP::video_reward, "LevelSelection", "ui_click_next", false},
      {&Map::buSetting, POP_UP::setting, "LevelSelection", "ui_click_next", false},
      {&Map::buBugReport, POP_UP::loading, "LevelSelection", "ui_click_next", false},
      {&Map::buUpgrade, POP_UP::loading, "Upgrade", "ui_click_next", true},
      {&Map::buHome, POP_UP::loading, "Menu", "ui_click_back", false},
  };
  for (const Case& c : cases) {
    MapGame g;
    g.CheckedInToday();
    g.EnterMap();
    Button* b = g.Controller()->*c.button;
    SCOPED_TRACE(b->gameObject()->name);
    g.host.calls.clear();
    g.Click(b);
    EXPECT_EQ(g.Played(c.sound), 1);
    // Works both ways: the upgrade shortcut must call the host, and the others must leave it
    // alone.
    EXPECT_EQ(!g.host.calls.empty(), c.ad);
    if (c.popup != POP_UP::loading) {
      EXPECT_TRUE(g.Shows(c.popup));
    }
    if (c.button == &Map::buBugReport) {
      // The problem report composes its subject line and nothing more.
      EXPECT_TRUE(Log::Contains("Bug Report"));
    }
    // Long enough for a scene change to finish, so the rows that stay on the map would also reveal
    // an unwanted one.
    g.Seconds(0.8);
    EXPECT_EQ(g.world.ActiveSceneName(), c.scene);
  }
}

TEST(LevelSelection, AHeldTutorialStepIgnoresTapsElsewhere) {
  MapGame g;
  g.CheckedInToday();
  g.EnterMap();
  // Set after the map is open. Each tap asks this test, and false refuses it, even for slot 0,
  // whose level is open.
  SetTutorialInputTest([] { return false; });
  Map* m = g.Controller();
  g.platform.audio().Clear();
  for (Button* b :
       {m->buMapNext, m->buMapBack, m->buShop, m->buSetting, m->buUpgrade, m->buHome, g.Slot(0)->buButtonLevel})
    g.Click(b);
  // Waits out a scene change, since one started by a tap would not show at once.
  g.Seconds(0.8);
  EXPECT_TRUE(g.platform.audio().played.empty());
  EXPECT_EQ(m->iIndexOfMap, 0);
  EXPECT_FALSE(g.PopupOpen());
  EXPECT_FALSE(g.Ui()->isShowing());
  EXPECT_EQ(g.world.ActiveSceneName(), "LevelSelection");
}

// ---------------------------------------------------------------- check-in

TEST(LevelSelectionCheckIn, ANewDayOpensTheCheckInHalfASecondAfterTheMap) {
  MapGame g;
  ASSERT_EQ(g.Record().iCurrentDay, -1);
  // Loads the scene without EnterMap to control the timing. The popup is due at about 1.0 s, so
  // the checks at 0.9 s and 1.2 s lie on either side of it.
  g.Ui()->LoadScene(SCENE::LevelSelection);
  g.Seconds(0.6);  // the map is built at 0.5 s
  g.platform.audio().Clear();
  g.Seconds(0.3);
  EXPECT_FALSE(g.Shows(POP_UP::check_in));
  g.Seconds(0.3);
  EXPECT_TRUE(g.Shows(POP_UP::check_in));
  EXPECT_EQ(g.Played("ui_wood_board"), 1);
  EXPECT_EQ(g.Record().iCurrentDay, 0);
  EXPECT_EQ(g.Record().iCheckInDay, kDay);

  // The same day again: no popup, no new day.
  g.Ui()->HidePopup(POP_UP::check_in);
  g.EnterMap();
  g.Seconds(1);
  EXPECT_FALSE(g.Shows(POP_UP::check_in));
  EXPECT_EQ(g.Record().iCurrentDay, 0);

  // The next day moves on by one.
  Clock::Set({kYear, kMonth, kDay + 1, 9, 0, 0});
  // The recorded date is now a day behind the clock, which makes a check-in due again.
  g.EnterMap();
  g.Seconds(1);
  EXPECT_TRUE(g.Shows(POP_UP::check_in));
  EXPECT_EQ(g.Record().iCurrentDay, 1);
}

TEST(LevelSelectionCheckIn, TheCalendarEndsAfterItsLastDay) {
  MapGame g;
  // The recorded date is not today's, so only the day number can hold the popup back here.
  g.Record().iCurrentDay = 35;
  g.EnterMap();
  g.Seconds(1);
  EXPECT_FALSE(g.Shows(POP_UP::check_in));
  EXPECT_EQ(g.Record().iCurrentDay, 35);
}

TEST(LevelSelectionCheckIn, LeavingTheMapAtOnceKeepsTheDayForTheNextVisit) {
  MapGame g;
  g.EnterMap();
  // Tapped at about 0.7 s, before the popup is due at about 1.0 s. The wait that follows runs past
  // that moment in the other scene.
  g.Click(g.Controller()->buUpgrade);
  g.Seconds(1);
  EXPECT_EQ(g.world.ActiveSceneName(), "Upgrade");
  EXPECT_FALSE(g.Shows(POP_UP::check_in));
  // The day advances when the popup opens, not when the map is entered, so a short visit uses up
  // nothing.
  EXPECT_EQ(g.Record().iCurrentDay, -1);

  g.EnterMap();
  g.Seconds(1);
  EXPECT_TRUE(g.Shows(POP_UP::check_in));
  EXPECT_EQ(g.Record().iCurrentDay, 0);
}

}  // namespace
