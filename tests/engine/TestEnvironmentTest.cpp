#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Under CTest every test runs with the whole test environment: no window or sound
// device, and caches inside the build rather than the developer's own ~/.cache.
TEST(TestEnvironment, CTestGivesEveryTestTheWholeEnvironment) {
  if (!std::getenv("HOLDLINE_CONTENT_DIR")) GTEST_SKIP() << "run outside CTest";
  auto value = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v ? v : "(unset)");
  };
  EXPECT_EQ(value("SDL_VIDEODRIVER"), "dummy");
  EXPECT_EQ(value("SDL_AUDIODRIVER"), "dummy");
  EXPECT_NE(value("XDG_CACHE_HOME").find("test-cache"), std::string::npos) << value("XDG_CACHE_HOME");
}
