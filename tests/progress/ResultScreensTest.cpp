// The victory, reward and game-over popups at the end of a real battle.
#include "audio/MusicManager.h"
#include "progress/ResultFixture.h"
#include "shell/ButtonLevel.h"
#include "shell/MainCode_LevelSelection.h"
#include "shell/TheTutorialManager.h"
#include "core/UiKit.h"

namespace {

// Plays one normal win twice, with and without an ads manager, and follows the popup through its
// count. A normal win is worth two stars, so the third star has to stay hidden right to the end.
TEST(ResultScreens, WinningCountsTheStarsInRealTimeThenOffersTheGems) {
  for (bool ads : {true, false}) {
    SCOPED_TRACE(ads ? "with an ads manager" : "without an ads manager");
    ResultGame g;
    g.UseAdsManager(ads);
    // Four levels won before: level index 4 is the next one.
    g.Record().LIST_STAR = {1, 1, 1, 1};
    // Levels are given here counting from 1, while the record counts from 0. Level 5 fills slot 4,
    // so a list of four stars grows by one entry.
    g.StartLevel(5, DIFFICUFT::normal);
    g.platform.audio().Clear();
    g.WinNow();
    Victory* v = g.VictoryPopup();
    // The graphic's colour shows whether the count is over: gray while it runs, white from the
    // moment the reward popup is up.
    Image* cont = v->buContinue->targetGraphic;
    auto star = [&](int i) { return v->LIST_STAR[static_cast<size_t>(i)]->gameObject()->activeSelf(); };

    EXPECT_EQ(v->txtLevel->text, "关卡 5");
    EXPECT_EQ(g.Record().LIST_STAR, (std::vector<int>{1, 1, 1, 1, 2}));
    EXPECT_EQ(g.Played("ui_victory"), 1);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the battle under the popup is frozen; the count is not";
    const float ray = v->m_tranOfRay->localRotation;
    // Ten frames at 0.2 degrees turn the rays back by 2 degrees. This short run must stay well
    // before 1.45 s, because RunUntil can only move time forward.
    g.Frames(10);
    EXPECT_NEAR(v->m_tranOfRay->localRotation, ray - 2.0f, 1e-3f) << "0.2 degrees a frame";

    // Each change is caught between two rows: the first star between 1.45 and 1.55 s, the second
    // between 1.95 and 2.05 s, the reward between 3.15 and 3.3 s. The row at 4.5 s shows that
    // nothing more happens afterwards. Keep the times rising.
    const struct {
      float t;
      bool first, second, reward;
    } timeline[] = {{1.45f, false, false, false}, {1.55f, true, false, false}, {1.95f, true, false, false},
                    {2.05f, true, true, false},   {3.15f, true, true, false},  {3.3f, true, true, true},
                    {4.5f, true, true, true}};
    for (const auto& step : timeline) {
      g.RunUntil(step.t);
      SCOPED_TRACE(step.t);
      EXPECT_EQ(star(0), step.first);
      EXPECT_EQ(star(1), step.second);
      EXPECT_FALSE(star(2));
      EXPECT_EQ(g.Shows(POP_UP::reward), step.reward);
      EXPECT_EQ(cont->color, step.reward ? Color::White() : Color::Gray());
    }
    // The clips were cleared just before the win, so these counts cover the star count alone: two
    // stars shown, two gun clips heard once each, the third silent.
    EXPECT_EQ(g.Played("sfx_gun_ak"), 1);
    EXPECT_EQ(g.Played("sfx_gun_ar15"), 1);
    EXPECT_EQ(g.Played("sfx_gun_shotgun"), 0);

    VictoryReward* r = g.RewardPopup();
    // This compares pointers: the popup must hold the catalog's own entry, not an equal one.
    EXPECT_EQ(r->REWARD, g.RewardOf(REWARD::victory_gem_normal));
    EXPECT_EQ(g.results.rewards, std::vector<REWARD>{REWARD::victory_gem_normal});
    // The line is untouched: the whole of a normal victory.
    EXPECT_EQ(r->txtContent->text, "获得 +" + std::to_string(r->REWARD->iValue) + " 宝石! ");
    // The offer to double the gems needs an ads manager to show the video, so the button follows
    // the loop's flag.
    EXPECT_EQ(g.Visible(r->buX2Gem), ads);
    EXPECT_TRUE(g.Visible(r->imaIcon));
    EXPECT_FALSE(r->bX2Gem);
  }
}

// A win gives 1 star on easy, 2 on normal and 3 on nightmare. The popup shows what this win
// earned, while the record keeps the better of old and new, so the table holds the two results
// separately. In the lower win, level 1 has 3 stars and is won on easy: one star is shown and the
// list stays {3, 2}. The debug case shows its two stars but adds no entry for level 5.
TEST(ResultScreens, StarsAreRecordedInReleaseOnlyAndNeverLowered) {
  struct Case {
    const char* name;
    const char* mode;
    std::vector<int> before;
    int level;
    DIFFICUFT d;
    std::vector<int> after;
    int starsShown;
  } cases[] = {
      {"first win", "release", {}, 1, DIFFICUFT::easy, {1}, 1},
      {"better win", "release", {1, 2}, 2, DIFFICUFT::nightmare, {1, 3}, 3},
      {"lower win", "release", {3, 2}, 1, DIFFICUFT::easy, {3, 2}, 1},
      {"debug", "debug", {1, 1, 1, 1}, 5, DIFFICUFT::normal, {1, 1, 1, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultGame g(c.mode);
    // The earlier stars go in before the level starts, so the win finds them already recorded.
    g.Record().LIST_STAR = c.before;
    g.StartLevel(c.level, c.d);
    g.WinNow();
    // Stars appear one by one, so counting the active ones makes sense only after the longest
    // count has run out.
    g.WaitForReward();
    int shown = 0;
    for (Image* s : g.VictoryPopup()->LIST_STAR) shown += s->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.starsShown);
    EXPECT_EQ(g.Record().LIST_STAR, c.after);
    // Leaving the popup saves what it recorded.
    g.Ui()->HideAll();
    EXPECT_EQ(g.SavedRecord().LIST_STAR, c.after);
  }
}

// Continue is pressed twice, during the count and after it. Both presses reach the host, but just
// the second one leaves the battle.
TEST(ResultScreens, ContinueActsOnlyOnceTheCountIsOver) {
  ResultGame g;
  g.StartLevel(1);
  g.WinNow();
  Victory* v = g.VictoryPopup();
  g.RunUntil(0.5f);
  // Opening the popup may have called the host already; clearing the list leaves only what the
  // click itself causes.
  g.host.calls.clear();
  g.Click(v->buContinue);
  // This is 1.5 s after the click, longer than the 0.8 s a scene change is given below, so a load
  // wrongly begun would have shown by now. It is also still before the reward popup.
  g.RunUntil(2.0f);
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});
  EXPECT_FALSE(g.Ui()->bLoadingScene);
  EXPECT_EQ(g.world.ActiveSceneName(), "Gameplay");
  EXPECT_TRUE(g.Shows(POP_UP::victory));

  // Once the gems are collected, continue leads to the map with the music back on.
  g.WaitForReward();
  // The reward popup lies over the victory popup and has to be closed before continue is pressed
  // again.
  g.Click(g.RewardPopup()->buReceive);
  EXPECT_FALSE(g.Shows(POP_UP::reward));
  g.host.calls.clear();
  g.platform.audio().Clear();
  g.Click(v->buContinue);
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});
  EXPECT_EQ(g.Played("ui_click_next"), 1);
  g.Seconds(0.8);
  EXPECT_EQ(g.world.ActiveSceneName(), "LevelSelection");
  EXPECT_FALSE(g.Shows(POP_UP::victory));
  EXPECT_TRUE(MusicManager::Instance->m_audioSource->isPlaying());
}

// Follows the payment from the text on the popup to the gems in memory and in the save file, once
// for the plain half and once for the doubled half.
TEST(ResultScreens, ReceivePaysTheVictoryGemsOnceOrAfterTheVideoTwice) {
  // Half the line is left: a normal victory pays half its gems, or all of them after
  // the video.
  for (bool watch : {false, true}) {
    SCOPED_TRACE(watch ? "doubled" : "once");
    ResultGame g;
    // Integer division rounds down, and doubling starts from the rounded half. A value of 25 would
    // give 12, then 24 and not 25, so the expected sum is built the same way.
    const int half = g.RewardOf(REWARD::victory_gem_normal)->iValue / 2;
    const int gems = watch ? 2 * half : half;
    auto text = [](int n) { return "获得 +" + std::to_string(n) + " 宝石! "; };
    g.UseAdsManager(true);
    g.StartLevel(1, DIFFICUFT::normal);
    DefenseSystems& line = Soldier::Instance->DEFENSE_MANAGER;
    // Taking away half of the total leaves a defense factor of 0.5. It has to happen after the
    // level has started and before the win, when the reward is worked out.
    line.Reduce(line.fTotalDefense / 2);
    ASSERT_FLOAT_EQ(line.GetFactorDefense(), 0.5f);
    g.WinNow();
    g.WaitForReward();
    VictoryReward* r = g.RewardPopup();
    EXPECT_EQ(r->txtContent->text, text(half));
    const int before = g.Record().iGem;

    if (watch) {
      g.host.calls.clear();
      g.Click(r->buX2Gem);
      EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_JL"});
      EXPECT_EQ(r->txtContent->text, text(half)) << "nothing until the host reports the video";
      // The test plays the host's part here: this message reports that the video was watched. The
      // click alone only asked for it.
      g.world.SendMessage("ADSS", "RVCallBack", "");
      // The button goes away once used, so the same reward cannot be doubled again.
      EXPECT_FALSE(g.Visible(r->buX2Gem));
      EXPECT_TRUE(r->bX2Gem);
    }
    EXPECT_EQ(r->txtContent->text, text(gems));

    // A tap the tutorial does not allow is ignored.
    SetTutorialInputTest([] { return false; });
    // With this gate answering no, the click must neither close the popup nor pay. The gate is
    // global and is taken out again before the click that counts.
    g.Click(r->buReceive);
    EXPECT_TRUE(g.Shows(POP_UP::reward));
    EXPECT_EQ(g.Record().iGem, before);
    SetTutorialInputTest(nullptr);

    g.platform.audio().Clear();
    // Updates from earlier steps are dropped, so the count of 1 belongs to the closing of the
    // popup.
    g.results.boardUpdates = 0;
    g.Click(r->buReceive);
    EXPECT_FALSE(g.Shows(POP_UP::reward));
    EXPECT_TRUE(g.Shows(POP_UP::victory));
    EXPECT_EQ(g.Record().iGem - before, gems);
    // The payment is on disk as soon as the popup closes, without waiting for the run to end.
    EXPECT_EQ(g.SavedRecord().iGem, g.Record().iGem);
    EXPECT_EQ(g.Played("ui_purchase"), 1);
    EXPECT_EQ(g.Played("ui_click_next"), 1);
    EXPECT_EQ(g.results.boardUpdates, 1) << "the gem counter hears of it when the popup closes";
  }
}

// The popup object is reused from one reward to the next. A victory reward is shown first and then
// replaced, which proves that the doubling button is hidden again and not merely absent from the
// start.
TEST(ResultScreens, UnlockNoticesOfferNoDoubling) {
  ResultGame g;
  g.UseAdsManager(true);
  g.StartLevel(1);
  // A victory reward on show first, so the doubling button is up.
  g.Ui()->ShowPopup(POP_UP::reward);
  VictoryReward::SetReward(g.RewardOf(REWARD::victory_gem_easy));
  VictoryReward* r = g.RewardPopup();
  ASSERT_TRUE(g.Visible(r->buX2Gem));

  GunData* shotgun = TheWeaponManager::Instance->GetWeapon(TheEnumManager::WEAPON::shotgun);
  ASSERT_FALSE(shotgun->bUNLOCKED());
  // The call with an argument sets the flag, the one without reads it. Setting it is enough to put
  // the unlock notice on the open popup; the test makes no SetReward call for it.
  shotgun->bUNLOCKED(true);
  ASSERT_TRUE(g.Shows(POP_UP::reward));
  RewardData* unlock = g.RewardOf(REWARD::unlock_gun_shotgun);
  EXPECT_EQ(r->REWARD, unlock);
  EXPECT_EQ(r->txtContent->text, unlock->strContent);
  EXPECT_EQ(r->imaIcon->sprite, unlock->sprIcon);
  EXPECT_FALSE(g.Visible(r->buX2Gem));
  EXPECT_EQ(g.results.rewards, (std::vector<REWARD>{REWARD::victory_gem_easy, REWARD::unlock_gun_shotgun}));

  // Collecting a notice pays nothing but saves the unlock.
  const int gems = g.Record().iGem;
  g.Click(r->buReceive);
  EXPECT_FALSE(g.Shows(POP_UP::reward));
  EXPECT_EQ(g.Record().iGem, gems);
  EXPECT_TRUE(g.SavedRecord().GetWeapon(TheEnumManager::WEAPON::shotgun)->bUnlocked);
}

// A null reward must change nothing: not the text or icon on show, not the reward held for
// payment, and with no announcement or sound.
TEST(ResultScreens, SetRewardOfNothingLeavesThePopupAsItWas) {
  ResultGame g;
  g.StartLevel(1);
  g.Ui()->ShowPopup(POP_UP::reward);
  RewardData* gift = g.RewardOf(REWARD::ads_gift_pack_1);
  VictoryReward::SetReward(gift);
  VictoryReward* r = g.RewardPopup();
  // Showing the gift may itself have played a clip and announced a reward, so both records are
  // emptied before the null call.
  g.platform.audio().Clear();
  g.results.rewards.clear();

  VictoryReward::SetReward(nullptr);
  EXPECT_EQ(r->REWARD, gift);
  EXPECT_EQ(r->txtContent->text, gift->strContent);
  EXPECT_EQ(r->imaIcon->sprite, gift->sprIcon);
  EXPECT_TRUE(g.results.rewards.empty());
  EXPECT_EQ(g.Played("ui_wood_board"), 0);
  // The gift on show is still the one paid.
  const int grenades = g.Support(SUPPORT::grenade);
  g.Click(r->buReceive);
  EXPECT_EQ(g.Support(SUPPORT::grenade), grenades + 1);
}

// Loses the same level once per button and checks where each one leads. The shop opens over the
// battle scene, the map is another scene, and replay stays in the same scene but with a new
// battle.
TEST(ResultScreens, GameOverLeadsToTheShopTheMapOrAnotherTry) {
  struct Case {
    const char* button;
    const char* scene;
    bool shop;
    bool freshBattle;
  } cases[] = {
      {"buShop", "Gameplay", true, false},
      {"buLevelSelection", "LevelSelection", false, false},
      {"buReplay", "Gameplay", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ResultGame g;
    g.Record().LIST_STAR = {2};
    g.StartLevel(2, DIFFICUFT::nightmare);
    // The id tells a new battle from the old one. A kept pointer could not, since the old object
    // is gone after a replay and its address may be used again.
    const uint64_t battle = g.Battle()->gameObject()->Id();
    const int gems = g.Record().iGem;
    g.Battle()->SetGameStartus(GAME_STATUS::gameover);
    // The popup comes about one second after the loss: not yet at 0.9 s, there at 1.1 s. Clearing
    // the audio in between ties the game-over clip to the popup.
    g.Seconds(0.9);
    EXPECT_FALSE(g.Shows(POP_UP::gameover));
    g.platform.audio().Clear();
    g.Seconds(0.2);
    ASSERT_TRUE(g.Shows(POP_UP::gameover));
    EXPECT_EQ(g.Played("ui_game_over"), 1);
    EXPECT_FALSE(MusicManager::Instance->m_audioSource->isPlaying());

    Transform* b = g.Ui()->PopupObject(POP_UP::gameover)->transform.Find(std::string("Panel/") + c.button);
    ASSERT_NE(b, nullptr);
    g.TapObject(b->gameObject());
    EXPECT_EQ(g.Played("ui_click_next"), 1);
    g.Seconds(0.8);
    EXPECT_EQ(g.world.ActiveSceneName(), c.scene);
    EXPECT_EQ(g.Shows(POP_UP::shop), c.shop);
    EXPECT_TRUE(MusicManager::Instance->m_audioSource->isPlaying());
    if (c.freshBattle) {
      // The same level and difficulty again, from the start.
      ASSERT_NE(g.Battle(), nullptr);
      EXPECT_NE(g.Battle()->gameObject()->Id(), battle);
      EXPECT_EQ(g.Record().iCurrentLevel, 1);
      EXPECT_EQ(g.Record().CURRENT_DIFFICUFT, DIFFICUFT::nightmare);
    }
    // A lost level records and pays nothing.
    EXPECT_EQ(g.Record().LIST_STAR, std::vector<int>{2});
    EXPECT_EQ(g.Record().iGem, gems);
  }
}

// A real win, through the level map, on to the armory for the next level.
class ResultBattleTest : public BattleTest {
 protected:
  // The kit borrows the base fixture's game, which is built before this member and destroyed after
  // it.
  ResultKit kit{game};

  // On the map: the level button of that slot (the first board).
  SceneObject* LevelButton(int slot) { return game.world.Find("ButtonLevel_" + std::to_string(slot)); }
  // Takes the difficulty the popup has already selected, so callers can check afterwards which one
  // that was. The slot counts from 1, the record's level from 0.
  void ChooseAndStart(int slot) {
    ASSERT_NE(LevelButton(slot), nullptr);
    game.TapObject(LevelButton(slot));
    ASSERT_TRUE(MainCode_LevelSelection::Instance->POPUP_DIFFICUFT->activeSelf());
    kit.Click(MainCode_LevelSelection::Instance->m_DifficuftPopup.buStart);
    game.Seconds(0.8);
    EXPECT_EQ(game.world.ActiveSceneName(), "Weapon");
  }
};

// Plays a whole level by killing zombies as they come, so the victory comes from the last wave
// itself and not from a status set by the test.
TEST_F(ResultBattleTest, AWonBattleLeadsThroughTheMapToTheArmoryForTheNextLevel) {
  Start(1);
  // The first-run walk-through would hold the taps this test makes.
  if (TheTutorialManager::Instance) game.world.Destroy(TheTutorialManager::Instance->gameObject());
  HitStartTarget();
  // The limit of 18000 frames ends the loop if the battle never does; the status check after it
  // then fails instead of the test hanging.
  for (int i = 0; i < 60 * 300 && Game()->eGameStatus == GAME_STATUS::playing; ++i) {
    game.Frame();
    KillAll();
  }
  ASSERT_EQ(Game()->eGameStatus, GAME_STATUS::victory);
  // Each zombie of the level has to be counted as dead exactly once, even though all are killed as
  // soon as they appear.
  EXPECT_EQ(probe->deaths, Level()->iTotalZombie);
  kit.WaitForVictoryPopup();
  kit.WaitForReward();
  EXPECT_EQ(kit.Record().LIST_STAR, std::vector<int>{1});
  const int gems = kit.Record().iGem;
  kit.Click(kit.RewardPopup()->buReceive);
  EXPECT_GE(kit.Record().iGem - gems, 10);
  kit.Click(kit.VictoryPopup()->buContinue);
  game.Seconds(0.8);
  ASSERT_EQ(game.world.ActiveSceneName(), "LevelSelection");
  // The first visit of the day opens the check-in; closed, the map is free.
  game.Seconds(0.5);
  ASSERT_TRUE(kit.Shows(POP_UP::check_in));
  game.TapObject(kit.Ui()->PopupObject(POP_UP::check_in)->transform.Find("Panel/buClose")->gameObject());
  ASSERT_FALSE(kit.Shows(POP_UP::check_in));

  // Level 2 is next: playable, on easy.
  ButtonLevel* second = LevelButton(2)->GetComponent<ButtonLevel>();
  EXPECT_TRUE(second->Unlock);
  // Being unlocked and having stars are separate: a level open for play but not yet won reads -1.
  EXPECT_EQ(second->iStar, -1);
  ChooseAndStart(2);
  EXPECT_EQ(kit.Record().iCurrentLevel, 1);
  EXPECT_EQ(kit.Record().CURRENT_DIFFICUFT, DIFFICUFT::easy);

  // And from the map again, level 1 once more: won on easy, so normal comes first.
  kit.Ui()->LoadScene(SCENE::LevelSelection);
  game.Seconds(0.8);
  ChooseAndStart(1);
  EXPECT_EQ(kit.Record().iCurrentLevel, 0);
  EXPECT_EQ(kit.Record().CURRENT_DIFFICUFT, DIFFICUFT::normal);
}

}  // namespace
