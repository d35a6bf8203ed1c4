// The publisher's splash, start page, home and end-of-level screens.
#include <tuple>

#include "host/HostFixture.h"
#include "host/PublisherScreens.h"

namespace {

using hosttest::HostTest;

// Walks through the publisher's screens in the order a player meets them: splash, start page,
// policy, home and the end of a level. The scenes are registered in build order because some steps
// go by index, which puts level \"1\" at index 3. The splash and the end screen remember earlier
// visits in static flags, so the fixture clears these before and after each test; otherwise the
// result would depend on which test ran first.
class PublisherScreens : public HostTest {
 protected:
  PublisherScreens() {
    Splansh2024::isNoFirst = false;
    UIEND::curShow = false;
    // The publisher's build order: splash, policy, the game, then its levels.
    for (const char* name : {"Splash", "Policy", "Game", "1", "2", "3", "4", "End"})
      tw.world.RegisterScene(name, [](World&) {});
  }
  ~PublisherScreens() override {
    Splansh2024::isNoFirst = false;
    UIEND::curShow = false;
  }
};

TEST_F(PublisherScreens, TheSplashShowsItsPolicyOncePerRun) {
  tw.world.LoadSceneNow("Splash");
  SceneObject* splash = nullptr;
  SceneObject* policy = nullptr;
  auto build = [&] {
    splash = Make("Splash");
    policy = Make("policy", splash);
    policy->SetActive(false);
    splash->AddComponent<Splansh2024>();
  };
  build();
  tw.Frame();
  // Switching the log off does not stop the fixture's recording, so the lines can still be counted
  // below.
  EXPECT_FALSE(Log::Enabled()) << "the publisher's build logs nothing";
  EXPECT_EQ(Log::Count("!isNoFirst"), 1);
  tw.Seconds(2.9);
  EXPECT_FALSE(policy->activeSelf());
  tw.Seconds(0.2);
  EXPECT_TRUE(policy->activeSelf());
  EXPECT_EQ(Log::Count("policyShow"), 1);

  // Loading the scene again leaves the static flag set, so the second splash takes the path of a
  // later visit and switches itself off.
  tw.world.LoadSceneNow("Splash");
  build();
  tw.Frame();
  EXPECT_FALSE(splash->activeSelf()) << "a later visit skips the splash";
}

TEST_F(PublisherScreens, TheStartPageLeadsToThePolicyAndAgreeingToTheGame) {
  tw.world.LoadSceneNow("Splash");
  Make("Start")->AddComponent<TarnStart>();
  // The waits bracket the page's delay of about two seconds: still on Splash at 1.9, on Policy by
  // 2.1.
  tw.Seconds(1.9);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Splash");
  tw.Seconds(0.2);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Policy");

  Make("Later")->AddComponent<TarnStart>()->m_index = 1;  // not the first page: stays
  tw.Seconds(2.5);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Policy");
  TarnStart* agree = Make("Agree")->AddComponent<TarnStart>();
  agree->m_index = 1;
  agree->Refuse();
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "Policy");
  agree->Agree();
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "Game");
  EXPECT_FALSE(Log::Enabled());
}

TEST_F(PublisherScreens, HomeAndTheEndOfALevelPickTheNextLevel) {
  // A stored level of 2 means the next one to play is scene \"3\".
  Preferences::SetInt("Level", 2);
  homeSrc home;
  home.开始游戏();
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "3");

  // The end screen: a picture, and the two button rows in turn.
  static const Sprite a{.name = "a"}, b{.name = "b"};
  auto end = [&] {
    SceneObject* o = Make("End");
    Make("Title", o);
    SceneObject* rowA = Make("RowA", o);
    SceneObject* rowB = Make("RowB", o);
    rowA->SetActive(false);
    rowB->SetActive(false);
    UIEND* u = nullptr;
    Built([&] {
      u = o->AddComponent<UIEND>();
      u->sps = {&a, &b};
      u->img = Make("Picture", o)->AddComponent<Image>();
      return o;
    });
    tw.Frame();
    return std::tuple{u, rowA, rowB};
  };
  auto [first, a1, b1] = end();
  EXPECT_TRUE(first->img->sprite == &a || first->img->sprite == &b);
  EXPECT_TRUE(a1->activeSelf());
  EXPECT_FALSE(b1->activeSelf());
  // The row is chosen by a static flag that flips from one end screen to the next, so the second
  // screen shows RowB although it is a new object.
  auto [second, a2, b2] = end();
  EXPECT_FALSE(a2->activeSelf());
  EXPECT_TRUE(b2->activeSelf());

  second->RestartLevel();
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "3");
  std::get<0>(end())->NextLevel();
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "4");

  // After the last scene: back to a random level and "Level" starts over.
  tw.world.LoadSceneNow("End");
  UIEND* last = std::get<0>(end());
  last->NextLevel();
  tw.Frame();
  const int index = tw.world.ActiveSceneIndex();
  EXPECT_GE(index, 3);
  // Eight scenes are registered, so the upper bound is 8 - 2 = 6 and the random pick falls on
  // levels \"1\" to \"4\"; End, at index 7, is left out.
  EXPECT_LE(index, tw.world.SceneCount() - 2);
  EXPECT_EQ(Preferences::GetInt("Level"), 1);
}

}  // namespace
