// The shared UI kit: sprite fallback, buttons with labels, bars.
#include <gtest/gtest.h>

#include "core/UiKit.h"
#include "support/TestWorld.h"

// Builds widgets through the UI kit under a fresh canvas and reads back the components it returns.
// An image takes a sprite name plus a colour to fall back on, so both outcomes of the lookup are
// covered. Buttons are checked with simulated taps, including one lying beneath a bar and a
// slider, since what counts there is which object receives the tap.
TEST(UiKit, MissingSpritesFallBackToTintedRectanglesAndBorderedOnesSlice) {
  testkit::TestWorld tw;
  Transform* root = &UiKit::AddCanvas(tw.world, "Canvas", 0)->transform;

  Image* missing = UiKit::AddImage(root, "a", "test/no_such_sprite", {0, 0}, {10, 10}, Color(0.2f, 0.4f, 0.6f));
  EXPECT_EQ(missing->sprite, nullptr);
  EXPECT_EQ(missing->color, Color(0.2f, 0.4f, 0.6f));

  Sprite s;
  // AddImage finds the sprite by name, so it must be in the atlas under this same string before
  // the image below is made.
  s.name = "test/bordered_panel";
  s.w = s.h = 64;
  s.border[0] = s.border[1] = s.border[2] = s.border[3] = 16;
  const Sprite* bordered = SpriteAtlas::AddSprite(s);
  // Black is passed so that the white expected below can't be the fallback tint.
  Image* sliced = UiKit::AddImage(root, "b", "test/bordered_panel", {0, 0}, {300, 200}, Color::Black());
  EXPECT_EQ(sliced->sprite, bordered);
  EXPECT_EQ(sliced->color, Color::White());  // the sprite's own colours, untinted
  EXPECT_EQ(sliced->type, Image::Type::Sliced);
}

TEST(UiKit, ButtonCarriesItsLabelAndClicksOnRelease) {
  testkit::TestWorld tw;
  Transform* root = &UiKit::AddCanvas(tw.world, "Canvas", 0)->transform;
  Button* b = UiKit::AddButton(root, "buOk", "确定", {200, -100}, UiKit::Tone::Red);
  int clicks = 0;
  b->AddListener([&] { ++clicks; });

  Text* label = UiKit::ButtonLabel(b);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "确定");
  EXPECT_TRUE(label->bold);
  EXPECT_GT(label->outlineWidth, 0);
  EXPECT_FALSE(label->raycastTarget);  // taps on the label reach the button

  tw.TapObject(label->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST(UiKit, BarsAndSlidersFillFromTheLeft) {
  testkit::TestWorld tw;
  Transform* root = &UiKit::AddCanvas(tw.world, "Canvas", 0)->transform;
  UiKit::Bar bar = UiKit::AddBar(root, "hp", {0, 0}, {400, 40}, Color(1, 0, 0), 0.25f);
  EXPECT_EQ(bar.fill->type, Image::Type::Filled);
  EXPECT_EQ(bar.fill->fillAmount, 0.25f);
  EXPECT_EQ(bar.fill->gameObject()->transform.parent(), &bar.frame->gameObject()->transform);

  Slider* slider = UiKit::AddSlider(root, "waves", {0, -100}, {400, 40}, Color(0, 1, 0));
  ASSERT_NE(slider->fill, nullptr);
  EXPECT_EQ(slider->fill->fillAmount, 0.0f);
  slider->SetValue(0.6f);
  EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.6f);

  // Neither takes taps, so a bar over a button does not hide it.
  Button* b = UiKit::AddButton(root, "bu", "x", {0, 0});
  // Added last, the button would lie above the bar and slider and get the tap in any case. Index 0
  // puts it beneath them, so the click arrives only if they let the tap through.
  b->transform()->SetSiblingIndex(0);
  int clicks = 0;
  b->AddListener([&] { ++clicks; });
  tw.Tap({960, 540});
  EXPECT_EQ(clicks, 1);
}
