/*
 * Checks how the game's static events call their subscribers: in what order, with which arguments,
 * and what happens when a handler edits the list or posts again. Handlers append to the shared
 * g_calls, so one vector shows the whole order of calls. The events outlive a test while its
 * listeners are locals, so the fixture clears the subscriptions after each test as well as
 * emptying the log before it. Otherwise a later post would call through dangling pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TheEventManager.h"

namespace {

std::vector<std::string> g_calls;

struct Listener {
  std::string name;
  void OnWin() { g_calls.push_back(name); }
  void OnAttack(float d) { g_calls.push_back(name + ":" + std::to_string(static_cast<int>(d))); }
};

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void TearDown() override { ClearAllGameEvents(); }
};

TEST_F(EventBusTest, PostWithoutSubscribersDoesNothing) {
  TheEventManager::PostEvent_OnGameWin();
  TheEventManager::PostEvent_OnStartLevel();
  TheEventManager::ZombieEvent_OnZombieAttack(3.0f);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventBusTest, HandlersRunInSubscriptionOrderWithTheArguments) {
  Listener a{"a"}, b{"b"}, c{"c"};
  // Subscribed as b, a, c so that the expected order can come neither from the names nor from the
  // order of declaration.
  TheEventManager::OnZombieAttack.Subscribe<&Listener::OnAttack>(&b);
  TheEventManager::OnZombieAttack.Subscribe<&Listener::OnAttack>(&a);
  TheEventManager::OnZombieAttack.Subscribe<&Listener::OnAttack>(&c);
  TheEventManager::ZombieEvent_OnZombieAttack(7.0f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:7", "a:7", "c:7"}));
}

TEST_F(EventBusTest, RemovalMatchesTargetAndMethod) {
  Listener a{"a"}, b{"b"};
  TheEventManager::OnGameWin.Subscribe<&Listener::OnWin>(&a);
  TheEventManager::OnGameWin.Subscribe<&Listener::OnWin>(&b);

  // Never added: a different target, and the same target under another event.
  Listener stranger{"x"};
  TheEventManager::OnGameWin.Unsubscribe<&Listener::OnWin>(&stranger);
  TheEventManager::OnGameover.Unsubscribe<&Listener::OnWin>(&a);
  // Both removals found no match and were ignored, so a and b are still subscribed.
  EXPECT_EQ(TheEventManager::OnGameWin.Count(), 2u);

  // A freshly bound handler removes the one added earlier, and only that one.
  TheEventManager::OnGameWin.Unsubscribe<&Listener::OnWin>(&a);
  TheEventManager::PostEvent_OnGameWin();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b"}));
}

// Changes a handler makes to the list count from the next post on.
struct Editor {
  Listener* victim;
  Listener* newcomer;
  void OnWin() {
    g_calls.push_back("editor");
    TheEventManager::OnGameWin.Unsubscribe<&Listener::OnWin>(victim);
    TheEventManager::OnGameWin.Subscribe<&Listener::OnWin>(newcomer);
    // The editor also removes itself, so it runs in the first post only.
    TheEventManager::OnGameWin.Unsubscribe<&Editor::OnWin>(this);
  }
};

TEST_F(EventBusTest, SubscribingOrUnsubscribingDuringAPostDoesNotChangeThatPost) {
  Listener victim{"victim"}, newcomer{"newcomer"};
  Editor editor{&victim, &newcomer};
  TheEventManager::OnGameWin.Subscribe<&Editor::OnWin>(&editor);
  TheEventManager::OnGameWin.Subscribe<&Listener::OnWin>(&victim);

  TheEventManager::PostEvent_OnGameWin();
  // The victim still runs although it was removed before its turn, and the newcomer has to wait
  // for the next post.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"editor", "victim"}));

  g_calls.clear();
  TheEventManager::PostEvent_OnGameWin();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"newcomer"}));
}

// A handler that posts again: the inner post runs to the end first.
struct Nester {
  int depth = 0;
  void OnWin() {
    g_calls.push_back("nester" + std::to_string(depth));
    // The old depth is compared, so only the outermost call posts. The inner call sees 1 and the
    // recursion ends.
    if (depth++ == 0) {
      TheEventManager::ZombieEvent_OnZombieAttack(1.0f);
      TheEventManager::PostEvent_OnGameWin();
    }
  }
};

TEST_F(EventBusTest, NestedPostsRunInsideTheOuterPostInOrder) {
  Nester nester;
  Listener after{"after"}, hit{"hit"};
  TheEventManager::OnGameWin.Subscribe<&Nester::OnWin>(&nester);
  TheEventManager::OnGameWin.Subscribe<&Listener::OnWin>(&after);
  TheEventManager::OnZombieAttack.Subscribe<&Listener::OnAttack>(&hit);

  TheEventManager::PostEvent_OnGameWin();
  // The first "after" belongs to the inner post, which finishes before the outer one goes on to
  // its own "after".
  EXPECT_EQ(g_calls, (std::vector<std::string>{"nester0", "hit:1", "nester1", "after", "after"}));
}

}  // namespace
