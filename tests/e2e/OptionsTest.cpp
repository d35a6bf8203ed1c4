// The option parser as the program and the fuzz target call it: no exit, no output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {
// Puts the program name in front as argv[0], as main would receive it. No null is added at the
// end, so the parser has to go by the count.
ParsedOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "holdline");
  return ParseOptions(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(Options, ValuesInEitherFormReachTheOptions) {
  ParsedOptions p =
      Parse({"--level=7", "--difficulty", "nightmare", "--windowed=1600x900", "--seed", "0", "--frames=12", "--clock",
             "2024-02-29T23:59", "--autoplay", "--runs=3", "--kit", "--vsync", "off"});
  ASSERT_TRUE(p.ok()) << p.error;
  const Options& o = p.options;
  EXPECT_EQ(o.level, 7);
  EXPECT_EQ(o.difficulty, "nightmare");
  // Packs both sizes into one number, 16000900 here, so a single check covers width and height; a
  // swapped pair would give 9001600.
  EXPECT_EQ(o.width * 10000 + o.height, 1600 * 10000 + 900);
  ASSERT_TRUE(o.seed.has_value());  // 0 is a seed, not "none"
  EXPECT_EQ(*o.seed, 0u);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.clock, "2024-02-29T23:59");
  EXPECT_TRUE(o.autoplay && o.kit);
  EXPECT_EQ(o.runs, 3);
  EXPECT_FALSE(o.vsync);
  // Defaults where nothing is given; the last of a repeated option wins.
  ParsedOptions d = Parse({"--level", "2", "--level", "4"});
  ASSERT_TRUE(d.ok()) << d.error;
  EXPECT_EQ(d.options.level, 4);
  EXPECT_FALSE(d.options.seed.has_value());
  EXPECT_EQ(d.options.frames, -1);
  EXPECT_EQ(d.options.width * 10000 + d.options.height, 1280 * 10000 + 720);
  EXPECT_EQ(d.options.host, "desktop");
  EXPECT_TRUE(d.options.vsync);
}

// The cases cover a missing value, a word for a number, unknown options, a value given to a flag,
// and a number too large even for 64 bits. The value "1\n2" carries a line break of its own, which
// must not reach the message raw, because callers count on one line.
TEST(Options, AUsageErrorComesBackAsOneLine) {
  for (std::vector<const char*> bad : {std::vector<const char*>{"--frames"},
                                       {"--level", "x"},
                                       {"-x"},
                                       {"--", "a"},
                                       {"--help=1"},
                                       {"--runs", "99999999999999999999"},
                                       {"--level", "1\n2"},
                                       {"--bad\x1b[2J"}}) {
    ParsedOptions p = Parse(bad);
    EXPECT_FALSE(p.ok()) << bad[0];
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
  }
  // Help comes back as a plain flag in the options; acting on it is left to the caller.
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"-h"}).options.help);
}
