// A battle played with the gamepad alone and with the keyboard alone. The pad pointer
// is the crosshair (the stick or the arrows move it, the trigger or Return hold it
// down); every other key and pad button presses its HUD control as a tap would.
#include <optional>

#include "BattleFixture.h"
#include "battle/BattleControls.h"
#include "battle/TheSupportManager.h"
#include "progress/SupportData.h"
#include "progress/TheDataManager.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"

namespace {

using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;
using POP_UP = TheUiManager::POP_UP;
using T = InputEvent::Type;

// A player's two hands on one device: they point at a place, hold fire, and tap keys
// or buttons (down this step, up the next). Nothing else reaches the game: no mouse.
class Hands {
 public:
  explicit Hands(bool pad) : pad_(pad) {}
  void Aim(std::optional<Vector2> virt) { aim_ = virt; }
  void Fire(bool on) { fire_ = on; }
  void Tap(Key k) { keyTaps_.push_back(k); }
  void Tap(PadButton b) { padTaps_.push_back(b); }

  void Think(World& w, std::vector<InputEvent>& ev) {
    for (Key k : keysUp_) ev.push_back(KeyEvent(T::KeyUp, k));
    for (PadButton b : padUp_) ev.push_back(PadEvent(T::PadUp, b));
    keysUp_.swap(keyTaps_);
    keyTaps_.clear();
    padUp_.swap(padTaps_);
    padTaps_.clear();
    for (Key k : keysUp_) ev.push_back(KeyEvent(T::KeyDown, k));
    for (PadButton b : padUp_) ev.push_back(PadEvent(T::PadDown, b));
    const InputState& in = w.input();
    const Vector2 at = in.pointerSeen ? w.VirtualFromScreen(in.pointer) : Vector2{960, 540};
    const Vector2 error = aim_ ? *aim_ - at : Vector2{};
    if (pad_) {
      // Tilted as far as the distance asks for, so the crosshair settles on the target.
      Vector2 stick;
      const float d = error.Magnitude();
      if (d > 4) {
        const float speed = std::min(d * 10, PadPointer::kStickSpeed);
        const float tilt =
            PadPointer::kDeadZone + (1 - PadPointer::kDeadZone) * std::sqrt(speed / PadPointer::kStickSpeed);
        stick = error / d * tilt;
      }
      if (stick.x != stick_.x) ev.push_back(AxisEvent(PadAxis::LeftX, stick.x));
      if (stick.y != stick_.y) ev.push_back(AxisEvent(PadAxis::LeftY, stick.y));
      stick_ = stick;
      if (fire_ != firing_) ev.push_back(PadEvent(fire_ ? T::PadDown : T::PadUp, PadButton::RightTrigger));
    } else {
      constexpr float kNear = PadPointer::kKeySpeed / 60;  // one step's move
      Hold(ev, Key::Right, error.x > kNear);
      Hold(ev, Key::Left, error.x < -kNear);
      Hold(ev, Key::Down, error.y > kNear);
      Hold(ev, Key::Up, error.y < -kNear);
      if (fire_ != firing_) ev.push_back(KeyEvent(fire_ ? T::KeyDown : T::KeyUp, Key::Return));
    }
    firing_ = fire_;
  }

 private:
  static InputEvent KeyEvent(T t, Key k) { return {t, {}, k}; }
  static InputEvent PadEvent(T t, PadButton b) {
    InputEvent e{t, {}, Key::Unknown};
    e.button = b;
    return e;
  }
  static InputEvent AxisEvent(PadAxis a, float v) {
    InputEvent e{T::PadAxis, {}, Key::Unknown};
    e.axis = a;
    e.value = v;
    return e;
  }
  void Hold(std::vector<InputEvent>& ev, Key k, bool on) {
    const auto i = static_cast<size_t>(k);
    if (held_.test(i) == on) return;
    held_.set(i, on);
    ev.push_back(KeyEvent(on ? T::KeyDown : T::KeyUp, k));
  }

  bool pad_;
  std::optional<Vector2> aim_;
  bool fire_ = false, firing_ = false;
  Vector2 stick_;
  std::bitset<static_cast<size_t>(Key::Count)> held_;
  std::vector<Key> keyTaps_, keysUp_;
  std::vector<PadButton> padTaps_, padUp_;
};

class PadKeysTest : public BattleTest {
 protected:
  void Drive(Hands& hands) {
    game.runner.inputHook = [&hands](World& w, std::vector<InputEvent>& ev) { hands.Think(w, ev); };
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) game.runner.Frame();
  }
  void Tap(Hands& hands, Key k, PadButton b, bool pad) {
    if (pad)
      hands.Tap(b);
    else
      hands.Tap(k);
    Steps(2);
  }
  static TheUiManager* Ui() { return TheUiManager::Instance; }
  bool Showing(POP_UP p) const { return Ui() && Ui()->isShowing(p); }
  int Count(SUPPORT s) const { return TheWeaponManager::Instance->GetSupport(s)->DATA().iCurrentValue; }
  // The live zombie nearest the line, where it will be by the time a shot lands.
  static std::optional<Vector2> NearestZombie() {
    std::optional<Vector2> best;
    float bestX = 9.3f;
    auto look = [&](Zombie* z) {
      const Vector3 c = z->_tranOfCenter->GetPosition();
      if (c.x >= bestX) return;
      bestX = c.x;
      best = Vector2{std::max(c.x - 0.2f, -5.5f), c.y};
    };
    TheZombieManager::Instance->ForEachAlive(look);
    if (Zombie* boss = TheLevel::Instance ? TheLevel::Instance->_boss : nullptr; boss && boss->ALIVE) look(boss);
    return best;
  }

  void CheckEveryControl(bool pad);
  void CheckTheTutorialGate(bool pad);
  // Shoots the start target, then every zombie, pausing once with P or Start and
  // throwing a grenade; true once the victory popup is up.
  bool PlayToTheEnd(Hands& hands, bool pad) {
    Drive(hands);
    bool paused = false, thrown = false;
    const int grenades = Count(SUPPORT::grenade);
    for (int step = 0; step < 60 * 600; ++step) {
      if (Showing(POP_UP::victory)) break;
      if (Showing(POP_UP::gameover)) return false;
      std::optional<Vector2> target;
      if (SceneObject* crate = game.world.Find("StartTarget")) {
        const Vector3 p = crate->transform.GetPosition();
        target = Vector2{p.x, p.y + 0.3f};
      } else {
        target = NearestZombie();
      }
      hands.Aim(target ? std::optional(game.VirtualOfWorld(*target)) : std::nullopt);
      hands.Fire(target.has_value());
      Steps(1);
      const bool battle = !game.world.Find("StartTarget") && Level()->iCurrentWave >= 0;
      if (battle && !paused && Level()->iCurrentWave >= 1) {
        paused = true;
        Tap(hands, Key::P, PadButton::Start, pad);
        EXPECT_TRUE(Showing(POP_UP::pause));
        EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::pause);
        const int shots = probe->shots;
        Steps(60);
        EXPECT_EQ(probe->shots, shots) << "no shots while paused, the fire still held";
        Tap(hands, Key::P, PadButton::Start, pad);
        EXPECT_FALSE(Showing(POP_UP::pause));
        EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::playing);
      }
      if (battle && !thrown && target && Level()->iCurrentWave >= 0) {
        thrown = true;
        const int landed = probe->supportsLanded;
        Tap(hands, Key::Q, PadButton::A, pad);  // the grenade: the first support, selected at first
        EXPECT_EQ(Count(SUPPORT::grenade), grenades - 1);
        Steps(120);
        EXPECT_EQ(probe->supportsLanded, landed + 1);
      }
    }
    EXPECT_TRUE(paused);
    EXPECT_TRUE(thrown);
    return Showing(POP_UP::victory);
  }
};

TEST_F(PadKeysTest, TheGamepadAloneWinsTheFirstBattle) {
  Start(1);
  Hands hands(true);
  EXPECT_TRUE(PlayToTheEnd(hands, true));
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::pause) << "the victory popup holds the battle";
  EXPECT_GT(probe->shots, 20);
}

TEST_F(PadKeysTest, TheKeyboardAloneWinsTheFirstBattle) {
  Start(1);
  Hands hands(false);
  EXPECT_TRUE(PlayToTheEnd(hands, false));
  EXPECT_GT(probe->shots, 20);
}

// A battle with two guns and no tutorial: each key, and the pad button for the same
// control, does what a tap on that control does.
void PadKeysTest::CheckEveryControl(bool pad) {
  for (WEAPON w : {WEAPON::shotgun}) {
    GunData* g = Gun(w);
    g->DATA().bUnlocked = g->DATA().bEquiped = true;
    g->DATA().iCurrentAmmo = 50;
    TheWeaponManager::Instance->LIST_EQUIPED_WEAPON.push_back(g);
  }
  TheDataManager::Instance->THE_DATA_PLAYER().LIST_STAR = {1};
  if (TheTutorialManager::Instance) game.world.Destroy(TheTutorialManager::Instance->gameObject());
  Start(1);
  HitStartTarget();
  Hands hands(pad);
  Drive(hands);
  Steps(30);  // the first slot picks its gun after 0.2 s
  auto gun = [&] { return Soldier_()->WEAPON_MANAGER.CURRENT_GUN_DATA->DATA().eWeapon; };
  ASSERT_EQ(gun(), WEAPON::colt_python);
  Tap(hands, Key::Num2, PadButton::RightShoulder, pad);
  EXPECT_EQ(gun(), WEAPON::shotgun);
  Tap(hands, Key::Num1, PadButton::LeftShoulder, pad);
  EXPECT_EQ(gun(), WEAPON::colt_python);
  if (pad) {
    Tap(hands, Key::Unknown, PadButton::LeftShoulder, pad);
    EXPECT_EQ(gun(), WEAPON::shotgun) << "round the slots";
    Tap(hands, Key::Unknown, PadButton::RightShoulder, pad);
  }
  // One shot from the crosshair, then a reload.
  hands.Aim(game.VirtualOfWorld({3, 0}));
  hands.Fire(true);
  Steps(60);
  hands.Fire(false);
  Steps(1);
  ASSERT_GT(probe->shots, 0);
  EXPECT_FALSE(Hand()->bLOADING_MAGAZINE());
  Tap(hands, Key::R, PadButton::X, pad);
  EXPECT_TRUE(Hand()->bLOADING_MAGAZINE());
  Steps(150);
  // The panel: the supports, then the guns again.
  Tap(hands, Key::Tab, PadButton::Y, pad);
  EXPECT_TRUE(Game()->PANEL_SUPPORT->activeSelf());
  Tap(hands, Key::Tab, PadButton::Y, pad);
  EXPECT_TRUE(Game()->PANEL_WEAPON->activeSelf());
  // The second support (freeze), thrown where the crosshair is.
  const int freezes = Count(SUPPORT::freeze), landed = probe->supportsLanded;
  ASSERT_GT(freezes, 0);
  if (pad) {
    Tap(hands, Key::Unknown, PadButton::DpadRight, pad);
    EXPECT_TRUE(Game()->PANEL_SUPPORT->activeSelf()) << "the choice is seen on the support panel";
    Tap(hands, Key::Unknown, PadButton::A, pad);
  } else {
    Tap(hands, Key::E, PadButton::Count, pad);
  }
  EXPECT_EQ(Count(SUPPORT::freeze), freezes - 1);
  EXPECT_EQ(Count(SUPPORT::grenade), 3) << "only the chosen support is spent";
  Steps(120);
  ASSERT_EQ(probe->supportsLanded, landed + 1);
  EXPECT_LT(Vector2::Distance(probe->supportPoints.back(), {3, 0}), 0.3f);
  if (!pad) {
    Tap(hands, Key::F, PadButton::Count, pad);
    EXPECT_TRUE(Game()->bDoubleSpeed);
  }
}

TEST_F(PadKeysTest, EachKeyPressesItsControl) { CheckEveryControl(false); }
TEST_F(PadKeysTest, EachPadButtonPressesItsControl) { CheckEveryControl(true); }

void PadKeysTest::CheckTheTutorialGate(bool pad) {
  Start(1);
  Hands hands(pad);
  Drive(hands);
  Steps(60);
  ASSERT_TRUE(TheTutorialManager::Instance && TheTutorialManager::Instance->IsConducting());
  game.TapObject(Game()->buPause->gameObject());
  Drive(hands);
  EXPECT_FALSE(Showing(POP_UP::pause)) << "the tap is turned away";
  // With the crosshair on the crate, the target, a key is still judged where its
  // control is.
  const Vector3 crate = game.world.Find("StartTarget")->transform.GetPosition();
  hands.Aim(game.VirtualOfWorld({crate.x, crate.y + 0.3f}));
  Steps(90);
  Tap(hands, Key::P, PadButton::Start, pad);
  EXPECT_FALSE(Showing(POP_UP::pause));
  Tap(hands, Key::Tab, PadButton::Y, pad);
  EXPECT_FALSE(Game()->PANEL_SUPPORT->activeSelf());
  // The crate shot from the crosshair ends the step: the keys work.
  hands.Fire(true);
  for (int i = 0; i < 600 && game.world.Find("StartTarget"); ++i) Steps(1);
  hands.Fire(false);
  Steps(2);
  ASSERT_EQ(game.world.Find("StartTarget"), nullptr);
  EXPECT_FALSE(TheTutorialManager::Instance->IsConducting());
  Tap(hands, Key::Tab, PadButton::Y, pad);
  EXPECT_TRUE(Game()->PANEL_SUPPORT->activeSelf());
  Tap(hands, Key::P, PadButton::Start, pad);
  EXPECT_TRUE(Showing(POP_UP::pause));
}

// While the tutorial's first step is up (shoot the crate), the pause and panel buttons
// turn away taps elsewhere; their keys and pad buttons are turned away too, until the
// crate is shot.
TEST_F(PadKeysTest, KeysWaitForTheTutorialsStepAsTapsDo) { CheckTheTutorialGate(false); }
TEST_F(PadKeysTest, PadButtonsWaitForTheTutorialsStepAsTapsDo) { CheckTheTutorialGate(true); }

}  // namespace
