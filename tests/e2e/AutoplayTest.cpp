// The autoplay bot plays whole battles through the real input path.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "engine/Files.h"
#include "engine/headless/HeadlessPlatform.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"
#include "shell/TheUiManager.h"
#include "support/GameWorld.h"

namespace {
// The record as it is on disk now.
std::string SavedXml() {
  // A missing file and a failed decryption both give an empty string, so the searches in the test
  // fail with a message instead of crashing.
  auto text = engine::Files::Read(engine::AppPaths::DataDir() + "/PlayerData.xml");
  return text ? TheEncryptionManager::DecryptData(*text).value_or("") : "";
}
}  // namespace

TEST(Autoplay, WinsLevelOneOnEasyAndCollectsItsReward) {
  testkit::GameFolder folder;  // the run makes its own world
  engine::HeadlessPlatform platform;
  AutoplayOptions o;
  o.level = 1;
  AutoplayResult r = PlayOnce(platform, o, 3);
  EXPECT_EQ(r.result, "victory");
  EXPECT_EQ(r.zombiesKilled, r.zombiesTotal);
  EXPECT_EQ(r.starsAfter, 1);
  EXPECT_GT(r.gemsPaid, 0);
  std::string xml = SavedXml();
  // The expected total is 200 gems plus the reward. Both tags are part of the search, so a longer
  // number cannot match by accident.
  EXPECT_NE(xml.find("<iGem>" + std::to_string(200 + r.gemsPaid) + "</iGem>"), std::string::npos) << xml;
  // Level one is the first entry of the star list.
  EXPECT_NE(xml.find("<LIST_STAR>\n    <int>1</int>"), std::string::npos) << xml;
}

TEST(Autoplay, ABotThatNeverFiresLosesAndSeesTheGameOverPopup) {
  testkit::GameFolder folder;
  engine::HeadlessPlatform platform;
  AutoplayOptions o;
  o.level = 1;
  // With firing off nothing holds the zombies back, so the defence has to run down to 0 and
  // neither gems nor stars are earned.
  o.fire = false;
  AutoplayResult r = PlayOnce(platform, o, 3);
  EXPECT_EQ(r.result, "gameover");
  EXPECT_FLOAT_EQ(r.defenseLeft, 0);
  EXPECT_EQ(r.gemsPaid, 0);
  EXPECT_EQ(r.starsAfter, 0);
}
