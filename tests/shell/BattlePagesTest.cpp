// Which atlas pages a battle draws from: pages are read and uploaded when first drawn,
// so a battle that draws one icon of a page holds that whole page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Render.h"
#include "engine/Sprite.h"
#include "host/PublisherPanel.h"
#include "support/GameWorld.h"

namespace {

using engine::SpriteAtlas;

TEST(BattlePages, ABattleAndItsHudLeaveTheMenuAndPauseIconsUnread) {
  testkit::GameWorld game;
  CreateAdMore(game.world);  // the gift button the desktop game shows on every screen
  game.StartLevel(1, TheEnumManager::DIFFICUFT::nightmare);
  std::set<int> drawn;
  engine::DrawList list;
  for (int i = 0; i < 120; ++i) {
    game.Frame();
    game.world.CollectDraw(list);
    for (const engine::DrawCommand& c : list.commands)
      if (c.kind == engine::DrawCommand::Kind::Quad && c.sprite && c.sprite->page >= 0) drawn.insert(c.sprite->page);
  }
  for (const char* shown : {"icon/gun_colt_python", "icon/gift"}) {
    const engine::Sprite* s = SpriteAtlas::Find(shown);
    ASSERT_NE(s, nullptr) << shown;
    EXPECT_TRUE(drawn.count(s->page)) << shown << " is not drawn: the battle's HUD has changed";
  }
  // Icons of the pause popup, the menu and the armory are only drawn there.
  for (const char* unseen : {"icon/home", "icon/settings", "icon/gun_colt_python_gray", "icon/lock"}) {
    const engine::Sprite* s = SpriteAtlas::Find(unseen);
    ASSERT_NE(s, nullptr) << unseen;
    EXPECT_FALSE(drawn.count(s->page)) << "the battle reads the page of " << unseen;
  }
}

}  // namespace
