// The synthesized sound kept on disk: a start with a good file plays exactly what
// synthesis makes, and a file damaged in any way is never played but made and
// written again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/GameSounds.h"
#include "audio/SoundRecipes.h"
#include "engine/AppPaths.h"
#include "engine/AudioCache.h"
#include "engine/Files.h"
#include "support/FileDamage.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;

// What each clip is when rendered on its own, one after another.
const std::vector<AudioClip>& Rendered() {
  static const std::vector<AudioClip> clips = [] {
    std::vector<AudioClip> c;
    for (const EffectRecipe& r : EffectRecipes()) c.push_back(SynthesizeSound(r.eSound));
    for (const std::string& name : GameMusicNames()) c.push_back(SynthesizeMusic(name));
    return c;
  }();
  return clips;
}

void ExpectSameAsRendered(const std::vector<AudioClip>& clips) {
  const auto& want = Rendered();
  ASSERT_EQ(clips.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(clips[i].name, want[i].name);
    EXPECT_EQ(clips[i].sampleRate, want[i].sampleRate) << want[i].name;
    EXPECT_TRUE(clips[i].samples == want[i].samples) << want[i].name << " differs";
  }
}

class SoundCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("holdline-sounds-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    file = engine::AudioCache::FileIn((dir / "holdline").string());
  }
  void TearDown() override { fs::remove_all(dir); }
  // A start of its own: true when the clips came from the file.
  bool Start() {
    clips.clear();
    return LoadOrSynthesizeSounds(file, clips);
  }
  fs::path dir;
  std::string file;
  std::vector<AudioClip> clips;
};

TEST_F(SoundCacheTest, AStartReadsWhatTheFirstMadeAndADamagedFileIsMadeAgain) {
  ASSERT_FALSE(Start()) << "nothing to read yet";
  ExpectSameAsRendered(clips);
  ASSERT_TRUE(fs::exists(file));
  ASSERT_TRUE(Start());
  ExpectSameAsRendered(clips);

  const auto size = fs::file_size(file);
  // Its own layout first: the last common one leaves a folder where the file was.
  std::vector<test::FileDamage> cases = {
      {"a sample of the last clip", [&] { test::FlipByte(file, size - 3); }},
      {"a sample in the middle", [&] { test::FlipByte(file, size / 2); }},
      {"the key", [&] { test::FlipByte(file, 8 + 8 + 4 + 2); }},
  };
  for (test::FileDamage& d : test::CommonDamages(file, size)) cases.push_back(std::move(d));
  for (const test::FileDamage& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    EXPECT_FALSE(Start()) << "a damaged file is not played";
    ExpectSameAsRendered(clips);
    if (c.rewritten) {
      EXPECT_TRUE(Start()) << "and written again";
    }
  }
}

// A whole, well-formed file made by another build (other recipes) is not played.
TEST_F(SoundCacheTest, AFileOfAnotherBuildIsNotUsed) {
  ASSERT_FALSE(Start());
  std::vector<const AudioClip*> all;
  std::vector<AudioClip> other = clips;
  for (AudioClip& c : other) c.samples.assign(c.samples.size(), 7);
  for (const AudioClip& c : other) all.push_back(&c);
  std::string error;
  ASSERT_TRUE(engine::AudioCache::Save(file, "sounds; an older build", all, &error)) << error;
  EXPECT_FALSE(Start());
  ExpectSameAsRendered(clips);
  EXPECT_TRUE(Start());
}

// A clip found damaged late leaves every clip as the caller had it, not half read.
TEST(AudioCache, ADamagedFileLeavesTheClipsAsTheyWere) {
  const std::string path = (fs::temp_directory_path() / ("holdline-clips-" + std::to_string(::getpid()))).string();
  std::vector<AudioClip> clips(2);
  clips[0].name = "first";
  clips[0].samples = {1, 2, 3};
  clips[1].name = "second";
  clips[1].samples = {4, 5};
  std::string error;
  ASSERT_TRUE(engine::AudioCache::Save(path, "k", {&clips[0], &clips[1]}, &error)) << error;
  std::vector<AudioClip> shapes = clips;
  for (AudioClip& c : shapes) c.samples.assign(c.samples.size(), 0);
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-1, std::ios::end);
    f.put('\x55');
  }
  std::string why;
  EXPECT_FALSE(engine::AudioCache::Load(path, "k", shapes, &why));
  EXPECT_EQ(why, "second damaged");
  EXPECT_EQ(shapes[0].samples, (std::vector<int16_t>{0, 0, 0}));
  std::vector<AudioClip> longer = clips;
  longer[1].samples.push_back(6);
  EXPECT_FALSE(engine::AudioCache::Load(path, "k", longer, &why)) << "clips of other lengths";
  fs::remove(path);
}

}  // namespace
