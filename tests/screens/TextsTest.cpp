// Every UI text of every screen fits its box and its picture and reads against what
// is behind it, measured with the real font on the painted screens, in each language;
// in English no text is left in Chinese.
#include <gtest/gtest.h>

#include <set>

#include "ScreenTour.h"
#include "engine/Language.h"
#include "support/TextCheck.h"

namespace {

const bool kPaintArt = (testkit::PaintArtInTests() = true);

// A character of the Chinese blocks (CJK ideographs, CJK punctuation, full-width forms)
// in UTF-8: lead bytes E3..E9, or EF BC..EF BF.
bool HasChinese(const std::string& s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]), n = static_cast<unsigned char>(s[i + 1]);
    if ((b >= 0xE3 && b <= 0xE9) || (b == 0xEF && n >= 0xBC && n <= 0xBF)) return true;
  }
  return false;
}

// The texts drawn under `top` (everything when null) that are still Chinese. The
// language button names Chinese in Chinese in either language.
std::vector<std::string> StillChinese(engine::World& world, const engine::Transform* top) {
  static const std::set<std::string> kOwnName = {"中文"};
  std::set<uint64_t> under;
  std::vector<engine::Text*> texts;
  world.FindObjectsOfType(texts);
  for (const engine::Text* t : texts)
    if (!top || t->transform()->IsChildOf(top)) under.insert(t->gameObject()->Id());
  engine::DrawList list;
  world.CollectDraw(list);
  std::vector<std::string> out;
  for (const engine::DrawCommand& c : list.commands) {
    if (c.kind != engine::DrawCommand::Kind::Text || !c.text || c.color.a <= 0.05f) continue;
    if ((top || c.ui) && !under.count(c.objectId)) continue;
    if (HasChinese(*c.text) && !kOwnName.count(*c.text)) out.push_back(*c.text);
  }
  return out;
}

class Texts : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(engine::Language::Use(GetParam())) << "no catalog for " << GetParam(); }
  void TearDown() override { engine::Language::Use("zh"); }

  void Check(testkit::TextCheck& check, engine::World& world, const std::string& name, const Transform* top) {
    for (const testkit::TextProblem& p : check.Run(world, top)) ADD_FAILURE() << name << ": " << p;
    if (std::string(GetParam()) == "en")
      for (const std::string& text : StillChinese(world, top))
        ADD_FAILURE() << name << ": \"" << text << "\" is shown untranslated";
  }
};

TEST_P(Texts, EveryTextOnEveryScreenFitsAndReads) {
  ASSERT_TRUE(kPaintArt);
  testkit::TextCheck check;
  ASSERT_TRUE(check.ok()) << "no off-screen renderer or no font";
  tour::ScreenTour t;
  int screens = 0;
  t.Each([&](const std::string& name, const Transform* top) {
    ++screens;
    Check(check, t.world, name, top);
  });
  EXPECT_GT(screens, 40) << "the tour lost its way";
}

TEST_P(Texts, EveryTutorialHintFitsAndReads) {
  testkit::TextCheck check;
  ASSERT_TRUE(check.ok());
  tour::TutorialTour t;
  int steps = 0;
  t.Each([&](const std::string& name, const Transform* top) {
    ++steps;
    Check(check, t.world, name, top);
  });
  EXPECT_EQ(steps, 9);
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Texts, testing::Values("zh", "en"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
