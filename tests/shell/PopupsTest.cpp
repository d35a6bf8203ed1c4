// The popups built under the UI manager: their buttons and their layout.
#include <gtest/gtest.h>

#include <set>

#include "ShellWorld.h"
#include "audio/MusicManager.h"
#include "core/UiKit.h"

using namespace shelltest;

namespace {
bool Inside(const ClipRect& inner, const ClipRect& outer) {
  return inner.x0 >= outer.x0 - 0.5f && inner.y0 >= outer.y0 - 0.5f && inner.x1 <= outer.x1 + 0.5f &&
         inner.y1 <= outer.y1 + 0.5f;
}
ClipRect RectOf(const Transform* t) {
  ClipRect r;
  UiSystem::VirtualRect(t, r);
  return r;
}
}  // namespace

TEST(PausePopup, ButtonsResumeReplayOrLeave) {
  struct Case {
    const char* button;
    const char* sound;
    bool hideEvent;     // resumes the battle through OnHidePopup
    const char* scene;  // scene shown afterwards
    int newScenes;
    bool music;  // the battle's own controller restarts it on a replay
  };
  const Case cases[] = {
      {"buBack", "ui_click_back", true, "Gameplay", 0, true},
      {"buReplay", "ui_click_next", false, "Gameplay", 1, false},
      {"buLevelSelection", "ui_click_next", true, "LevelSelection", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ShellWorld s(1920, 1080, false, true);
    s.Enter(SCENE::Gameplay);
    AudioSource* music = MusicManager::Instance->m_audioSource;
    MusicManager::Play();
    ASSERT_TRUE(music->isPlaying());
    const uint64_t battleCamera = Camera::main()->gameObject()->Id();
    s.ui->ShowPopup(POP_UP::pause);
    EXPECT_FALSE(music->isPlaying());
    s.tw.Frame();
    s.spy.Clear();
    s.tw.platform.audio().Clear();

    Transform* b = s.Popup(POP_UP::pause)->transform.Find(std::string("Panel/") + c.button);
    ASSERT_NE(b, nullptr);
    s.tw.TapObject(b->gameObject());
    s.tw.Seconds(0.8);

    EXPECT_FALSE(s.ui->isShowing(POP_UP::pause));
    EXPECT_EQ(s.spy.hidden, c.hideEvent ? std::vector<PopupId>{POP_UP::pause} : std::vector<PopupId>{});
    EXPECT_EQ(s.tw.world.ActiveSceneName(), c.scene);
    EXPECT_EQ(s.spy.newScenes, c.newScenes);
    EXPECT_EQ(s.tw.platform.audio().CountOf(c.sound), 1);
    EXPECT_EQ(music->isPlaying(), c.music);
    // Replay builds the battle scene afresh.
    EXPECT_EQ(Camera::main()->gameObject()->Id() != battleCamera, c.newScenes > 0);
  }
}

TEST(Popups, TitledPopupsCloseThroughTheManager) {
  ShellWorld s;
  s.Enter(SCENE::Gameplay);
  // The result popups have no close button: leaving them unpaid would lose the reward.
  // The note and the rating dialog are closed by their own answers (SmallPopupsTest).
  for (POP_UP p : {POP_UP::setting, POP_UP::about_us, POP_UP::shop, POP_UP::video_reward, POP_UP::check_in}) {
    SCOPED_TRACE(EnumName(p));
    s.ui->ShowPopup(p);
    s.tw.Frame();
    s.spy.Clear();
    Transform* close = s.Popup(p)->transform.Find("Panel/buClose");
    ASSERT_NE(close, nullptr);
    s.tw.TapObject(close->gameObject());
    EXPECT_FALSE(s.ui->isShowing(p));
    EXPECT_EQ(s.spy.hidden, std::vector<PopupId>{p});
  }
}

TEST(Popups, DimmerSwallowsTapsMeantForTheSceneBelow) {
  ShellWorld s(1920, 1080, true);
  s.tw.Seconds(5.2);  // the play button shows with the logo
  SceneObject* play = s.tw.world.Find("buPlay");
  ASSERT_NE(play, nullptr);
  s.ui->ShowPopup(POP_UP::setting);
  s.tw.TapObject(play);
  s.tw.Seconds(0.7);
  EXPECT_FALSE(s.ui->bLoadingScene);
  EXPECT_EQ(s.tw.world.ActiveSceneName(), "Menu");
}

TEST(Popups, EveryPopupIsDrawnOnScreenAboveTheScene) {
  ShellWorld s;
  s.tw.platform.recordDraws = true;
  s.Enter(SCENE::Gameplay);
  const ClipRect screen{0, 0, 1920, 1080};
  for (size_t i = 0; i < s.ui->LIST_POP_UP.size(); ++i) {
    auto p = static_cast<POP_UP>(i);
    if (p == POP_UP::loading) continue;
    SCOPED_TRACE(EnumName(p));
    s.ui->HideAll();
    s.ui->ShowPopup(p);
    s.tw.Frame();

    SceneObject* root = s.Popup(p);
    Transform* panel = root->transform.Find("Panel");
    ASSERT_NE(panel, nullptr);
    ClipRect frame = RectOf(panel);
    EXPECT_TRUE(Inside(frame, screen));
    std::vector<Text*> texts;
    panel->gameObject()->GetComponentsInChildren(texts);
    std::vector<Button*> buttons;
    panel->gameObject()->GetComponentsInChildren(buttons);
    // Everything sits inside the panel, but the close button may overhang its corner.
    auto isClose = [](const Component* c) {
      for (const Transform* t = c->transform(); t; t = t->parent())
        if (t->gameObject()->name == "buClose") return true;
      return false;
    };
    for (Text* t : texts) {
      if (isClose(t)) continue;
      EXPECT_TRUE(Inside(RectOf(t->transform()), frame)) << t->gameObject()->name;
    }
    for (Button* b : buttons) {
      if (isClose(b)) continue;
      EXPECT_TRUE(Inside(RectOf(b->transform()), frame)) << b->gameObject()->name;
    }
    if (Transform* close = panel->Find("buClose")) {
      ClipRect r = RectOf(close);
      EXPECT_TRUE(Inside(r, screen));
      EXPECT_TRUE(r.x0 < frame.x1 && r.y1 > frame.y0) << "the close button overlaps the panel's corner";
    }

    // Drawn, and after the scene's own title.
    Text* title = panel->Find("Title")->gameObject()->GetComponent<Text>();
    const auto& drawn = s.tw.platform.texts();
    int sceneAt = -1, popupAt = -1;
    for (size_t k = 0; k < drawn.size(); ++k) {
      if (drawn[k].text == "Gameplay") sceneAt = static_cast<int>(k);
      if (drawn[k].text == title->text && drawn[k].objectId == title->gameObject()->Id()) popupAt = static_cast<int>(k);
    }
    EXPECT_GE(sceneAt, 0);
    EXPECT_GT(popupAt, sceneAt);
  }
  // The pause popup's labels.
  s.ui->HideAll();
  s.ui->ShowPopup(POP_UP::pause);
  s.tw.Frame();
  for (const char* label : {"继续", "重玩", "关卡选择"}) EXPECT_TRUE(s.tw.platform.HasText(label)) << label;
}

// A popup opened over another (the reward over the victory, a note over the shop)
// is the only one whose frame is drawn; the one below keeps its shade and its state
// and gets its frame back when the top one closes.
TEST(Popups, OnlyTheTopPopupShowsItsFrame) {
  struct Case {
    POP_UP below, top;
  };
  const Case cases[] = {{POP_UP::victory, POP_UP::reward},
                        {POP_UP::shop, POP_UP::note},
                        {POP_UP::video_reward, POP_UP::reward},
                        {POP_UP::check_in, POP_UP::reward}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.below)) + " under " + std::string(EnumName(c.top)));
    ShellWorld s;
    s.tw.platform.recordDraws = true;
    s.Enter(SCENE::Gameplay);
    // How many popup panels the frame draws.
    auto panelsDrawn = [&] {
      s.tw.Frame();
      std::set<uint64_t> panels, drawn;
      for (const TheUiManager::PopUp& p : s.ui->LIST_POP_UP)
        if (Transform* panel = p.objPopup->transform.Find("Panel")) panels.insert(panel->gameObject()->Id());
      for (const RecordedSprite& r : s.tw.platform.sprites())
        if (panels.count(r.objectId)) drawn.insert(r.objectId);
      return drawn.size();
    };
    s.ui->ShowPopup(c.below);
    const size_t alone = panelsDrawn();
    ASSERT_GE(alone, 1u);
    s.ui->ShowPopup(c.top);
    EXPECT_EQ(panelsDrawn(), 1u) << "one frame on screen";
    EXPECT_TRUE(s.ui->isShowing(c.below)) << "still open under the top one";
    EXPECT_TRUE(s.Popup(c.below)->transform.Find("Dimmer")->gameObject()->activeSelf());
    s.ui->HidePopup(c.top);
    EXPECT_EQ(panelsDrawn(), alone) << "the frame below comes back";
  }
}
