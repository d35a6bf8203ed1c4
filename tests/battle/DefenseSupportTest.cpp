// The defense line and the thrown supports.
#include "BattleFixture.h"
#include "battle/Bezier.h"
#include "battle/DefenseSystems.h"
#include "battle/TheSupportManager.h"
#include "progress/SupportData.h"

namespace {
using SUPPORT = TheEnumManager::SUPPORT;
using DEFENSE = TheEnumManager::DEFENSE;
using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;

DefenseSystems& Line() { return Soldier::Instance->DEFENSE_MANAGER; }
void SetUnits(std::initializer_list<float> values) {
  DefenseSystems& d = Line();
  d.LIST_DEFENSE.clear();
  for (float v : values) d.LIST_DEFENSE.push_back({DEFENSE::home, v, nullptr});
  d.fTotalDefense = d.GetCurrentDefense();
  d.iIndexOfFireOfHome = 1;
}
int Fires(World& w) {
  int n = 0;
  w.ForEachObject([&](SceneObject* o) { n += o->name.rfind("fire_of_home_", 0) == 0; });
  return n;
}
}  // namespace

TEST_F(BattleTest, TheLineWearsDownUnitByUnit) {
  Start();
  struct Case {
    std::vector<float> units;
    float damage;
    std::vector<float> after;
  };
  const Case cases[] = {
      {{100, 50}, 120, {0, 30}},
      {{0, 50}, 30, {0, 20}},
      {{100, 50}, 20, {80, 50}},
      {{10, 10}, 50, {0, 0}},  // what is left over is lost
  };
  for (const Case& c : cases) {
    DefenseSystems& d = Line();
    d.LIST_DEFENSE.clear();
    for (float v : c.units) d.LIST_DEFENSE.push_back({DEFENSE::home, v, nullptr});
    d.fTotalDefense = 150;
    d.Reduce(c.damage);
    for (size_t i = 0; i < c.after.size(); ++i) EXPECT_FLOAT_EQ(d.LIST_DEFENSE[i].fDefenseValue, c.after[i]);
  }
  SetUnits({100, 50});
  Line().Reduce(120);
  EXPECT_FLOAT_EQ(Line().GetFactorDefense(), 0.2f);
  EXPECT_FLOAT_EQ(Game()->imaHpBar->fillAmount, 0.2f);
  EXPECT_EQ(Game()->txtHp->text, "30/150");
}

TEST_F(BattleTest, OneHeavyHitShowsEveryFireItCrosses) {
  Start();
  SetUnits({100});
  Line().Reduce(39);  // 61 %
  EXPECT_EQ(Fires(game.world), 0);
  Line().Reduce(36);  // 25 %: below 0.6, 0.4 and 0.3 at once
  EXPECT_EQ(Fires(game.world), 3);
  EXPECT_EQ(Line().iIndexOfFireOfHome, 4);
  Line().Reduce(1);
  EXPECT_EQ(Fires(game.world), 3);  // each stage once
}

TEST_F(BattleTest, TheLineBurnsOnTheLine) {
  Start();
  // Where zombies stop: the level's trigger at the line.
  auto* trigger = TheLevel::Instance->gameObject()->GetComponent<BoxCollider2D>();
  ASSERT_NE(trigger, nullptr);
  const float lineX = TheLevel::Instance->transform()->GetPosition().x + trigger->offset.x;
  SetUnits({100});
  const float steps[] = {41, 20, 10};  // 59 %, 39 %, 29 %: one new fire each
  std::vector<float> heights;
  for (float damage : steps) {
    Line().Reduce(damage);
    SceneObject* newest = nullptr;
    game.world.ForEachObject([&](SceneObject* o) {
      if (o->name.rfind("fire_of_home_", 0) == 0) newest = o;
    });
    ASSERT_NE(newest, nullptr);
    const Vector3 at = newest->transform.GetPosition();
    EXPECT_NEAR(at.x, lineX, 0.6f) << newest->name << " burns away from the line";
    EXPECT_GT(at.y, -5.4f);
    EXPECT_LT(at.y, 5.4f);
    heights.push_back(at.y);
  }
  EXPECT_EQ(Fires(game.world), 3);
  EXPECT_GT(heights[0], heights[1]) << "each stage burns another part of the line";
  EXPECT_GT(heights[1], heights[2]);
}

TEST_F(BattleTest, ZeroEndsTheBattleAndZombieAttacksWearTheLine) {
  Start();
  float total = Line().fTotalDefense;
  ASSERT_GT(total, 0);
  TheEventManager::ZombieEvent_OnZombieAttack(10);
  EXPECT_FLOAT_EQ(Line().fCurrentDefense, total - 10);
  TheEventManager::ZombieEvent_OnZombieAttack(total);
  EXPECT_FLOAT_EQ(Line().fCurrentDefense, 0);
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::gameover);
  TheEventManager::ZombieEvent_OnZombieAttack(10);  // stays at 0
  EXPECT_FLOAT_EQ(Line().fCurrentDefense, 0);
}

TEST_F(BattleTest, WithNoEquippedDefenseTheFirstAttackEndsTheBattle) {
  Start();
  SetUnits({});
  EXPECT_FLOAT_EQ(Line().fTotalDefense, 0);
  TheEventManager::ZombieEvent_OnZombieAttack(1);
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::gameover);
}

// ---------------------------------------------------------------- supports

namespace {
TheSupportManager::SupportUI::Unit* UnitOf(SUPPORT s) {
  return TheSupportManager::Instance->SUPPORT_UI.GetSupportUI(s);
}
}  // namespace

TEST_F(BattleTest, ABezierArcThroughItsRaisedMidpoint) {
  Bezier b;
  EXPECT_EQ(b.GetBezier({0, 0}, {10, 0}, 5, 0.5f), Vector2(5, 2.5f));
  EXPECT_EQ(b.GetBezier({0, 0}, {10, 0}, 5, 0), Vector2(0, 0));
  EXPECT_EQ(b.GetBezier({0, 0}, {10, 0}, 5, 1), Vector2(10, 0));
  b.GetBezier({-4.91f, 2.54f}, {3, -1}, 2, 0.3f);
  EXPECT_NEAR(b.vTemp.x, -0.955f, 1e-4);
  EXPECT_NEAR(b.vTemp.y, 2.77f, 1e-4);
}

TEST_F(BattleTest, SupportButtonsSpendAndGrey) {
  Start();
  auto* unit = UnitOf(SUPPORT::grenade);
  unit->DATA->DATA().iCurrentValue = 0;
  unit->SetStatusUI();
  unit->Use();
  EXPECT_EQ(Game()->eInputType, MainCode_Gameplay::INPUT_TYPE::shooting);
  EXPECT_EQ(unit->buUse->targetGraphic->color, Color::Gray());
  unit->DATA->DATA().iCurrentValue = 1;
  unit->SetStatusUI();
  EXPECT_EQ(unit->buUse->targetGraphic->color, Color::White());
  unit->Use();
  EXPECT_EQ(unit->DATA->DATA().iCurrentValue, 0);
  EXPECT_EQ(unit->txtValue->text, "0");
  EXPECT_EQ(unit->buUse->targetGraphic->color, Color::Gray());
  EXPECT_EQ(Game()->eInputType, MainCode_Gameplay::INPUT_TYPE::using_support);
}

TEST_F(BattleTest, AThrownGrenadeLandsOnceWhereReleased) {
  Start();
  auto* unit = UnitOf(SUPPORT::grenade);
  unit->DATA->DATA().iCurrentValue = 2;
  unit->Use();
  game.PressWorld({3, -1});
  game.Frame();
  game.ReleaseWorld({3, -1});
  game.Frame();
  EXPECT_TRUE(TheSupportManager::Instance->bSupporting);
  game.Seconds(2);
  EXPECT_EQ(probe->supportsLanded, 1);
  ASSERT_EQ(probe->supportPoints.size(), 1u);
  EXPECT_NEAR(probe->supportPoints[0].x, 3, 0.3f);
  EXPECT_NEAR(probe->supportPoints[0].y, -1, 0.3f);
  EXPECT_FALSE(TheSupportManager::Instance->bSupporting);
  EXPECT_EQ(Game()->eInputType, MainCode_Gameplay::INPUT_TYPE::shooting);
}

TEST_F(BattleTest, TheBigBombFallsFromAboveTheTouch) {
  Start();
  auto* unit = UnitOf(SUPPORT::big_bomb);
  unit->DATA->DATA().iCurrentValue = 1;
  unit->Use();
  game.PressWorld({4, -2});
  game.Frame();
  game.ReleaseWorld({4, -2});
  std::vector<ItemOfSupport*> items;
  for (int i = 0; i < 10 && items.empty(); ++i) {
    game.Frame();
    game.world.FindObjectsOfType(items);
  }
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0]->vFrom.x, 4, 0.05f);
  EXPECT_FLOAT_EQ(items[0]->vFrom.y, 8);
  EXPECT_EQ(items[0]->eSupport, SUPPORT::big_bomb);
}

TEST_F(BattleTest, AReleaseDuringAThrowSpendsWithoutThrowing) {
  Start();
  auto* grenade = UnitOf(SUPPORT::grenade);
  auto* freeze = UnitOf(SUPPORT::freeze);
  grenade->DATA->DATA().iCurrentValue = 1;
  freeze->DATA->DATA().iCurrentValue = 1;
  grenade->Use();
  game.PressWorld({3, 0});
  game.Frame();
  game.ReleaseWorld({3, 0});
  game.Frame();
  ASSERT_TRUE(TheSupportManager::Instance->bSupporting);
  freeze->Use();  // spent at once
  game.PressWorld({2, 0});
  game.Frame();
  game.ReleaseWorld({2, 0});
  game.Frame();
  game.Seconds(2);
  EXPECT_EQ(freeze->DATA->DATA().iCurrentValue, 0);
  EXPECT_EQ(probe->supportsLanded, 1);
}

TEST_F(BattleTest, AGrenadeNearTheTargetStartsTheLevelAFreezeNever) {
  Start();
  SceneObject* target = game.world.Find("StartTarget");
  Vector3 p = target->transform.GetPosition();
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, {p.x, p.y});
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, {p.x + 4.01f, p.y});
  EXPECT_TRUE(target->activeSelf());
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::grenade, {p.x + 4.0f, p.y});
  EXPECT_FALSE(target->activeSelf());
  game.Seconds(0.6);
  EXPECT_EQ(Level()->iCurrentWave, 0);
}

TEST_F(BattleTest, ABulletWithinTwoUnitsOfTheTargetStartsTheLevel) {
  Start();
  SceneObject* target = game.world.Find("StartTarget");
  Vector3 p = target->transform.GetPosition();
  TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::colt_python, {p.x + 2.01f, p.y}, 0.3f, 5);
  EXPECT_TRUE(target->activeSelf());
  TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::colt_python, {p.x + 1.9f, p.y}, 0.3f, 5);
  EXPECT_FALSE(target->activeSelf());
}
