// Triggers, point queries, transforms, camera conversion and the UI event system.
#include <gtest/gtest.h>

#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Ui.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Each test builds its own World, arranges objects in it and lets time pass only by calling Step,
// so a trigger or a click is checked after the step that delivers it. Trigger callbacks are
// counted by a component placed on both partners of an overlap. The UI tests share a fixture with
// one canvas: one helper makes buttons that count into an int owned by the test, the other sends a
// press and a release. Point queries, transforms, camera conversion and the draw list are read
// directly, without a step.
struct TriggerCount : Component {
  int enters = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++enters; }
};
}  // namespace

TEST(Triggers, BeginOncePerOverlapAndAgainAfterLeaving) {
  World world;
  SceneObject* line = world.CreateObject("line");
  auto* box = line->AddComponent<BoxCollider2D>();
  // Only the line is a trigger; the zombie's circle is an ordinary collider, yet both objects get
  // the callback.
  box->isTrigger = true;
  box->size = {1, 10};
  auto* lineCount = line->AddComponent<TriggerCount>();

  SceneObject* z = world.CreateObject("zombie");
  z->AddComponent<CircleCollider2D>()->radius = 0.3f;
  auto* zCount = z->AddComponent<TriggerCount>();
  z->transform.localPosition = {5, 0, 0};
  world.Step();
  EXPECT_EQ(zCount->enters, 0);

  // The circle now reaches from x 0.3 to 0.9 and the box ends at 0.5, so they overlap. Five steps
  // inside must still count as one entry.
  z->transform.localPosition = {0.6f, 2, 0};
  for (int i = 0; i < 5; ++i) world.Step();
  EXPECT_EQ(zCount->enters, 1);
  EXPECT_EQ(lineCount->enters, 1);

  z->transform.localPosition = {5, 0, 0};
  // This step has to run while the zombie is outside. Without it the two moves would look like one
  // unbroken overlap and the count would stay at 1.
  world.Step();
  z->transform.localPosition = {0, 0, 0};
  world.Step();
  EXPECT_EQ(zCount->enters, 2);

  // Deactivating ends the overlap; the next activation inside begins a new one.
  z->SetActive(false);
  world.Step();
  z->SetActive(true);
  world.Step();
  EXPECT_EQ(zCount->enters, 3);
}

TEST(Triggers, PointQueryFindsTheTopmostCollider) {
  World world;
  SceneObject* a = world.CreateObject("a");
  a->AddComponent<BoxCollider2D>()->size = {4, 4};
  SceneObject* b = world.CreateObject("b");
  b->tag = "isTutorial";
  b->AddComponent<BoxCollider2D>()->size = {1, 1};
  // The point lies in both boxes: a reaches 2 units from the centre and b 0.5. The later object
  // wins, and no step is needed before asking.
  EXPECT_EQ(world.physics().OverlapPoint({0.2f, 0.2f})->gameObject(), b);
  EXPECT_EQ(world.physics().OverlapPoint({1.5f, 1.5f})->gameObject(), a);
  EXPECT_EQ(world.physics().OverlapPoint({3, 3}), nullptr);
}

TEST(Transforms, ParentingSiblingsAndWorldPositions) {
  World world;
  SceneObject* p = world.CreateObject("p");
  p->transform.localPosition = {2, 1, 0};
  p->transform.localScale = {2, 2, 1};
  p->transform.localRotation = 90;
  SceneObject* c = world.CreateObject("c", &p->transform);
  c->transform.localPosition = {1, 0, 0};
  // The local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by the
  // parent's (2, 1) to (2, 3).
  Vector3 w = c->transform.GetPosition();
  EXPECT_NEAR(w.x, 2, 1e-5);
  EXPECT_NEAR(w.y, 3, 1e-5);
  c->transform.SetParent(nullptr);  // keeps its world placement
  EXPECT_NEAR(c->transform.localPosition.x, 2, 1e-5);
  EXPECT_NEAR(c->transform.localPosition.y, 3, 1e-5);
  EXPECT_NEAR(c->transform.localRotation, 90, 1e-4);

  // With c moved out, these three are the only children of p, so their indices run from 0 to 2.
  SceneObject* x = world.CreateObject("x", &p->transform);
  SceneObject* y = world.CreateObject("y", &p->transform);
  SceneObject* z = world.CreateObject("z", &p->transform);
  // The order x, y, z becomes z, x, y here; sending x to the end then gives z, y, x, which leaves
  // y at index 1.
  z->transform.SetSiblingIndex(0);
  EXPECT_EQ(p->transform.GetChild(0), &z->transform);
  x->transform.SetAsLastSibling();
  EXPECT_EQ(p->transform.GetChild(2), &x->transform);
  EXPECT_EQ(y->transform.GetSiblingIndex(), 1);
  EXPECT_EQ(p->transform.Find("y"), &y->transform);
}

TEST(Camera, ScreenToWorldThroughTheLetterboxedView) {
  World world;
  SceneObject* camObj = world.CreateObject("cam");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  world.SetScreenSize(1920, 1080);
  // Here 100 pixels make one world unit and the camera looks at the origin, so the left edge is
  // -960 / 100 = -9.6. Screen y grows downwards and world y upwards, so the top edge is +5.4.
  Vector3 tl = cam->ScreenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(tl.x, -9.6f, 1e-4);
  EXPECT_NEAR(tl.y, 5.4f, 1e-4);
  // A 4:3 window: bars top and bottom, the same world width.
  world.SetScreenSize(1024, 768);
  // The 16:9 view in this window is 1024 x 576 with bars of 96 pixels. The left edge is still
  // -9.6, and y 384 is the middle of the window, so world y is 0.
  Vector3 left = cam->ScreenToWorldPoint({0, 384, 0});
  EXPECT_NEAR(left.x, -9.6f, 1e-3);
  EXPECT_NEAR(left.y, 0, 1e-3);
  EXPECT_EQ(Camera::main(), cam);
}

namespace {
struct UiFixture : ::testing::Test {
  World world;
  SceneObject* canvas = world.CreateObject("canvas");
  Canvas* c = canvas->AddComponent<Canvas>();
  // The position is an offset from the canvas centre with y upwards. The listener keeps the
  // pointer to the counter, so the caller's int must outlive any click on the button.
  Button* MakeButton(const char* name, Vector2 pos, Vector2 size, int* clicks) {
    SceneObject* o = world.CreateObject(name, &canvas->transform);
    o->transform.localPosition = {pos.x, pos.y, 0};
    o->transform.size = size;
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Press and release go in two successive steps. The canvas centre is at (960, 540), so a tap
  // there hits a button made at {0, 0}.
  void Tap(Vector2 virt) {
    std::vector<InputEvent> ev{{InputEvent::Type::Press, virt, Key::Unknown}};
    world.Step(ev);
    ev = {{InputEvent::Type::Release, virt, Key::Unknown}};
    world.Step(ev);
  }
};
}  // namespace

TEST_F(UiFixture, ClickFiresOnReleaseOverTheSameButton) {
  int clicks = 0;
  Button* b = MakeButton("play", {0, 0}, {200, 100}, &clicks);
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(world.ui().currentSelected(), b->gameObject());
  // Press on the button, release elsewhere: no click.
  std::vector<InputEvent> ev{{InputEvent::Type::Press, {960, 540}, Key::Unknown}};
  world.Step(ev);
  ev = {{InputEvent::Type::Release, {100, 100}, Key::Unknown}};
  world.Step(ev);
  EXPECT_EQ(clicks, 1);
  b->interactable = false;
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, AnImageOnTopBlocksTheButtonBelow) {
  int clicks = 0;
  MakeButton("under", {0, 0}, {200, 100}, &clicks);
  // The cover comes later among the canvas's children, so it lies on top. It has no Button and is
  // half transparent, yet it still takes the tap.
  SceneObject* cover = world.CreateObject("popup", &canvas->transform);
  cover->transform.size = {1920, 1080};
  cover->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
  Tap({960, 540});
  EXPECT_EQ(clicks, 0);
  cover->SetActive(false);
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ListenersMayRebindDuringAClick) {
  int clicks = 0;
  Button* b = MakeButton("b", {0, 0}, {100, 100}, &clicks);
  // The click calls the counting listener first, then this one, which removes both and adds
  // another. The new one must wait for the next click: 1 after the first tap, 1 + 10 = 11 after
  // the second. This lambda reads its captures after removing itself, so a running listener has to
  // stay alive until it returns.
  b->AddListener([b, &clicks] {
    b->RemoveAllListeners();
    b->AddListener([&clicks] { clicks += 10; });
  });
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
  Tap({960, 540});
  EXPECT_EQ(clicks, 11);
}

TEST_F(UiFixture, ScrollViewClipsAndDrags) {
  SceneObject* view = world.CreateObject("view", &canvas->transform);
  view->transform.size = {400, 300};
  view->AddComponent<Image>()->color = Color::Clear();  // catches drags, like any viewport
  SceneObject* content = world.CreateObject("content", &view->transform);
  auto* sv = view->AddComponent<ScrollView>();
  sv->content = &content->transform;
  sv->contentHeight = 900;
  int clicks = 0;
  SceneObject* far = world.CreateObject("far", &content->transform);
  far->transform.localPosition = {0, -400, 0};  // below the view
  far->transform.size = {100, 100};
  far->AddComponent<Image>();
  far->AddComponent<Button>()->AddListener([&] { ++clicks; });
  Tap({960, 940});  // where "far" is, but clipped away
  EXPECT_EQ(clicks, 0);
  // Drag up by 400 pixels: the content scrolls and "far" comes into view.
  std::vector<InputEvent> ev{{InputEvent::Type::Press, {960, 650}, Key::Unknown}};
  world.Step(ev);
  // The press at y 650 lies inside the view, which spans 390 to 690. Moving up to 250 scrolls by
  // 400, within the limit of 900 - 300 = 600, and brings the middle of "far" from 940 to 540.
  ev = {{InputEvent::Type::Move, {960, 250}, Key::Unknown}};
  world.Step(ev);
  ev = {{InputEvent::Type::Release, {960, 250}, Key::Unknown}};
  world.Step(ev);
  EXPECT_NEAR(sv->scroll(), 400, 1e-3);
  EXPECT_EQ(clicks, 0);  // a drag is not a click
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);

  // The wheel scrolls the list under the pointer, within its range, and nothing elsewhere.
  auto wheel = [&](Vector2 at, float notches) {
    InputEvent e{InputEvent::Type::Wheel, at, Key::Unknown};
    e.wheel = notches;
    std::vector<InputEvent> one{e};
    world.Step(one);
  };
  wheel({960, 540}, 1);
  EXPECT_NEAR(sv->scroll(), 400 - UiSystem::kWheelStep, 1e-3);
  // This point is outside the view, so the scroll position must not change.
  wheel({100, 100}, 1);
  EXPECT_NEAR(sv->scroll(), 400 - UiSystem::kWheelStep, 1e-3);
  wheel({960, 540}, -20);
  EXPECT_NEAR(sv->scroll(), 600, 1e-3);  // 900 of content in a 300 view
}

TEST_F(UiFixture, DrawListKeepsHierarchyOrderAndFill) {
  SceneObject* bar = world.CreateObject("bar", &canvas->transform);
  bar->transform.size = {200, 20};
  auto* img = bar->AddComponent<Image>();
  img->type = Image::Type::Filled;
  img->fillAmount = 0.25f;
  SceneObject* label = world.CreateObject("label", &canvas->transform);
  label->AddComponent<Text>()->text = "波: 0/5";
  DrawList list;
  world.CollectDraw(list);
  ASSERT_EQ(list.commands.size(), 2u);
  // A quarter of the 200 wide bar is drawn: 200 * 0.25 = 50.
  EXPECT_NEAR(list.commands[0].p[1].x - list.commands[0].p[0].x, 50, 1e-3);
  EXPECT_EQ(*list.commands[1].text, "波: 0/5");
}
