// The language is the player's choice, never the system's: an English locale and
// LANGUAGE=en leave the game in Chinese until English is asked for.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "engine/Language.h"

using engine::Language;
using engine::Tr;

TEST(Language, StaysChineseWhateverTheLocaleUntilEnglishIsChosen) {
  setenv("LANGUAGE", "en", 1);
  setenv("LC_ALL", "en_US.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  std::setlocale(LC_ALL, "");  // as a library linked in might
  ASSERT_EQ(Language::Current(), "zh");
  EXPECT_STREQ(Language::Translate("开始游戏"), "开始游戏");
  EXPECT_EQ(Tr("关卡 {}", {"3"}), "关卡 3");

  ASSERT_TRUE(Language::Use("en"));
  EXPECT_STREQ(Language::Translate("开始游戏"), "Play");
  EXPECT_EQ(Tr("关卡 {}", {"3"}), "Level 3");
  EXPECT_EQ(Tr("今日剩余视频 {}/{}", {"7", "10"}), "Videos left today: 7/10");
  // A text the catalog lacks stays as written.
  EXPECT_STREQ(Language::Translate("没有这句"), "没有这句");

  EXPECT_FALSE(Language::Use("fr"));
  EXPECT_EQ(Language::Current(), "en");
  ASSERT_TRUE(Language::Use("zh"));
  EXPECT_STREQ(Language::Translate("开始游戏"), "开始游戏");
  EXPECT_EQ(Language::Generation(), 0);

  unsetenv("LC_ALL");
  unsetenv("LANG");
  std::setlocale(LC_ALL, "C");
}
