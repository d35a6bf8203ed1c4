// The settings, note, rating and about popups, driven by taps on a whole game.
#include <gtest/gtest.h>

#include "MenuGame.h"
#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "shell/Note.h"
#include "shell/Rate.h"
#include "shell/Setting.h"
#include "engine/AppPaths.h"
#include "engine/Language.h"
#include "engine/Window.h"

using namespace menutest;

TEST(SettingPopup, TogglesShowTheirStateAtOnceAndWhenReopened) {
  // Each row names the button, the preference key it writes, and its label in either state.
  struct Case {
    const char* button;
    const char* pref;
    const char* on;
    const char* off;
  };
  const Case cases[] = {{"buMusic", "Music", "音乐 开", "音乐 关"}, {"buSound", "Sound", "音效 开", "音效 关"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new game per switch, so each one starts from the default, which is on.
    MenuGame g;
    // Asks the manager itself, so the test compares four things that must agree: the real mute
    // state, the stored preference, the label and the button's color.
    auto muted = [&] {
      return std::string(c.pref) == "Music" ? MusicManager::Instance->Mute() : TheSoundManager::Instance->Mute();
    };
    Image* face = g.InPopup<Image>(POP_UP::setting, c.button);
    g.Show(POP_UP::setting);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(g.Label(POP_UP::setting, c.button), c.on);
    EXPECT_EQ(face->color, Color::White());

    // The click counts below run on from here without another clear: one ui_click_next for the
    // switch, one ui_click_back for closing.
    g.platform.audio().Clear();
    ASSERT_TRUE(g.TapIn(POP_UP::setting, c.button));
    EXPECT_TRUE(muted());
    // The switch is stored as the word "on" or "off", not as a number.
    EXPECT_EQ(Preferences::GetString(c.pref), "off");
    EXPECT_EQ(g.Label(POP_UP::setting, c.button), c.off);
    EXPECT_EQ(face->color, Color::Gray());
    EXPECT_EQ(g.Played("ui_click_next"), 1);

    ASSERT_TRUE(g.TapIn(POP_UP::setting, "buClose"));
    EXPECT_FALSE(g.ui->isShowing(POP_UP::setting));
    EXPECT_EQ(g.Played("ui_click_back"), 1);
    g.Show(POP_UP::setting);
    // Reopening must show the stored state again and not fall back to the default label.
    EXPECT_EQ(g.Label(POP_UP::setting, c.button), c.off);
    EXPECT_EQ(face->color, Color::Gray());

    ASSERT_TRUE(g.TapIn(POP_UP::setting, c.button));
    EXPECT_FALSE(muted());
    EXPECT_EQ(Preferences::GetString(c.pref), "on");
    EXPECT_EQ(g.Label(POP_UP::setting, c.button), c.on);
  }
}

TEST(SettingPopup, OpensOnTheStoredSettings) {
  MenuGame g;
  // Changed behind the popup's back while it is closed, so the labels are right only if the popup
  // reads the state when it opens.
  MusicManager::Instance->Mute(true);
  TheSoundManager::Instance->Mute(true);
  g.Show(POP_UP::setting);
  EXPECT_EQ(g.Label(POP_UP::setting, "buMusic"), "音乐 关");
  EXPECT_EQ(g.Label(POP_UP::setting, "buSound"), "音效 关");
}

namespace {
// Drags a slider's knob from where it is to a share of the bar.
void DragSlider(MenuGame& g, Slider* s, float share) {
  // Measures the bar once, before the drag starts, and uses the fill's left and right edges as 0
  // and 100 percent. The fill's rectangle must therefore span the whole bar whatever the slider's
  // value.
  ClipRect r;
  UiSystem::VirtualRect(s->fill->transform(), r);
  const float y = (r.y0 + r.y1) / 2;
  // The press has to land on the knob itself. Each pointer event then gets its own frame, so the
  // slider sees a press, two moves and a release in that order.
  g.Press(testkit::TestWorld::CenterOf(s->handle));
  g.Frame();
  // Stops halfway first, so the drag has an intermediate step: for a share of 0.4 the pointer goes
  // to 20 percent of the bar, then to 40.
  g.Move({r.x0 + share * (r.x1 - r.x0) * 0.5f, y});
  g.Frame();
  g.Move({r.x0 + share * (r.x1 - r.x0), y});
  g.Frame();
  // Released where the last move ended, so letting go does not change the value.
  g.Release({r.x0 + share * (r.x1 - r.x0), y});
  g.Frame();
}
}  // namespace

TEST(SettingPopup, EverySettingTakesEffectAtOnceAndOutlastsARestart) {
  MenuGame g;
  // Connects the window to the test platform, so that the fullscreen switch below can be seen in
  // g.platform.IsFullscreen().
  Window::Attach(&g.platform);
  g.Show(POP_UP::setting);
  Setting* s = g.ui->PopupObject(POP_UP::setting)->GetComponent<Setting>();
  ASSERT_NE(s, nullptr);
  // What a player who never opened the settings has.
  EXPECT_EQ(g.Label(POP_UP::setting, "buFullscreen"), "全屏 关");
  EXPECT_EQ(g.Label(POP_UP::setting, "buShake"), "震屏 开");
  EXPECT_EQ(g.Label(POP_UP::setting, "buFocusPause"), "后台暂停 开");
  EXPECT_EQ(s->txtMusicVolume->text, "100%");
  EXPECT_EQ(Settings::Language(), "zh");
  // The platform keeps its volumes by audio source id, so the ids are needed to look up what each
  // slider changed.
  const uint64_t music = MusicManager::Instance->m_audioSource->Id();
  const uint64_t sound = TheSoundManager::Instance->m_audioSource->Id();

  DragSlider(g, s->sldMusic, 0.4f);
  DragSlider(g, s->sldSound, 0.25f);
  // The setting is kept in whole percent while the audio source gets a fraction: a drag to 0.4 is
  // stored as 40 and heard at 0.4.
  EXPECT_EQ(Settings::MusicVolume(), 40);
  EXPECT_EQ(Settings::SoundVolume(), 25);
  EXPECT_EQ(s->txtMusicVolume->text, "40%");
  EXPECT_EQ(s->txtSoundVolume->text, "25%");
  EXPECT_NEAR(g.platform.audio().volumes[music], 0.4f, 1e-5);
  EXPECT_NEAR(g.platform.audio().volumes[sound], 0.25f, 1e-5);
  // The volume scales what is heard; the on / off switches stay as they were.
  g.platform.audio().Clear();
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  ASSERT_FALSE(g.platform.audio().played.empty());
  // A sound started after the change must use the new volume too, not just the source's own
  // setting.
  EXPECT_NEAR(g.platform.audio().played.back().volume, 0.25f, 1e-5);
  // Moving the slider leaves the music switch's key unwritten, so volume and mute stay
  // independent.
  EXPECT_FALSE(Preferences::HasKey("Music"));

  for (const char* button : {"buFullscreen", "buShake", "buFocusPause", "buEnglish"})
    ASSERT_TRUE(g.TapIn(POP_UP::setting, button)) << button;
  EXPECT_TRUE(g.platform.IsFullscreen());
  // Still Chinese although English was chosen last: Label gives the game's own text, and
  // translation happens when it is drawn.
  EXPECT_EQ(g.Label(POP_UP::setting, "buFullscreen"), "全屏 开");
  EXPECT_EQ(g.Label(POP_UP::setting, "buShake"), "震屏 关");
  EXPECT_EQ(g.Label(POP_UP::setting, "buFocusPause"), "后台暂停 关");
  // Undoes the Attach above while the platform still exists.
  Window::Detach(&g.platform);

  // A restart reads them back from the file.
  const std::string path = Preferences::Path();
  // The test makes no Save call before this, so every change must already have reached the file
  // when the control was used.
  Preferences::ResetInMemory();
  Preferences::Open(path);
  EXPECT_EQ(Settings::MusicVolume(), 40);
  EXPECT_EQ(Settings::SoundVolume(), 25);
  EXPECT_TRUE(Settings::Fullscreen());
  EXPECT_FALSE(Settings::ScreenShake());
  EXPECT_FALSE(Settings::PauseWhenUnfocused());
  EXPECT_EQ(Settings::Language(), "en");
}

TEST(SettingPopup, ThePauseOpensTheSettingsAndStaysUnderThem) {
  MenuGame g;
  g.ui->LoadScene(SCENE::Gameplay);
  // Lets the battle run before it is paused.
  g.Seconds(3);
  g.Show(POP_UP::pause);
  ASSERT_TRUE(g.TapIn(POP_UP::pause, "buSetting"));
  EXPECT_TRUE(g.ui->isShowing(POP_UP::setting));
  ASSERT_TRUE(g.TapIn(POP_UP::setting, "buClose"));
  EXPECT_TRUE(g.ui->isShowing(POP_UP::pause));
  // Closing the settings must not resume the battle: the pause is still showing, so time has to
  // stay stopped.
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST(NotePopup, ShowsTheMessageOfEachNote) {
  const std::pair<const char*, const char*> notes[] = {
      {"no_gem", "你的宝石不够。\n你想要更多吗？"},
      {"reset_game", "您将丢失所有数据！\n 是否继续？"},
      {"no_enought_star", "您没有足够的星星来解锁它！"},
      {"no_enought_star_to_upgrade", "您的星星不足，无法升级！"},
  };
  MenuGame g;
  Text* content = g.InPopup<Text>(POP_UP::note, "txtContent");
  ASSERT_NE(content, nullptr);
  for (const auto& [id, text] : notes) {
    SCOPED_TRACE(id);
    g.ui->ShowPopup(POP_UP::note);
    // Hidden on purpose: SetNote has to bring the Back button back for each note, whatever state
    // the last one left it in.
    g.InPopup(POP_UP::note, "buBack")->SetActive(false);
    Note::SetNote(id);
    // NOTE_CONTENT holds the note's id, not the sentence on the screen.
    EXPECT_EQ(Note::NOTE_CONTENT, id);
    EXPECT_EQ(content->text, text);
    EXPECT_TRUE(g.InPopup(POP_UP::note, "buBack")->activeSelf());
  }
  // An unknown note keeps the last message.
  Note::SetNote("no_such_note");
  // The id changes even for an unknown note, while the text does not, so the two may differ from
  // here on.
  EXPECT_EQ(Note::NOTE_CONTENT, "no_such_note");
  EXPECT_EQ(content->text, "您的星星不足，无法升级！");
}

TEST(NotePopup, DoneRunsTheNotesActionAndBackChangesNothing) {
  // A row is one note and one of its buttons, with the sound expected and whether the shop opens
  // or the progress is wiped. A star note's Done button merely closes it.
  struct Case {
    const char* note;
    const char* button;
    const char* sound;
    bool shopShown;
    bool reset;
  };
  const Case cases[] = {
      {"no_gem", "buDone", "ui_click_next", true, false},
      {"reset_game", "buDone", "ui_click_next", false, true},
      {"no_enought_star", "buDone", "ui_click_next", false, false},
      {"no_gem", "buBack", "ui_click_back", false, false},
      {"reset_game", "buBack", "ui_click_back", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.note) + " " + c.button);
    MenuGame g;
    // A gem count and stars that a fresh record does not have, saved at once, so that both the
    // memory and the file can show whether a reset took place.
    g.Record().iGem = 1234;
    g.Record().SetStar(0, 3);
    ASSERT_TRUE(TheDataManager::Instance->SaveDataPlayer());
    g.Show(POP_UP::note);
    Note::SetNote(c.note);
    g.platform.audio().Clear();

    ASSERT_TRUE(g.TapIn(POP_UP::note, c.button));
    EXPECT_FALSE(g.ui->isShowing(POP_UP::note));
    EXPECT_EQ(g.ui->isShowing(POP_UP::shop), c.shopShown);
    EXPECT_EQ(g.Played(c.sound), 1);
    // Gives the note's action time to finish before the record is read, and in the declined cases
    // time for an unwanted reset to show.
    g.Seconds(0.7);
    // A reset record starts with 200 gems and no stars.
    EXPECT_EQ(g.Record().iGem, c.reset ? 200 : 1234);
    EXPECT_EQ(g.Record().GetTotalStar(), c.reset ? 0 : 3);
    // The save on disk says the same.
    auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    // The file must exist in every case: a reset writes a new save instead of just deleting the
    // old one.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->iGem, c.reset ? 200 : 1234);
    // Also after a reset the player ends up in the menu.
    EXPECT_EQ(g.world.ActiveSceneName(), "Menu");
  }
}

TEST(RatePopup, AnswersLeadThroughTheQuestions) {
  using TYLE = Rate::TYLE;
  // taps holds the answers given in turn. Where the dialog has closed, text, yes and no are null
  // and must not be compared.
  struct Case {
    std::vector<const char*> taps;
    bool showing;  // after the taps
    TYLE question;
    const char* text;
    const char* yes;
    const char* no;
    int reports;  // problem-report subjects composed
  };
  const Case cases[] = {
      {{}, true, TYLE::EnjoyingThisGame, "Enjoying this game?", "YES", "NO REALLY", 0},
      {{"buYes"}, true, TYLE::HowAboutARating, "How about a rating on store, then?", "OK, SURE", "NO, THANKS", 0},
      {{"buNot"},
       true,
       TYLE::WouldYouMindGivingUsSomeFeedback,
       "Would you mind giving us some feedback?",
       "OK, SURE",
       "NO, THANKS",
       0},
      {{"buYes", "buYes"}, false, TYLE::HowAboutARating, nullptr, nullptr, nullptr, 0},
      {{"buYes", "buNot"}, false, TYLE::HowAboutARating, nullptr, nullptr, nullptr, 0},
      {{"buNot", "buYes"}, false, TYLE::WouldYouMindGivingUsSomeFeedback, nullptr, nullptr, nullptr, 1},
      {{"buNot", "buNot"}, false, TYLE::WouldYouMindGivingUsSomeFeedback, nullptr, nullptr, nullptr, 0},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const char* t : c.taps) trace += std::string(t) + " ";
    SCOPED_TRACE(trace);
    MenuGame g;
    // The problem report is observed through the log, so recording has to start before any answer
    // is given.
    Log::StartRecording();
    g.Show(POP_UP::rate);
    // Several frames: the dialog stays up the first time it is shown.
    g.Frames(10);
    ASSERT_TRUE(g.ui->isShowing(POP_UP::rate));
    g.platform.audio().Clear();
    for (const char* tap : c.taps) ASSERT_TRUE(g.TapIn(POP_UP::rate, tap)) << tap;

    Rate* rate = g.ui->PopupObject(POP_UP::rate)->GetComponent<Rate>();
    EXPECT_EQ(g.ui->isShowing(POP_UP::rate), c.showing);
    // Checked for closed dialogs too: closing leaves the last question asked in eTyle, and the
    // next opening resets it.
    EXPECT_EQ(rate->eTyle, c.question);
    if (c.showing) {
      EXPECT_EQ(rate->txtContent->text, c.text);
      EXPECT_EQ(g.Label(POP_UP::rate, "buYes"), c.yes);
      EXPECT_EQ(g.Label(POP_UP::rate, "buNot"), c.no);
    }
    int yes = 0;
    // Each yes must click with ui_click_next and each no with ui_click_back. For buNot followed by
    // buYes that makes one of each.
    for (const char* t : c.taps) yes += std::string(t) == "buYes";
    EXPECT_EQ(g.Played("ui_click_next"), yes);
    EXPECT_EQ(g.Played("ui_click_back"), static_cast<int>(c.taps.size()) - yes);
    int reports = 0;
    // Counts the log lines that contain the report's subject. Only no followed by yes, the offer
    // to give feedback, composes one.
    for (const std::string& line : Log::Recorded()) reports += line.find("Bug Report") != std::string::npos;
    EXPECT_EQ(reports, c.reports);
    Log::StopRecording();
  }
}

TEST(RatePopup, ReopensAtTheFirstQuestion) {
  MenuGame g;
  g.Show(POP_UP::rate);
  // Moves to the feedback question first, so that reopening has something to reset.
  ASSERT_TRUE(g.TapIn(POP_UP::rate, "buNot"));
  g.ui->HidePopup(POP_UP::rate);
  g.Show(POP_UP::rate);
  Rate* rate = g.ui->PopupObject(POP_UP::rate)->GetComponent<Rate>();
  EXPECT_EQ(rate->eTyle, Rate::TYLE::EnjoyingThisGame);
  EXPECT_EQ(rate->txtContent->text, "Enjoying this game?");
  EXPECT_EQ(g.Label(POP_UP::rate, "buNot"), "NO REALLY");
}

TEST(AboutUsPopup, ShowsTheGameInfoAndAsksBeforeAReset) {
  MenuGame g;
  g.Show(POP_UP::about_us);
  const InfoGame& info = TheDataManager::Instance->GAME_INFO();
  EXPECT_EQ(g.InPopup<Text>(POP_UP::about_us, "txtContent")->text,
            "Add: " + info.strAddress + "\n Email: " + info.strEmailReport);
  // Without this, a missing logo would pass the next check as null equal to null.
  ASSERT_NE(info.sprLogoPNG, nullptr);
  EXPECT_EQ(g.InPopup<Image>(POP_UP::about_us, "imaLogo")->sprite, info.sprLogoPNG);

  g.platform.audio().Clear();
  ASSERT_TRUE(g.TapIn(POP_UP::about_us, "buMoregame"));
  // This button clicks but leaves the popup open, so the reset button can be tapped straight after
  // it.
  EXPECT_TRUE(g.ui->isShowing(POP_UP::about_us));
  ASSERT_TRUE(g.TapIn(POP_UP::about_us, "buResetGame"));
  // Two taps since the sounds were cleared, one on each button.
  EXPECT_EQ(g.Played("ui_click_next"), 2);
  EXPECT_TRUE(g.ui->isShowing(POP_UP::note));
  // The reset button wipes nothing itself; it only raises the note that asks first.
  EXPECT_EQ(Note::NOTE_CONTENT, "reset_game");
  EXPECT_EQ(g.InPopup<Text>(POP_UP::note, "txtContent")->text, "您将丢失所有数据！\n 是否继续？");

  // Declining leaves the about popup where it was; its close button then shuts it.
  g.Frame();
  ASSERT_TRUE(g.TapIn(POP_UP::note, "buBack"));
  EXPECT_TRUE(g.ui->isShowing(POP_UP::about_us));
  ASSERT_TRUE(g.TapIn(POP_UP::about_us, "buClose"));
  EXPECT_FALSE(g.ui->isShowing(POP_UP::about_us));
  // One from declining the note and one from closing the about popup.
  EXPECT_EQ(g.Played("ui_click_back"), 2);
}

TEST(SettingPopup, EnglishIsShownAtOnceAndTheChineseTextsStayAsTheyAre) {
  MenuGame g;
  // Makes the platform keep the texts it draws, which HasText searches below.
  g.platform.recordDraws = true;
  g.Show(POP_UP::setting);
  ASSERT_TRUE(g.TapIn(POP_UP::setting, "buEnglish"));
  // The choice can be seen only in what is drawn, so a frame has to pass after each switch before
  // HasText is asked.
  g.Frame();
  EXPECT_EQ(Language::Current(), "en");
  EXPECT_EQ(Settings::Language(), "en");
  // The game's own texts are unchanged; what is drawn is English.
  EXPECT_EQ(g.Label(POP_UP::setting, "buMusic"), "音乐 开");
  EXPECT_TRUE(g.platform.HasText("Music on"));
  EXPECT_TRUE(g.platform.HasText("Settings"));
  EXPECT_FALSE(g.platform.HasText("音乐 开"));
  ASSERT_TRUE(g.TapIn(POP_UP::setting, "buChinese"));
  g.Frame();
  EXPECT_TRUE(g.platform.HasText("音乐 开"));
  EXPECT_EQ(Settings::Language(), "zh");
}

TEST(SettingPopup, EveryTextOfTheSettingsAndPausePopupsHasAnEnglishTranslation) {
  MenuGame g;
  // Sets the language directly, without the popup; the last line sets it back, because the
  // language is global and other tests expect Chinese.
  ASSERT_TRUE(Language::Use("en"));
  std::vector<Text*> texts;
  // The true includes inactive children, so texts that are hidden at first need a translation as
  // well.
  for (POP_UP p : {POP_UP::setting, POP_UP::pause}) g.ui->PopupObject(p)->GetComponentsInChildren(texts, true);
  g.Show(POP_UP::setting);  // fills in the switches' labels
  for (Text* t : texts) {
    // In UTF-8 every byte of a Chinese character has its top bit set, while ASCII bytes never do.
    // So "100%" is skipped and "音乐 开" is checked.
    const bool chinese = std::any_of(t->text.begin(), t->text.end(), [](char c) { return (c & 0x80) != 0; });
    // Two exceptions: the version line contains a number and is covered by its pattern "版本 {}"
    // below, and the name of the Chinese language stays in its own script.
    if (chinese && t->text.find("版本") == std::string::npos && t->text != "中文") {
      EXPECT_TRUE(Language::HasTranslation(t->text.c_str())) << t->gameObject()->name << ": " << t->text;
    }
  }
  // Texts the loop may not meet: the labels of the switches' other states, and the patterns with
  // {} that are filled in before they are shown.
  for (const char* made : {"音乐 关", "音效 关", "全屏 开", "震屏 关", "后台暂停 关", "波: {}/{}", "版本 {}"})
    EXPECT_TRUE(Language::HasTranslation(made)) << made;
  Language::Use("zh");
}

// Popups are built once, before the player picks a language in the settings: the texts
// they put together from pieces must follow the choice when shown again.
TEST(SettingPopup, TextsPutTogetherFollowALanguageChosenInTheSettings) {
  MenuGame g;
  Text* version = g.InPopup<Text>(POP_UP::setting, "txtVersion");
  Text* pack = g.InPopup<Text>(POP_UP::video_reward, "buWacthAds1/Title");
  Text* items = g.InPopup<Text>(POP_UP::video_reward, "buWacthAds2/Items");
  ASSERT_TRUE(version && pack && items);
  // Kept from before the switch, to show at the end that going back restores exactly the same
  // lines.
  const std::string chineseItems = items->text;
  g.Show(POP_UP::setting);
  ASSERT_TRUE(g.TapIn(POP_UP::setting, "buEnglish"));
  // Shown() gives the text as the player sees it, in the current language, unlike Label or text,
  // which keep the Chinese original.
  EXPECT_EQ(version->Shown(), "Version " + AppPaths::Version());
  ASSERT_TRUE(g.TapIn(POP_UP::setting, "buClose"));
  g.Show(POP_UP::video_reward);
  EXPECT_EQ(pack->Shown(), "Pack 1");
  EXPECT_EQ(items->Shown(), "Gas bomb\nIce bomb");
  // Switches back without the settings popup, so the texts must follow the language itself and not
  // a press of its button.
  Language::Use("zh");
  // Hides everything, so the next Show is a real reopening; that is when the texts are put
  // together again.
  g.ui->HideAll();
  g.Show(POP_UP::video_reward);
  EXPECT_EQ(pack->Shown(), "礼包 1");
  EXPECT_EQ(items->Shown(), chineseItems);
}
