// Every UI text of every screen fits its box and its picture and reads against what
// is behind it, measured with the real font on the painted screens.
#include <gtest/gtest.h>

#include "ScreenTour.h"
#include "support/TextCheck.h"

namespace {

const bool kPaintArt = (testkit::PaintArtInTests() = true);

TEST(Texts, EveryTextOnEveryScreenFitsAndReads) {
  ASSERT_TRUE(kPaintArt);
  testkit::TextCheck check;
  ASSERT_TRUE(check.ok()) << "no off-screen renderer or no font";
  tour::ScreenTour t;
  int screens = 0;
  t.Each([&](const std::string& name, const Transform* top) {
    ++screens;
    for (const testkit::TextProblem& p : check.Run(t.world, top)) ADD_FAILURE() << name << ": " << p;
  });
  EXPECT_GT(screens, 40) << "the tour lost its way";
}

TEST(Texts, EveryTutorialHintFitsAndReads) {
  testkit::TextCheck check;
  ASSERT_TRUE(check.ok());
  tour::TutorialTour t;
  int steps = 0;
  t.Each([&](const std::string& name, const Transform* top) {
    ++steps;
    for (const testkit::TextProblem& p : check.Run(t.world, top)) ADD_FAILURE() << name << ": " << p;
  });
  EXPECT_EQ(steps, 9);
}

}  // namespace
