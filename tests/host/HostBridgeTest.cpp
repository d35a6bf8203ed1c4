// The bridge to the host: named calls out, named answers back, failures swallowed.
#include <stdexcept>

#include "host/AdButtons.h"
#include "host/DesktopHost.h"
#include "host/HostReporter.h"
#include "host/OrvelEvent.h"
#include "host/TheAdsManager.h"
#include "host/VideoBreak.h"
#include "host/HostFixture.h"

namespace {

using namespace hosttest;

// Drives the bridge components against a recording, a throwing and a desktop host. Requests leave
// through ADSS or a reporting component and land in the host's lists; answers come back by object
// name and method name through Answer, which is how a grant runs, a text changes or an object
// hides. Grants wait in the single rewardCallback slot of ADSS until RVCallBack arrives, so
// several tests check what that slot holds and when. Unlocks are kept in Preferences, which the
// fixture resets around each test, and outlive the buttons that caused them.
TEST_F(HostTest, EveryBridgeOperationCallsItsHostMethod) {
  struct Case {
    void (ADSS::*op)();
    const char* method;
  } cases[] = {
      {&ADSS::ShowCustomAd, "ShowAD_YS"},      {&ADSS::ShowAD_JL, "ShowAD_JL"},
      {&ADSS::ShowRewardVideoAd, "ShowAD_JL"}, {&ADSS::StartGame, "StartGame"},
      {&ADSS::GameExit, "GameExit"},           {&ADSS::CleanPackageData, "CleanPackageData"},
      {&ADSS::ShowAD_Panel, "ShowAD_Panel"},
  };
  for (const Case& c : cases) {
    host.Clear();
    (ADSS::Ins()->*c.op)();
    // The whole request is compared, so a plain call must leave the object, callback and value
    // fields empty; the reporters further down fill them.
    EXPECT_EQ(host.requests, (std::vector<Request>{{c.method, "", "", ""}})) << c.method;
  }
  // One bridge, named as the host addresses it.
  EXPECT_EQ(ADSS::Ins()->gameObject(), tw.world.Find("ADSS"));

  host.Clear();
  ADSS::Ins()->InvokeYS();
  EXPECT_EQ(Log::Count("InvokeYS"), 1);
  // The two waits bracket a delay of about one second: nothing at 0.9 seconds, exactly one call by
  // 1.1.
  tw.Seconds(0.9);
  EXPECT_TRUE(host.calls.empty());
  tw.Seconds(0.2);
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowAD_YS"});
}

TEST_F(HostTest, AWatchedVideoRunsThePendingGrantAndARepeatRunsItAgain) {
  ADSS* adss = ADSS::Ins();
  Answer("ADSS", "RVCallBack", "");  // nothing pending: nothing happens
  int granted = 0;
  // The slot is not emptied by an answer, which is why two answers below to one request bring the
  // count to 2.
  adss->rewardCallback = [&] { ++granted; };
  adss->ShowRewardVideoAd();
  EXPECT_EQ(granted, 0) << "the null host never answers by itself";
  Answer("ADSS", "RVCallBack", "");
  Answer("ADSS", "RVCallBack", "");
  EXPECT_EQ(granted, 2);

  // A grant that sets the next grant while it runs.
  int second = 0;
  // The running grant overwrites the very slot it was called from, so it must stay alive until it
  // returns. The first answer takes granted from 2 to 3 and installs the next grant; the second
  // answer reaches that one, leaving granted at 3 and second at 1.
  adss->rewardCallback = [&, adss] {
    ++granted;
    adss->rewardCallback = [&] { ++second; };
  };
  Answer("ADSS", "RVCallBack", "");
  Answer("ADSS", "RVCallBack", "");
  EXPECT_EQ(granted, 3);
  EXPECT_EQ(second, 1);
}

TEST_F(HostTest, ABrokenHostNeverStopsTheGame) {
  // Both overloads count before they throw, so the total proves the host was really reached and
  // the exception was caught on the way back: one call from ShowCustomAd and one from the policy
  // button being enabled.
  struct Throwing : HostBridge {
    int calls = 0;
    void Call(const std::string&) override {
      ++calls;
      throw std::runtime_error("no activity");
    }
    void Call(const std::string&, const std::string&, const std::string&, const std::string&) override {
      ++calls;
      throw std::runtime_error("no such method");
    }
  } broken;
  HostBridge::Install(&broken);
  EXPECT_NO_THROW(ADSS::Ins()->ShowCustomAd());
  SceneObject* o = Built([&] {
    SceneObject* p = Make("PolicyButton");
    p->AddComponent<PolicyManager>();
    return p;
  });
  EXPECT_EQ(broken.calls, 2);
  EXPECT_TRUE(o->activeSelf());
}

TEST_F(HostTest, TheDesktopHostAnswersAVideoOnlyAtTheEndOfItsBreak) {
  // A fixed time keeps the run independent of the real date. The clock is global, so it is handed
  // back to the system at the end for the tests that follow.
  Clock::Set({2025, 6, 1, 9, 0, 0});
  DesktopHost desktop;
  HostBridge::Install(&desktop);
  int granted = 0;
  ADSS::Ins()->rewardCallback = [&] { ++granted; };
  ADSS::Ins()->ShowRewardVideoAd();
  ASSERT_NE(VideoBreak::Instance, nullptr);
  EXPECT_TRUE(VideoBreak::Instance->IsPlaying());
  // A request during a running break must neither fail nor queue up a second payment: the count is
  // 1 after 15.1 seconds and still 1 twenty seconds later.
  ADSS::Ins()->ShowRewardVideoAd();  // one video at a time
  tw.Seconds(14.9);
  EXPECT_EQ(granted, 0);
  tw.Seconds(0.2);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(desktop.VideosLeftToday(), 9);
  ADSS::Ins()->ShowCustomAd();  // nothing behind it on a desktop
  ADSS::Ins()->StartGame();
  tw.Seconds(20);
  EXPECT_EQ(granted, 1);
  Clock::UseSystemClock();
}

// ---- the reporting components

struct Reporter {
  const char* name;
  // A plain function pointer lets one loop build components of different types.
  Component* (*add)(SceneObject*);
  const char *request, *callback;
};
// Gives AddComponent<T> the common return type Component*, so that its instantiations fit in one
// table.
template <class T>
Component* Add(SceneObject* o) {
  return o->AddComponent<T>();
}
// EmailManager and GameName listen on the same callback name, setEmail, so the object name in the
// request is what keeps their answers apart.
const Reporter kReporters[] = {
    {"PolicyManager", Add<PolicyManager>, "SetPolicy", "setPolicy"},
    {"MoreGameManager", Add<MoreGameManager>, "SetMoreGame", "setMoreGame"},
    {"KorZhuXiao", Add<KorZhuXiao>, "SetZhuXiao", "setZhuXiao"},
    {"EmailManager", Add<EmailManager>, "SetEmail", "setEmail"},
    {"GameName", Add<GameName>, "SetGameName", "setEmail"},
};

TEST_F(HostTest, ReportersAskOnEveryEnableAndHideOnMinusOne) {
  for (const Reporter& r : kReporters) {
    SCOPED_TRACE(r.name);
    host.Clear();
    // The prefix makes the object's name differ from the component's, so the check fails if a
    // component reports its own type name instead of the object it sits on.
    const std::string objectName = std::string("obj") + r.name;
    SceneObject* o = Built([&] {
      SceneObject* p = Make(objectName, UiRoot());
      p->AddComponent<Text>();
      r.add(p);
      return p;
    });
    const Request asked{r.request, objectName, r.callback, "-1"};
    EXPECT_EQ(host.requests, std::vector<Request>{asked});
    // Switching off and on gives a second enable without rebuilding the object, so the same
    // request must appear twice.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(host.requests, (std::vector<Request>{asked, asked}));

    Answer(objectName, r.callback, "-1");
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(Log::Count("隐藏" + objectName), 1);
  }
}

TEST_F(HostTest, WithoutAnAnswerEveryReporterStaysVisible) {
  for (const Reporter& r : kReporters) {
    SceneObject* o = Built([&] {
      SceneObject* p = Make(r.name);
      r.add(p);
      return p;
    });
    // The recording host never answers, so the frames pass with the request still open; being
    // visible is the state a reporter falls back to, and hiding takes an explicit \"-1\".
    tw.Frames(3);
    EXPECT_TRUE(o->activeInHierarchy()) << r.name;
  }
}

TEST_F(HostTest, ReporterButtonsAskTheHostOnceAClick) {
  struct Case {
    Component* (*add)(SceneObject*);
    const char* method;
  } cases[] = {
      {Add<PolicyManager>, "Policy"}, {Add<MoreGameManager>, "MoreGame"}, {Add<KorZhuXiao>, "CleanPackageData"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Button* b = nullptr;
    SceneObject* o = Built([&] {
      b = AddButton(UiRoot(), c.method);
      c.add(b->gameObject());
      return b->gameObject();
    });
    // Enabled again: the click is still wired once.
    o->SetActive(false);
    o->SetActive(true);
    tw.Frame();
    // Each enable has already sent the component's own request, so the lists are emptied to leave
    // the click alone. A handler wired on both enables would put the method in the list twice.
    host.Clear();
    Tap(b);
    EXPECT_EQ(host.calls, std::vector<std::string>{c.method});
    // The buttons share the canvas and the same default position, so the old one has to be gone
    // before the next case adds its own.
    Destroy(o);
    tw.Frame();
  }
}

TEST_F(HostTest, TheMailboxAndGameNameShowTheHostsText) {
  EmailManager* mail = nullptr;
  Text* mailText = nullptr;
  Button* mailButton = nullptr;
  Built([&] {
    mailButton = AddButton(UiRoot(), "Mail");
    // The text is below the button before EmailManager wakes, because Built adds the components
    // first; that is what lets the component find it without being given EmailNum.
    mailText = Make("Line", mailButton->gameObject())->AddComponent<Text>();
    mail = mailButton->gameObject()->AddComponent<EmailManager>();
    // The host sends just the part before the sign, here \"help\"; the component puts its label in
    // front and this domain behind.
    mail->strMailDomain = "@example.invalid";
    return mailButton->gameObject();
  });
  EXPECT_EQ(mail->EmailNum, mailText) << "found below it";
  EXPECT_FALSE(mailButton->enabled()) << "the mailbox line is not a button";
  Answer("Mail", "setEmail", "help");
  EXPECT_EQ(mailText->text, "客服邮箱：help@example.invalid");
  EXPECT_TRUE(mail->gameObject()->activeSelf());

  GameName* title = nullptr;
  Built([&] {
    SceneObject* o = Make("Title", UiRoot());
    o->AddComponent<Text>()->text = "坚守防线";
    title = o->AddComponent<GameName>();
    return o;
  });
  Answer("Title", "setEmail", "僵尸防线");
  EXPECT_EQ(title->EmailNum->text, "僵尸防线");
  // For a title \"-1\" is a command to hide, not a text to show, just as it is for the other
  // reporters.
  Answer("Title", "setEmail", "-1");
  EXPECT_FALSE(title->gameObject()->activeSelf());

  // Added by hand without a text: the answer is dropped, nothing breaks.
  SceneObject* bare = Make("Bare");
  bare->AddComponent<EmailManager>();
  EXPECT_NO_FATAL_FAILURE(Answer("Bare", "setEmail", "x"));

  Log::StartRecording();
  mail->Reset();
  title->Reset();
  EXPECT_EQ(Log::Count("邮箱检测器已就绪"), 1);
  EXPECT_EQ(Log::Count("游戏名字修改"), 1);
}

TEST_F(HostTest, TheMailDomainComesFromTheGamesSupportAddressWhenNotGiven) {
  // Without a data manager there is no address: the mailbox stays bare.
  EmailManager* mail = Make("Mail")->AddComponent<EmailManager>();
  Text* t = Make("Line", mail->gameObject())->AddComponent<Text>();
  // Outside Built the component woke as soon as it was added, before this text existed, so the
  // field has to be set by hand.
  mail->EmailNum = t;
  Answer("Mail", "setEmail", "help");
  EXPECT_EQ(t->text, "客服邮箱：help");
}

// ---- host-fired scene events

TEST_F(HostTest, AMinusOneOrvelAnswerFiresEverySceneEvent) {
  int fired = 0;
  SceneObject* stays = Make("Stays");
  SceneObject* closes = Make("Closes");
  Built([&] {
    stays->AddComponent<OrvelEventByAnd>()->ue = [&] { ++fired; };
    auto* e = closes->AddComponent<OrvelEventByAnd>();
    e->ue = [&] { ++fired; };
    // Closing applies to the object that carries the event, after its handler has run; the other
    // event keeps the default and its object stays active.
    e->isClose = true;
    return stays;
  });
  closes->SetActive(false);
  closes->SetActive(true);
  // One persistent manager; every event's enable asked again.
  ASSERT_NE(tw.world.Find("OrvelEventByAndMgr"), nullptr);
  EXPECT_EQ(OrvelEventByAndMgr::Ins()->gameObject(), tw.world.Find("OrvelEventByAndMgr"));
  const Request asked{"SetOrvelEvent", "OrvelEventByAndMgr", "orvelSetOrvelEvent", "-1"};
  // Two first enables and the one just repeated make at least three requests. The number is a
  // lower bound, while the log check below ties one refresh line to each request.
  EXPECT_GE(host.requests.size(), 3u);
  for (const Request& r : host.requests) EXPECT_EQ(r, asked);
  EXPECT_EQ(Log::Count("OrvelEventByAndMgr刷新"), static_cast<int>(host.requests.size()));

  // An answer other than \"-1\" is logged and fires nothing.
  Answer("OrvelEventByAndMgr", "orvelSetOrvelEvent", "1");
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Log::Count("1"), 1);
  Answer("OrvelEventByAndMgr", "orvelSetOrvelEvent", "-1");
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(stays->activeSelf());
  EXPECT_FALSE(closes->activeSelf());
  EXPECT_TRUE(OrvelEventByAndMgr::Ins()->gameObject()->activeSelf()) << "the manager itself stays";
}

// The limit itself still counts as too early: 18:00:00 gives false and 18:00:01 gives true. The
// last two cases catch a comparison made field by field: the 2023 time has a larger month, day and
// hour but an earlier year, and the 2025 time has smaller ones but a later year.
TEST(OrvelEvent, AdsMayShowOnlyAfterTheLaunchDate) {
  struct Case {
    LocalDateTime now;
    bool can;
  } cases[] = {{{2024, 10, 15, 18, 0, 0}, false},
               {{2024, 10, 15, 18, 0, 1}, true},
               {{2023, 12, 31, 23, 0, 0}, false},
               {{2025, 1, 1, 0, 0, 0}, true}};
  for (const Case& c : cases) {
    Clock::Set(c.now);
    EXPECT_EQ(OrvelEventByAnd::canShowAd(), c.can) << c.now.year << "-" << c.now.month << "-" << c.now.day;
  }
  Clock::UseSystemClock();
}

// ---- buttons behind videos

TEST_F(HostTest, AVideoGateKeepsItsFirstButtonsFreeAndUnlocksTheRestForGood) {
  tw.world.RegisterScene("Box", [](World&) {});
  for (int i = 1; i <= 6; ++i) tw.world.RegisterScene(std::to_string(i), [](World&) {});
  tw.world.LoadSceneNow("Box");
  // The object made here is named VideoMark, the name the marked helper searches for below each
  // button.
  Prefab mark{"test/video_mark", [](World& w) { return w.CreateObject("VideoMark"); }};
  std::vector<Button*> b;
  ShowJlVideo* gate = nullptr;
  Built([&] {
    SceneObject* group = Make("Games", UiRoot());
    for (int i = 0; i < 3; ++i) b.push_back(AddButton(group, "Level" + std::to_string(i + 1), {-300.0f + 300 * i, 0}));
    gate = group->AddComponent<ShowJlVideo>();
    // With 2 free buttons out of 3, the gate writes 1 under Level1 and Level2 and leaves Level3 at
    // 0, grey and marked. The button's object name is the preference key, so renaming a button
    // would lose its unlock.
    gate->unClockNum = 2;
    gate->VideoImg = &mark;
    return group;
  });
  tw.Frame();
  auto marked = [](Button* x) { return x->gameObject()->transform.Find("VideoMark") != nullptr; };
  EXPECT_EQ(gate->objs, b);
  EXPECT_EQ(Preferences::GetInt("Level1"), 1);
  EXPECT_EQ(Preferences::GetInt("Level2"), 1);
  EXPECT_EQ(Preferences::GetInt("Level3"), 0);
  EXPECT_EQ(b[0]->targetGraphic->color, Color::White());
  EXPECT_EQ(b[2]->targetGraphic->color, Color::Gray());
  EXPECT_FALSE(marked(b[0]));
  EXPECT_TRUE(marked(b[2]));

  // A free button plays straight away.
  Tap(b[1]);
  tw.Frame();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(tw.world.ActiveSceneName(), "2");
}

TEST_F(HostTest, ALockedButtonPlaysOnceItsVideoWasWatched) {
  tw.world.RegisterScene("3", [](World&) {});
  std::vector<Button*> b;
  Built([&] {
    SceneObject* group = Make("Games", UiRoot());
    for (int i = 0; i < 3; ++i) b.push_back(AddButton(group, "Level" + std::to_string(i + 1), {-300.0f + 300 * i, 0}));
    // VideoImg stays unset here, so locking has to work without a mark to place.
    group->AddComponent<ShowJlVideo>()->unClockNum = 1;
    return group;
  });
  tw.Frame();
  Tap(b[2]);
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowAD_JL"});
  EXPECT_EQ(Preferences::GetInt("Level3"), 0) << "not before the video";
  Answer("ADSS", "RVCallBack", "");
  EXPECT_EQ(Preferences::GetInt("Level3"), 1);
  EXPECT_TRUE(Log::Contains("Level3"));
  // The grant has stored the unlock already; the scene change it asked for takes effect during the
  // next frame.
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "3");
}

TEST_F(HostTest, AVideoButtonGoesOnceWatchedAndStaysGone) {
  Button* b = nullptr;
  SceneObject* parent = nullptr;
  auto build = [&] {
    return Built([&] {
      // The unlock is stored under the parent's name, Skin7, not under the button's name, Video.
      parent = Make("Skin7", UiRoot());
      b = AddButton(parent, "Video");
      b->gameObject()->AddComponent<VideoBtn>();
      return parent;
    });
  };
  build();
  tw.Frame();
  Tap(b);
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowAD_JL"});
  EXPECT_TRUE(b->gameObject()->activeSelf());
  Answer("ADSS", "RVCallBack", "");
  EXPECT_EQ(Preferences::GetInt("Skin7"), 1);
  EXPECT_FALSE(b->gameObject()->activeSelf());

  // The next time the screen is built the button is gone at once.
  Destroy(parent);
  tw.Frame();
  // Preferences survive inside one test, so the new button finds the stored 1 and hides without
  // another video. The lambda also points b and parent at the new objects, since the old ones are
  // destroyed.
  build();
  tw.Frame();
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(HostTest, AGrantArrivingAfterItsButtonIsGoneStillUnlocks) {
  Button* b = nullptr;
  SceneObject* parent = nullptr;
  Built([&] {
    parent = Make("Skin8", UiRoot());
    b = AddButton(parent, "Video");
    b->gameObject()->AddComponent<VideoBtn>();
    return parent;
  });
  tw.Frame();
  Tap(b);
  // The pending grant lives in ADSS and outlasts the button, so it must carry the key it stores
  // under and cope with the button being gone.
  Destroy(parent);
  tw.Frame();
  // The host answers late, once the screen has gone.
  EXPECT_NO_FATAL_FAILURE(Answer("ADSS", "RVCallBack", ""));
  EXPECT_EQ(Preferences::GetInt("Skin8"), 1);
}

TEST_F(HostTest, SceneAdButtons) {
  tw.world.RegisterScene("Home", [](World&) {});
  ShowAD* ad = nullptr;
  Built([&] {
    SceneObject* o = Make("Ads");
    ad = o->AddComponent<ShowAD>();
    ad->isEnableShow = true;
    return o;
  });
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowAD_YS"}) << "shown: a custom ad";
  host.Clear();
  // An older grant is left in the slot on purpose. Show_JL asks for a video with no reward of its
  // own, so the answer further down must not pay out what was pending before.
  ADSS::Ins()->rewardCallback = [] { FAIL() << "an older grant must not run"; };
  ad->ShowYS();
  ad->ShowCustomAd();
  ad->Show_JL();
  ad->StartGame();
  ad->CleanPackageData();
  // Neither this call nor the next one reaches the host: seven calls are made here and five names
  // are expected.
  ad->AddToDesk();
  ad->ShowAD_DuiHua();
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"ShowAD_YS", "ShowAD_YS", "ShowAD_JL", "StartGame", "CleanPackageData"}));
  Answer("ADSS", "RVCallBack", "");
  ad->首页();
  tw.Frame();
  EXPECT_EQ(tw.world.ActiveSceneName(), "Home");
}

}  // namespace
