// Child lookup, single persistent objects, screen fitting and view anchors.
#include <gtest/gtest.h>

#include "core/CameraAnchor.h"
#include "core/CameraViewportHandler.h"
#include "core/MyHelper.h"
#include "core/ScaleToFitScreen.h"
#include "core/SpriteStretch.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// An empty component, used to test lookup by type and to give Create a type whose name can be
// checked.
struct Probe : Component {};

class SceneHelpers : public ::testing::Test {
 protected:
  testkit::TestWorld tw;
  SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    return tw.world.CreateObject(name, parent ? &parent->transform : nullptr);
  }
  // The platform and the world each hold a screen size, so both are set to keep them in agreement.
  void SetScreen(int w, int h) {
    tw.platform.width = w;
    tw.platform.height = h;
    tw.world.SetScreenSize(w, h);
  }
  Camera* MakeCamera(Vector3 at = {}) {
    SceneObject* o = Make("Main Camera");
    o->tag = "MainCamera";
    o->transform.localPosition = at;
    return o->AddComponent<Camera>();
  }
};

TEST_F(SceneHelpers, FindChildSearchesDepthFirstAndPrefersADirectChild) {
  // root
  //   a        -> a/target (grandchild)
  //   b        -> b/target
  //   target   (direct child, listed last)
  SceneObject* root = Make("root");
  SceneObject* a = Make("a", root);
  SceneObject* inA = Make("target", a);
  SceneObject* b = Make("b", root);
  Make("target", b);
  // The innermost call runs first, so this builds b/y/x/deep, three levels below b.
  Make("deep", Make("x", Make("y", b)));

  EXPECT_EQ(MyHelper::FindChild(&a->transform, "target"), &inA->transform);
  EXPECT_EQ(MyHelper::FindChild(&root->transform, "deep")->gameObject()->name, "deep");
  // No direct child: the first hit in child order, searched depth first.
  SceneObject* direct = Make("target", root);
  EXPECT_EQ(MyHelper::FindChild(&root->transform, "target"), &direct->transform);
  // Renaming the direct child leaves a/target and b/target. The first is found because a comes
  // before b among the children.
  direct->name = "other";
  EXPECT_EQ(MyHelper::FindChild(&root->transform, "target"), &inA->transform);
  // Paths of direct children work like the engine's lookup.
  EXPECT_EQ(MyHelper::FindChild(&root->transform, "a/target"), &inA->transform);
  EXPECT_EQ(MyHelper::FindChild(&root->transform, "missing"), nullptr);
  EXPECT_EQ(MyHelper::FindChild(nullptr, "a"), nullptr);

  Probe* p = inA->AddComponent<Probe>();
  EXPECT_EQ(MyHelper::FindChild<Probe>(&root->transform, "target"), p);
  // The object b exists but has no Probe. The result is null, the same as for a name that is not
  // found.
  EXPECT_EQ(MyHelper::FindChild<Probe>(&root->transform, "b"), nullptr);
  EXPECT_EQ(MyHelper::FindChild<Probe>(&root->transform, "missing"), nullptr);
}

TEST_F(SceneHelpers, CreateMakesOnePersistentObjectNamedAfterTheType) {
  // Both scenes are empty, so an object named Probe can only come from Create.
  tw.world.RegisterScene("One", [](World&) {});
  tw.world.RegisterScene("Two", [](World&) {});
  tw.world.LoadSceneNow("One");
  Probe* first = MyHelper::Create<Probe>();
  EXPECT_EQ(MyHelper::Create<Probe>(), first);
  int named = 0;
  // Each match adds one, so a second object made by the repeated call would give 2.
  tw.world.ForEachObject([&](SceneObject* o) { named += o->name == "Probe"; });
  EXPECT_EQ(named, 1);
  EXPECT_EQ(tw.world.Find("Probe"), first->gameObject());

  tw.world.LoadScene("Two");
  // The scene change is only requested above and takes effect within this frame.
  tw.Frame();
  EXPECT_EQ(MyHelper::Create<Probe>(), first) << "kept across scene changes";
  // The namespace is dropped: testing::Test becomes "Test".
  EXPECT_EQ(MyHelper::TypeName(typeid(testing::Test)), "Test");
}

TEST_F(SceneHelpers, TheCurrentSelectionIsTheLastPressedButton) {
  EXPECT_EQ(MyHelper::EventSystemCurrentObj(), "");
  SceneObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* button = Make("buPlay", canvas);
  button->transform.size = {200, 100};
  button->AddComponent<Image>();
  button->AddComponent<Button>();
  tw.Frame();
  tw.TapObject(button);
  EXPECT_EQ(MyHelper::EventSystemCurrentObj(), "buPlay");
  // A press on an empty spot clears the selection instead of leaving the last button in it.
  tw.Tap({10, 10});  // nothing there
  EXPECT_EQ(MyHelper::EventSystemCurrentObj(), "");
}

TEST_F(SceneHelpers, LookAtTargetTurnsPartWayTheShortWay) {
  SceneObject* o = Make("gun");
  // Needed before deltaTime is read, since the expected angles are computed from it.
  tw.Frame();  // frame time 1/60 s
  const float dt = Time::deltaTime();
  struct Case {
    float from;
    Vector3 target;
    float speed, expected;
  } cases[] = {
      {0, {0, 1, 0}, 6, 90 * dt * 6},                // a tenth of the way up
      {170, {-1, -0.2f, 0}, 60, 180 + 11.3099325f},  // across 180 the short way, all of it
      {30, {}, 10, 30},                              // no target: no turn
  };
  for (const Case& c : cases) {
    o->transform.localRotation = c.from;
    MyHelper::LookAtTarget(c.target, &o->transform, c.speed);
    // Brings equal angles to one form, so that -168.7 and 191.3 compare as the same direction.
    float got = std::fmod(o->transform.localRotation + 360.0f, 360.0f);
    EXPECT_NEAR(got, std::fmod(c.expected + 360.0f, 360.0f), 1e-3) << c.from;
  }
}

TEST_F(SceneHelpers, BackgroundsFitTheScreen) {
  struct Case {
    int w, h;
    // The factor is 1.05 times the screen's aspect divided by 16:9. For 2340x1080 that is 1.05 *
    // 2340 / 1920 = 1.2796875.
    float stretch;
  } cases[] = {{1920, 1080, 1.05f}, {2340, 1080, 1.2796875f}, {1080, 1920, 1.05f * 1080 * 1080 / (1920.0f * 1920)}};
  static const Sprite backdrop{.name = "bg", .w = 1920, .h = 1080};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Each case gets its own world, so the components start with that screen size and nothing is
    // left over from the previous case.
    testkit::TestWorld fresh;
    fresh.platform.width = c.w;
    fresh.platform.height = c.h;
    fresh.world.SetScreenSize(c.w, c.h);
    SceneObject* cam = fresh.world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    SceneObject* stretched = fresh.world.CreateObject("stretched");
    stretched->AddComponent<SpriteStretch>();
    SceneObject* fitted = fresh.world.CreateObject("fitted");
    fitted->AddComponent<SpriteRenderer>()->sprite = &backdrop;
    fitted->AddComponent<ScaleToFitScreen>();
    fresh.Frame();

    EXPECT_FLOAT_EQ(stretched->transform.localScale.x, c.stretch);
    EXPECT_FLOAT_EQ(stretched->transform.localScale.y, c.stretch);
    // The fitted sprite covers exactly the camera's view.
    const float viewH = 10.8f, viewW = viewH * c.w / c.h;
    // The view is 10.8 units high, so 2340x1080 shows 10.8 * 2340 / 1080 = 23.4 units across.
    // Width and height are fitted separately, without keeping the sprite's proportions.
    EXPECT_NEAR(fitted->transform.localScale.x * backdrop.WorldWidth(), viewW, 1e-4);
    EXPECT_NEAR(fitted->transform.localScale.y * backdrop.WorldHeight(), viewH, 1e-4);
  }
  // The height is a divisor in the aspect, so 0 has to be caught and gives the plain 1.05.
  EXPECT_FLOAT_EQ(SpriteStretch::ScaleFor(800, 0), 1.05f) << "a zero-height screen scales nothing away";
}

TEST_F(SceneHelpers, ASpriteFitWithoutSpriteOrCameraLeavesTheScale) {
  SceneObject* o = Make("fitted");
  o->AddComponent<SpriteRenderer>();
  o->AddComponent<ScaleToFitScreen>();
  // Neither a sprite nor a camera is there, so there is no size to fit to and the scale stays at
  // one.
  tw.Frame();
  EXPECT_EQ(o->transform.localScale, Vector3::One());
}

TEST_F(SceneHelpers, AnchorsFollowTheViewAndTheScreensShape) {
  SetScreen(1920, 1080);
  // The camera stands away from the origin, so edges that ignored its position would come out
  // wrong.
  MakeCamera({1, 2, -10});
  CameraViewportHandler* view = Make("View")->AddComponent<CameraViewportHandler>();
  SceneObject* corner = Make("badge");
  // The anchor may move x and y only, and this depth has to survive.
  corner->transform.localPosition.z = 3;
  auto* anchor = corner->AddComponent<CameraAnchor>();
  anchor->anchorType = CameraAnchor::AnchorType::TopRight;
  anchor->anchorOffset = {-0.5f, -0.5f};
  tw.Frame();
  EXPECT_FLOAT_EQ(view->Height, 10.8f);
  EXPECT_FLOAT_EQ(view->Width, 19.2f);
  // The view's points lie at z 0, not at the camera's -10. The corner is (1 - 9.6, 2 - 5.4) =
  // (-8.6, -3.4).
  EXPECT_EQ(view->BottomLeft, (Vector3{1 - 9.6f, 2 - 5.4f, 0}));
  EXPECT_EQ(view->MiddleCenter, (Vector3{1, 2, 0}));
  // The offset is added to the corner: 10.6 - 0.5 = 10.1 across and 7.4 - 0.5 = 6.9 up.
  EXPECT_NEAR(corner->transform.GetPosition().x, 1 + 9.6f - 0.5f, 1e-4);
  EXPECT_NEAR(corner->transform.GetPosition().y, 2 + 5.4f - 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(corner->transform.GetPosition().z, 3);

  SetScreen(2400, 1080);  // a wider phone: the right edge moves out
  tw.Frames(2);
  // The height stays 10.8, so the width becomes 10.8 * 2400 / 1080 = 24 and the right edge lies 12
  // from the camera.
  EXPECT_FLOAT_EQ(view->Width, 24.0f);
  EXPECT_NEAR(corner->transform.GetPosition().x, 1 + 12.0f - 0.5f, 1e-4);

  // Held upright with ten units across: the camera shows that width.
  view->constraint = CameraViewportHandler::Constraint::Portrait;
  // Under the Portrait constraint UnitsSize is the width. The height follows as 10 * 1920 / 1080 =
  // 17.78, and the camera's orthographicSize is half of that.
  view->UnitsSize = 10;
  SetScreen(1080, 1920);
  tw.Frames(2);
  EXPECT_FLOAT_EQ(view->Width, 10);
  EXPECT_NEAR(view->Height, 10 * 1920.0f / 1080, 1e-4);
  EXPECT_NEAR(Camera::main()->orthographicSize, view->Height / 2, 1e-4);
}

}  // namespace
